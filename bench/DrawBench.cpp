#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr std::string_view STREET = "scenes/samples/street.yaml";
constexpr const char* BLAZE = R"(
- {prefab: effects/flames, with: {size: [1.6, 2, 3]}, at: [-2.3, 0.8, -1]}
- {prefab: effects/smoke_column, at: [-2.3, 2, -1]}
- {at: [-2.3, 2, -1], Light: {range: 9}}
)";

/// One picture of 1280 x 720, with `extra` laid into the street. The CPU time is that of all threads.
void DrawStreet(benchmark::State& state, const char* extra) {
    Engine engine;
    Display display({.isOffscreen = true});
    Global<Scenes>().Load(STREET);
    Global<Scenes>().Load(DataNode::Parse(extra, "extra"), "extra");
    for (int frame = 0; frame < 60; ++frame) engine.Step(0.05f);
    display.Draw();
    for ([[maybe_unused]] auto frame : state) display.Draw();
    state.counters["triangles"] = display.Stats().triangles;
    state.counters["billboards"] = display.Stats().billboards;
}

/// Merging the street's static objects and baking their light.
void BakeStreet(benchmark::State& state) {
    const Engine engine;
    Display display({.size = {64, 64}, .isOffscreen = true});
    // With a camera that stays, the picture between two rounds lets go of what was baked.
    Global<Scenes>().Load(DataNode::Parse("- Camera: {}", "camera"), "camera");
    display.Draw();
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        Scene& scene = Global<Scenes>().Load(STREET);
        state.ResumeTiming();
        display.Draw();
        state.PauseTiming();
        Global<Scenes>().Unload(scene);
        display.Draw();
        state.ResumeTiming();
    }
}

void TimeAllThreads(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(DrawStreet, Outside, "[]")->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(DrawStreet, Inside, "[{at: [-15, 1.7, -1], rotate: 55, Camera: {}}]")->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(DrawStreet, Burning, BLAZE)->Apply(TimeAllThreads);
BENCHMARK(BakeStreet)->Apply(TimeAllThreads);

}  // namespace
}  // namespace engine
