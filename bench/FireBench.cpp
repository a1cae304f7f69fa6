/*
 * Times engine frames of a burning storey: forty rooms linked by doors, fifty fires and a running
 * nozzle. BurningStorey() writes the scene as YAML, where rooms, doors and fires refer to each
 * other by name or number. FireAndSmoke() sets up the game, loads the rig and then the storey,
 * starts the mission and the nozzle, and lets it all settle before it measures. The set-up runs in
 * simulated time, with the same fixed step as the timed loop.
 */
#include <iterator>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/GameConfig.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/world/fire/Extinguisher.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {
namespace {

constexpr float FRAME_TIME = 1.0f / 60;
constexpr int COLUMNS = 8;
constexpr int ROOMS = 40;
constexpr int FIRES = 50;
constexpr int BURNING = 10;
constexpr int CONNECTIONS = 60;

std::string PlaceOf(int room) {
    // Fills rows of eight, 4 apart, starting at z 10. Room 11 is column 3 of row 1, which gives
    // [12, 0, 14].
    return fmt::format("[{}, 0, {}]", room % COLUMNS * 4, room / COLUMNS * 4 + 10);
}

/// A storey of rooms in a grid, with a nozzle in the yard that wets the ground and hits a fire that never goes out.
/// Every cold fire is warmed by those that burn, too slowly ever to catch.
std::string BurningStorey() {
    std::string yaml = R"(
- {name: Ground, static: true, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}
- {name: Puddles, prefab: fire/puddle_area, at: [0, 0, 5]}
- name: Nozzle
  at: [0, 0.9, 1]
  layer: Interaction
  BoxCollider: {size: 0.1}
  Item: {}
  Extinguisher:
    {referenceTransform: ., waterParticles: Jet, waterHitPlane: Splash, waterHitParticles: Steam,
     layerMask: [Default, Interactive, Fire], generatePuddles: true, waterLayer: Puddle}
  children:
    - {name: Jet, prefab: effects/water_jet}
    - {name: Splash, prefab: effects/splash}
    - {name: Steam, prefab: effects/steam}
)";
    const auto out = std::back_inserter(yaml);
    for (int i = 0; i < ROOMS; ++i) {
        // Room i names i as its flammable object and 100 + i as its exit, which are the hashes
        // given to fire i and to the door written next. Fires use 0 to 49, exits 100 to 139 and
        // connecting doors 200 to 259, so the ranges must stay apart if the counts grow.
        fmt::format_to(out, "- {{name: Room{0}, prefab: smoke/room, at: {1}, SmokeRoom: {{flammableObjectsRef: {0}, ",
                       i, PlaceOf(i));
        fmt::format_to(out, "smokeExit: {}, smokeStartValue: {}}}}}\n", 100 + i, 0.02 * i);
        fmt::format_to(out, "- {{at: {}, scale: 0.3, BoxCollider: {{}}, Door: {{hash: {}, startOpen: {}}}}}\n",
                       PlaceOf(i), 100 + i, i % 2 == 0);
    }
    for (int i = 0; i < FIRES; ++i) {
        fmt::format_to(out, "- {{prefab: fire/fire, at: {}, with: {{fuel: 1e9}}, FlammableObject: {{hash: {}, ",
                       PlaceOf(i), i);
        fmt::format_to(out, "ignitionCountdown: {}, ignitionByNeighborScale: 1e-9, defaultCoolingFactor: 0}}}}\n",
                       i % (FIRES / BURNING) == 0 ? 0 : -1);
    }
    std::string connections;
    for (int i = 0; i < CONNECTIONS; ++i) {
        // Two connections leave each room from 0 to 29: an even i leads to the next number, an odd
        // one to the room a row further on. So 14 joins rooms 7 and 8, and 15 joins 7 and 15. The
        // highest target is 29 + 8 = 37, still below ROOMS.
        const int from = i / 2;
        connections += fmt::format("[Room{}, Room{}, {}], ", from, from + (i % 2 == 0 ? 1 : COLUMNS), 200 + i);
        fmt::format_to(out, "- {{at: {}, scale: 0.3, BoxCollider: {{}}, Door: {{hash: {}, startOpen: {}}}, ",
                       PlaceOf(from), 200 + i, i % 3 != 0);
        yaml += "children: [{prefab: smoke/doorway}]}\n";
    }
    return yaml + fmt::format("- {{prefab: smoke/floors, FloorManager: {{connections: [{}]}}}}\n", connections);
}

/// Whole frames of the engine, with the player and his interface switched off.
void FireAndSmoke(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Warning);
    Engine engine;
    const auto run = [&engine](float seconds) {
        for (float time = 0; time < seconds; time += FRAME_TIME) engine.Step(FRAME_TIME);
    };

    GameConfig::Initialize();
    GameProgress::Initialize();
    LocaMgr::SetLanguage(SystemLanguage::English);
    run(0.1f);
    const Scene& rig = Global<Scenes>().Load("scenes/rig.yaml");
    Global<Scenes>().Load(DataNode::Parse(BurningStorey(), "storey"), "storey");
    SceneObject::Create("MissionScript").AddComponent<Mission>();
    run(2);
    // Walks over a copy of the list, so the loop doesn't depend on it staying unchanged meanwhile.
    // The rig is switched off and not unloaded, because the nozzle below still needs the player.
    for (const Transform* root : std::vector(rig.Roots())) root->Object().SetActive(false);

    Item& nozzle = *Item::Instances().Find("Nozzle");
    nozzle.BeginUse(*Player::Instance(), 0);
    nozzle.UpdateStateChange(1);
    run(20);
    // Without a running mission and a jet that reaches its fire, the frames would be cheaper and
    // the result would mislead, so the benchmark reports an error instead.
    if (!Mission::Active() || !nozzle.GetComponent<Extinguisher>()->IsHittingFire()) {
        return state.SkipWithError("The storey is not at work");
    }

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto frame : state) engine.Step(FRAME_TIME);
}

BENCHMARK(FireAndSmoke)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace com::brantov::vorlune
