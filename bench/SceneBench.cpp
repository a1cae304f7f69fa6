/*
 * Times the frames of a scene with many components and routines, and the loading of such a scene.
 * ManyObjects() writes the YAML for both, with Ticker as the small component that each object
 * carries.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr int OBJECTS = 2000;

struct Ticker final : Component {
    static void Describe(Schema<Ticker>& schema) {
        schema.Field("speed", &Ticker::speed);
        schema.Field("leader", &Ticker::leader);
    }

    void OnUpdate() override { travelled += speed * Time::Delta(); }
    // Sleeps far longer than any run, so the routine stays pending throughout.
    Routine Sleep() { co_await Seconds(1e9f); }
    Routine Watch() {
        // Speed is 1.5 and the distance starts at 0, so this stays false and the condition has to
        // be tested again and again.
        co_await Until([this] { return travelled < 0; });
    }

    float speed = 0;
    float travelled = 0;
    Ref<Ticker> leader;
};
REGISTER_COMPONENT(Ticker);

std::string ManyObjects() {
    std::string text;
    for (int i = 0; i < OBJECTS; ++i) {
        // Thing5 follows Thing2, and Thing0 follows itself, so a leader never comes later in the
        // text than its follower.
        text += fmt::format("- name: Thing{0}\n  at: [{0}, 0.5, -2]\n  Ticker: {{speed: 1.5, leader: Thing{1}}}\n", i,
                            i / 2);
    }
    return text;
}

void FrameOf2000UpdatesAnd500Routines(benchmark::State& state) {
    Engine engine;
    const auto tickers = Global<Scenes>().Load(DataNode::Parse(ManyObjects(), "bench"), "bench").FindAll<Ticker>();
    // Gives 250 routines that wait for a time and 250 that wait for a condition.
    for (int i = 0; i < 500; ++i) tickers[i]->StartRoutine(i % 2 == 0 ? tickers[i]->Sleep() : tickers[i]->Watch());
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(FrameOf2000UpdatesAnd500Routines)->Unit(benchmark::kMillisecond);

void LoadSceneOf2000Objects(benchmark::State& state) {
    const Engine engine;
    // The text is made once, outside the loop; a round covers loading and unloading.
    Global<Content>().AddFile("many.yaml", ManyObjects());
    for ([[maybe_unused]] auto _ : state) Global<Scenes>().Unload(Global<Scenes>().Load("many.yaml"));
}
BENCHMARK(LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
