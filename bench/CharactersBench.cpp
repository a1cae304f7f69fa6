/*
 * Times whole engine frames while six NPCs walk between two markers on either side of a wall. The
 * scene is one YAML text, loaded once, and the characters are then steered through NPC::Table().
 * Sending them off again is part of the timed loop, so the cost of asking for a new path is in the
 * result along with that of walking, looking and animating.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/scene/DataNode.h"
#include "game/characters/NPC.h"

namespace com::brantov::vorlune {
namespace {

/// Six people of fifteen moving joints, who walk to and fro around a wall and look about them.
constexpr std::string_view SCENE = R"(
- {static: true, at: [0, -0.5, 0], BoxCollider: {size: [1000, 1, 1000]}}
- {static: true, at: [0, 1, 0], BoxCollider: {size: [8, 2, 0.3]}}
- {at: [0, 2, 0], NavMeshBounds: {size: [40, 8, 40]}}
- {layer: Trigger, repeat: {count: 6, step: [0, 0, 5]}, at: [0, 1, -12], BoxCollider: {size: [20, 3, 5], isTrigger: true}}
- {name: North, at: [1, 0, 15]}
- {name: South, at: [-1, 0, -15]}
- copies: [{name: A}, {name: B, at: [2, 0, 4]}, {name: C, at: [4, 0, 8]}, {name: D, at: [-2, 0, -4]},
           {name: E, at: [-4, 0, -8]}, {name: F, at: [6, 0, 12]}]
  at: [0, 0, 2]
  layer: Character
  CharacterController: {}
  NavMeshAgent: {}
  NPC: {}
  children:
    - {name: PlayerCollider, layer: Barrier, CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3}}
    - name: Body
      AnimatorProxy: {}
      Animator:
        controller:
          parameters: {MoveSpeed: Float}
          clips:
            walk:
              length: 1
              loop: true
              tracks:
                Hips: {move: {0: [0, -0.02, 0], 25%: [0, 0.01, 0], 50%: [0, -0.02, 0], 75%: [0, 0.01, 0]}}
                Spine: &swing {0: [-20, 0, 0], 50%: [20, 0, 0]}
                Chest: *swing
                Neck: *swing
                Head: *swing
                LeftArm: *swing
                LeftForearm: *swing
                RightArm: *swing
                RightForearm: *swing
                LeftThigh: *swing
                LeftShin: *swing
                LeftFoot: *swing
                RightThigh: *swing
                RightShin: *swing
                RightFoot: *swing
            run: {extends: walk}
          states:
            Move: {tag: Movement, blend: MoveSpeed, clips: {0: walk, 4: run}}
      children:
        - name: Hips
          children:
            - {name: LeftThigh, children: [{name: LeftShin, children: [{name: LeftFoot}]}]}
            - {name: RightThigh, children: [{name: RightShin, children: [{name: RightFoot}]}]}
            - name: Spine
              children:
                - name: Chest
                  children:
                    - {name: Neck, children: [{name: Head, at: [0, 1.6, 0]}]}
                    - {name: LeftArm, children: [{name: LeftForearm}]}
                    - {name: RightArm, children: [{name: RightForearm}]}
)";

void SixWalkingCharacters(benchmark::State& state) {
    Engine engine;
    Log::SetPrintLevel(LogLevel::Warning);
    // North lies at z 15 and South at z -15, with the wall 8 wide at z 0 between them, so a
    // straight line won't do. The six trigger boxes start at z -12 and step by 5; being 5 deep,
    // they join up from -14.5 to 15.5, and a walker keeps passing from one into the next.
    Global<Scenes>().Load(DataNode::Parse(SCENE, "characters.yaml"), "characters.yaml");
    SceneObject& north = *FindObject("North");
    SceneObject& south = *FindObject("South");
    for (NPC& npc : NPC::Table()) {
        npc.SetIgnorePlayer(true);
        npc.SetLookAtTarget(north.GetTransform());
    }
    // One frame ahead of the loop keeps the work of the very first step out of the timing and out
    // of the allocation count.
    engine.Step(1.0f / 60);

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        for (NPC& npc : NPC::Table()) {
            // Whoever has no path is sent to the far side: from z 14 to South, from z -14 to
            // North. As this is asked every frame, nobody stands idle for long after arriving.
            if (!npc.IsFollowingPath()) npc.Goto(npc.PositionWS().z > 0 ? south : north);
        }
        engine.Step(1.0f / 60);
    }
}
BENCHMARK(SixWalkingCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace com::brantov::vorlune
