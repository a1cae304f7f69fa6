#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "game/mission/Mission.h"
#include "game/player/InteractionHandler.h"
#include "game/player/Player.h"
#include "game/shell/GameConfig.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "host/PadFingers.h"

namespace com::brantov::vorlune {
namespace {

constexpr float FRAME_TIME = 1.0f / 60;

/// A ring of things to aim at, with refusals, prompts and hints among them, and a wall round it.
constexpr std::string_view WORKSHOP = R"(
- {static: true, at: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}
- static: true
  BoxCollider: {size: [8, 3, 0.2], center: [0, 1.5, 6]}
  repeat: {count: 6, turn: 60}
- layer: Interactive
  BoxCollider: {size: 0.5, center: [0, 1.66, 1.5]}
  Interaction: {action: Action.Open, interactionSetup: {itemName: Crowbar}}
- layer: Interaction
  BoxCollider: {size: 0.5, center: [3, 1.66, 0]}
  PointOfInterest: {action: Action.Open}
  repeat: {count: 12, turn: 30}
- name: Crowbar
  layer: Interaction
  BoxCollider: {size: 0.3, center: [4, 1, 0]}
  Item: {locaKey: Action.Open}
  repeat: {count: 12, turn: 30}
)";

/// The whole rig in the workshop, with the mission under way.
struct Workshop {
    Workshop() {
        Log::SetPrintLevel(LogLevel::Warning);
        GameConfig::Initialize();
        GameProgress::Initialize();
        LocaMgr::SetLanguage(SystemLanguage::English);
        Run(0.1f);
        Global<Scenes>().Load("scenes/rig.yaml");
        Global<Scenes>().Load(DataNode::Parse(WORKSHOP, "workshop"), "workshop");
        SceneObject::Create("MissionScript").AddComponent<Mission>();
        Run(2);
    }

    void Run(float seconds) {
        for (float time = 0; time < seconds; time += FRAME_TIME) engine.Step(FRAME_TIME);
    }

    Engine engine;
};

/// Whole frames of the engine, while he walks in a circle with both thumbs on the pad.
void WalkingPlayer(benchmark::State& state) {
    Workshop workshop;
    PadFingers fingers;
    fingers.Move({0, 0.3f});
    fingers.Turn({1e9f, 0});
    workshop.Run(10);

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto frame : state) workshop.engine.Step(FRAME_TIME);
}

/// The interaction handler alone, facing something that it has to refuse in words.
void Targeting(benchmark::State& state) {
    const Workshop workshop;
    Player& player = *Player::Instance();
    InteractionHandler& handler = player.GetInteractionHandler();
    const LayerMask mask = LayerMask::All();

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto frame : state) {
        benchmark::DoNotOptimize(handler.Update(player.ViewRay(), FRAME_TIME, mask, mask));
        handler.UpdateHUD();
    }
}

BENCHMARK(WalkingPlayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(Targeting)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace com::brantov::vorlune
