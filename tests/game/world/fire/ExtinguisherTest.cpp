/*
 * Runs the nozzle of an extinguisher in small simulated levels and checks what its water and spray
 * do to fires, smoke rooms and puddles. StartWithNozzle adds the same nozzle to the level of each
 * test; BeginUse then starts a mode, and Run, RunUntil or Step moves the time on. The outcome is
 * read from the heat of the fires, the hooks, the statistics, the particle systems and the mask of
 * the floor. The test of the mask's axes leaves the nozzle idle and hands its hits straight to the
 * PuddleArea.
 */
#include "game/world/fire/Extinguisher.h"

#include <numeric>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/mission/Statistics.h"
#include "game/world/fire/FireTest.h"
#include "game/world/fire/PuddleArea.h"
#include "game/world/items/Item.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {
namespace {

// These go to BeginUse as its second argument: JET runs the water particles, SPRAY the spray
// particles.
constexpr int JET = 0;
constexpr int SPRAY = 1;

class ExtinguisherTest : public FireTest {
protected:
    /// The nozzle is a metre and a half up and points along z.
    void StartWithNozzle(std::string_view level) {
        // The nozzle follows the level's own objects as a further entry of the same YAML list, so
        // a level has to be a list or empty. The literal starts with a line break, which is why a
        // level may end without one.
        Start(std::string(level) + R"(
- name: Nozzle
  at: [0, 1.5, 1]
  layer: Interaction
  BoxCollider: {size: [0.1, 0.1, 0.1]}
  Item: {}
  Extinguisher:
    referenceTransform: .
    waterParticles: Jet
    waterHitPlane: Impact
    waterHitParticles: Steam
    sprayParticles: Spray
    sprayHitParticles: SpraySteam
    layerMask: [Default, Fire]
    generatePuddles: true
    waterLayer: Puddle
  children:
    - {name: Jet, ParticleSystem: {rate: 10}}
    - {name: Impact, ParticleSystem: {rate: 10}}
    - {name: Steam, ParticleSystem: {rate: 10}}
    - {name: Spray, ParticleSystem: {rate: 10}}
    - {name: SpraySteam, ParticleSystem: {rate: 10}}
)");
    }

    Item& Nozzle() { return Get<Item>("Nozzle"); }
    bool Plays(std::string_view name) { return Get<ParticleSystem>(name).IsPlaying(); }
    // Works only in a level that contains FLOOR, since the object is looked up by that name.
    const Texture& Mask() { return *Get<Renderer>("Floor").GetPropertyBlock().GetTexture("_Mask"); }
    int Wetness() { return std::accumulate(Mask().Texels().begin(), Mask().Texels().end(), 0); }
};

TEST_F(ExtinguisherTest, PutsOutAFireUnlessAWallShieldsIt) {
    StartWithNozzle(R"(
- {name: Sofa, at: [0, 1, 8], layer: Fire, BoxCollider: {}, FlammableObject: {burnStages: 99, defaultCoolingFactor: 10}}
- {name: Wall, at: [0, 1, 5], BoxCollider: {size: [3, 3, 0.2]}}
)");
    const Statistics& statistics = *Statistics::Instance();
    Fire("Sofa").Ignite(1);
    Nozzle().BeginUse(GetPlayer(), JET);
    Run(1.3f);
    EXPECT_EQ(Fire("Sofa").Heat(), 1);
    // One of the 1.3 seconds counts, at 50 ticks a second.
    EXPECT_NEAR(statistics.ExtinguishTicks, 50, 2) << "the first 0.3 seconds don't count";
    EXPECT_EQ(statistics.HitFireTicks, 0);
    // The wall is 0.2 thick around z = 5, so its near face is at 4.9. The plane's up axis points
    // out of that face, back at the nozzle.
    EXPECT_NEAR(Object("Impact").GetTransform().Position().z, 4.9f, 0.01f);
    EXPECT_TRUE(IsNear(Object("Impact").GetTransform().Up(), -FORWARD, 0.01f));
    EXPECT_TRUE(Plays("Impact"));
    EXPECT_FALSE(Plays("Steam"));

    Object("Wall").SetActive(false);
    Run(0.5f);
    // A cooling factor of 10 takes 1 off the heat per second, so half a second of water leaves
    // 0.5.
    EXPECT_NEAR(Fire("Sofa").Heat(), 0.5f, 0.05f);
    EXPECT_TRUE(Plays("Steam"));

    Run(1);
    EXPECT_EQ(Hooks().back(), "out Sofa");
    // One second of water puts the sofa out, which makes 50 ticks. The rest of the 1.5 seconds
    // without the wall adds nothing.
    EXPECT_NEAR(statistics.HitFireTicks, 50, 3) << "a fire that is out is only in the way";
    EXPECT_FALSE(Plays("Steam"));
}

TEST_F(ExtinguisherTest, PassesThroughTheFlamesOfADousedFireToTheOneBehind) {
    StartWithNozzle(R"(
- {name: Heap, at: [0, 1.5, 4], layer: Fire, BoxCollider: {size: [2, 3, 2], isTrigger: true},
   FlammableObject: {burnStages: 99, defaultCoolingFactor: 10}}
- {name: Shed, at: [0, 1.5, 8], layer: Fire, BoxCollider: {size: [2, 3, 2], isTrigger: true},
   FlammableObject: {burnStages: 99, defaultCoolingFactor: 10}}
)");
    Fire("Heap").Ignite(1);
    Fire("Shed").Ignite(1);
    Nozzle().BeginUse(GetPlayer(), JET);
    // The heap is in front of the shed in the line of the jet. Nothing here removes its collider
    // when it goes out, so the water has to pass through it.
    ASSERT_TRUE(RunUntil([&] { return !Fire("Heap").IsBurning(); }, 3));
    EXPECT_EQ(Fire("Shed").Heat(), 1) << "the heap takes all the water while it burns";
    EXPECT_TRUE(RunUntil([&] { return !Fire("Shed").IsBurning(); }, 3));
}

TEST_F(ExtinguisherTest, FliesInAnArcThatMayTakeSeveralSteps) {
    // At 30 degrees up and half of gravity, it is back at its own height after 8 seconds and 281 metres.
    StartWithNozzle("- {name: Field, at: [0, 0.85, 280], BoxCollider: {size: [10, 1, 100]}}");
    Object("Nozzle").GetTransform().SetEuler({-30, 0, 0});
    Nozzle().BeginUse(GetPlayer(), JET);
    // The flight would take 8 seconds, yet the hit has to show within one: the path is worked out
    // ahead and not flown in real time.
    ASSERT_TRUE(RunUntil([&] { return Plays("Impact"); }, 1));
    // The nozzle starts at z = 1, so 281 metres lead to 282. The field's top is at 1.35, only 0.15
    // below the nozzle, which adds a fraction of a metre.
    EXPECT_NEAR(Object("Impact").GetTransform().Position().z, 282, 1);
}

TEST_F(ExtinguisherTest, SwellsWithTheHandsAndShowsOneModeAtATime) {
    StartWithNozzle("");
    const ParticleSystem& jet = Get<ParticleSystem>("Jet");
    EXPECT_FALSE(Plays("Jet") || Plays("Spray"));

    Nozzle().BeginUse(GetPlayer(), JET);
    Nozzle().UpdateStateChange(0);
    Nozzle().UpdateStateChange(0.5f);
    // Ending the use leaves the jet running at the strength that the last state change gave it.
    Nozzle().StopUse(GetPlayer());
    EXPECT_TRUE(Plays("Jet"));
    EXPECT_EQ(jet.RateMultiplier(), 0.5f);
    EXPECT_EQ(jet.StartSpeedMultiplier(), 0.5f);

    Nozzle().BeginUse(GetPlayer(), SPRAY);
    // The spray has to replace the jet at once, although the state was never brought back to 0 in
    // between.
    EXPECT_FALSE(Plays("Jet"));
    EXPECT_TRUE(Plays("Spray"));
    Nozzle().StopUse(GetPlayer());
    Nozzle().UpdateStateChange(0);
    EXPECT_FALSE(Plays("Spray"));
}

TEST_F(ExtinguisherTest, SprayCoolsTheRoomWhenAimedAtTheCeilingAndNeverAFire) {
    StartWithNozzle(R"(
- {name: Smoke, FloorManager: {}}
- {name: Sofa, at: [0, 1.5, 3], layer: Fire, BoxCollider: {}, FlammableObject: {burnStages: 99}}
- name: Room
  layer: Trigger
  BoxCollider: {center: [0, 1.5, 0], size: [8, 3, 8], isTrigger: true}
  SmokeRoom: {smokeStartValue: 0.5, heatStartValue: 0.4}
)");
    const SmokeRoom& room = Get<SmokeRoom>("Room");
    // The sofa is in the line of the level spray and at full heat, so any cooling would show as
    // less than 1.
    Fire("Sofa").Ignite(1);
    Nozzle().BeginUse(GetPlayer(), SPRAY);
    Run(1);
    EXPECT_EQ(Fire("Sofa").Heat(), 1);
    EXPECT_NEAR(room.GetHeat(3), 0.4f, 0.005f);

    Object("Nozzle").GetTransform().SetEuler({-60, 0, 0});
    Run(1);
    // Tilted up by 60 degrees, the spray takes 0.1 off the room's heat in a second.
    EXPECT_NEAR(room.GetHeat(3), 0.3f, 0.005f);
    EXPECT_TRUE(Plays("SpraySteam"));
}

// The name has to stay Floor for Mask(), and the layer is the one that the nozzle names as its
// waterLayer. The floor covers x from -8 to 8 and z from 4 to 12.
constexpr std::string_view FLOOR = R"(
- name: Floor
  at: [0, 0, 8]
  layer: Puddle
  BoxCollider: {size: [16, 0.02, 8]}
  Model: {parts: {quad: [16, 8], axis: y}}
  PuddleArea: {fadeAmount: 0.5}
)";

TEST_F(ExtinguisherTest, LeavesAPuddleThatDries) {
    StartWithNozzle(FLOOR);
    Nozzle().BeginUse(GetPlayer(), JET);
    Run(1);
    Nozzle().StopUse(GetPlayer());
    EXPECT_GT(Wetness(), 0);

    // With a fadeAmount of 0.5 the last water has to be gone after 2.2 seconds.
    Run(2.2f);
    EXPECT_EQ(Wetness(), 0);
    const std::uint32_t version = Mask().Version();
    Step();
    EXPECT_EQ(Mask().Version(), version) << "a dry floor costs nothing";
}

TEST_F(ExtinguisherTest, APuddlesMaskRunsAgainstItsAxesAndEndsAtItsEdge) {
    StartWithNozzle(FLOOR);
    PuddleArea& area = Get<PuddleArea>("Floor");
    // The first hit is exactly on the edge at x = -8, the second a metre beyond the edge at z =
    // 12. Counted from the far end, x = -8 would give column 32 of a mask whose columns end at 31,
    // so it must leave no mark.
    area.OnWaterHit({-8, 0, 8}, 1);
    area.OnWaterHit({0, 0, 13}, 1);
    Step();
    EXPECT_EQ(Wetness(), 0);

    area.OnWaterHit({4, 0, 6}, 1);
    Step();
    // x = 4 is 12 of 16 metres along, or 0.75, and z = 6 is 2 of 8, or 0.25. Turned round they
    // become 0.25 and 0.75, and times 32 that is column 8 and row 24.
    EXPECT_GT(Mask().Texels()[8 + 24 * 32], 250);
}

}  // namespace
}  // namespace com::brantov::vorlune
