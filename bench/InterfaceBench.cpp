/*
 * Times two jobs of the interface on the same crowded page: collecting its triangles and finding
 * what lies under a point. Both do their job once before the AllocationCounter is made, so the
 * work of a first call stays out of the numbers and the loop shows the steady state.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/render/DrawLists.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

/// More than any screen of the game holds: 24 buttons, each with two lines of text that have to shrink.
constexpr std::string_view BUSY_PAGE = R"(
  - Canvas: {}
    LayoutGroup: {direction: Grid, columns: 4, spacing: 12, padding: 40}
    children:
      - repeat: {count: 24}
        UiRect: {}
        Button: {}
        Image: {color: ui_control, radius: 24, outline: 2}
        children:
          - UiRect: {margin: 24}
            Label: {text: "Put on the <b>breathing mask</b> before you go into the smoke", size: 48})";

void LoadBusyPage() {
    Global<Scenes>().Load(DataNode::Parse(BUSY_PAGE, "page"), "page");
}

void InterfaceTriangles(benchmark::State& state) {
    const Engine engine;
    LoadBusyPage();
    OverlayList list;
    Global<DrawLists>().onOverlay.Raise(list);

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // Emptied each round, or the triangles of all rounds would pile up in the list.
        list.Clear();
        Global<DrawLists>().onOverlay.Raise(list);
    }
}
BENCHMARK(InterfaceTriangles)->Unit(benchmark::kMicrosecond);

void InterfaceHitTest(benchmark::State& state) {
    const Engine engine;
    LoadBusyPage();
    Global<Ui>().HitTest({100, 600});

    const AllocationCounter allocations(state);
    // The page and the point stay the same, so every round asks the same question.
    for (auto _ : state) benchmark::DoNotOptimize(Global<Ui>().HitTest({100, 600}));
}
BENCHMARK(InterfaceHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
