/*
 * Times rays, sphere casts, character moves, navigation baking and path finding on one kind of
 * site. Each benchmark builds its own Site, which owns the engine and the random numbers, and
 * draws fresh places from it in the loop. The cost of drawing them is therefore part of most
 * results, and a result is an average over many places.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/DataNode.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// 80 by 80 m with 2,000 boxes on the ground and on an upper floor.
class Site {
public:
    Site() {
        Global<Scenes>().Load(DataNode::Parse(R"(
- {static: true, at: [0, -0.5, 0], BoxCollider: {size: [1000, 1, 1000]}}
- {static: true, at: [0, 2.9, 20], BoxCollider: {size: [80, 0.2, 40]}}
- {name: Area, at: [0, 4, 0], NavMeshBounds: {size: [80, 12, 80]}}
)",
                                              "site.yaml"),
                              "site.yaml");
        for (int i = 0; i < 2000; ++i) {
            SceneObject& box = SceneObject::Create("Box");
            box.SetIsStatic(true);
            // Boxes are 1 high, so a centre at 0.5 rests on the ground at 0, and one at 3.5 on the
            // upper floor, whose top is 2.9 + 0.1 = 3.
            box.GetTransform().SetPose(Spot() + UP * (i % 2 == 0 ? 0.5f : 3.5f), Yaw());
            box.AddComponent<BoxCollider>().SetSize({random.Range(0.2f, 2.0f), 1, random.Range(0.2f, 1.0f)});
        }
    }

    Vec3 Spot() { return {random.Range(-39.0f, 39.0f), 0, random.Range(-39.0f, 39.0f)}; }
    Quat Yaw() { return AngleAxis(random.Range(0.0f, 360.0f), UP); }
    // Turned about the vertical only, the ray stays level at 0.8, below the 1 m tops of the boxes
    // on the ground.
    Ray View() { return {Spot() + UP * 0.8f, Yaw() * FORWARD}; }

private:
    Engine engine;
    Random random;
};

void RayOf30Metres(benchmark::State& state) {
    Site site;
    // Lives outside the loop, so each query is handed the same object again.
    Physics::Hits hits;
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(Physics::RaycastAll(site.View(), 30, hits));
}
BENCHMARK(RayOf30Metres);

void SphereCastOf1Metre(benchmark::State& state) {
    Site site;
    Physics::Hits hits;
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(Physics::SphereCastAll(site.View(), 0.15f, 1, hits));
}
BENCHMARK(SphereCastOf1Metre);

void ControllerMove(benchmark::State& state) {
    Site site;
    auto& walker = SceneObject::Create("Walker").AddComponent<CharacterController>();
    Vec3 direction = FORWARD;
    int frame = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // Picks a new goal on the first round and every 120 after it. At 0.08 a move that is up to
        // 9.6 m, and aiming at a spot within the site keeps the walker from wandering off. The
        // downward part of the move presses him to the ground.
        if (frame++ % 120 == 0) direction = Normalized(site.Spot() - Flattened(walker.GetTransform().Position()));
        benchmark::DoNotOptimize(walker.Move((direction - UP) * 0.08f));
    }
}
BENCHMARK(ControllerMove);

void NavMeshBake(benchmark::State& state) {
    Site site;
    const Ref<SceneObject> area = FindObject("Area");
    for (auto _ : state) {
        // Switching the bounds off and on again is what calls for a new mesh in each round.
        area->SetActive(false);
        area->SetActive(true);
        benchmark::DoNotOptimize(Navigation::NearestPoint(Vec3(0), 1));
    }
}
BENCHMARK(NavMeshBake)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void PathAcrossTheSite(benchmark::State& state) {
    Site site;
    // The first search runs before the timing, and its path object is then passed to each later
    // one.
    NavPath path = Navigation::FindPath(site.Spot(), site.Spot());
    for (auto _ : state) Navigation::FindPath(site.Spot(), site.Spot(), path);
}
BENCHMARK(PathAcrossTheSite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
