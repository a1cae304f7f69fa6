/*
 * Checks what heat does beyond the burning object: to a player in a heat area, to a gas bottle
 * beside a fire, to a doused beam with embers in it, and to the needle of a thermal camera. The
 * rig of FireTest serves as it is, so the order of events can be read from the same hooks.
 */
#include "game/mission/Failures.h"
#include "game/world/fire/EmberPocket.h"
#include "game/world/fire/FireTest.h"
#include "game/world/fire/HeatArea.h"
#include "game/world/fire/HeatDetector.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;

using HeatTest = FireTest;

TEST_F(HeatTest, AnAreaHeatsThePlayerAfterItsDelayWhileItsFireBurns) {
    Start(R"(
- {name: Stove, at: [0, 0, 5], BoxCollider: {}, FlammableObject: {burnStages: 99, ignitionCountdown: 0}}
- name: Area
  layer: Trigger
  BoxCollider: {size: [4, 4, 4], isTrigger: true}
  HeatArea: {heatValue: 0.5, heatDelay: 1, connection: Stove}
)");
    // The area lies around the origin and depends on the stove, which lights itself at once. Its
    // delay of 1 second is half over here and has passed after the next run, at 1.2.
    Run(0.5f);
    EXPECT_EQ(GetPlayer().Heat(), 0);
    Run(0.7f);
    EXPECT_EQ(GetPlayer().Heat(), 0.5f);
    // Cooling has no such delay: one step after the stove is out the player's heat is 0.
    FlammableObject::ExtinguishAll();
    Step();
    EXPECT_EQ(GetPlayer().Heat(), 0);
}

// Heap and bottle share the z that is filled in, so the fire is 1 metre beside the bottle wherever
// the two are put.
constexpr auto BOTTLE = R"(
- {{name: Heap, at: [1, 0, {0}], layer: Fire, BoxCollider: {{}}, FlammableObject: {{burnStages: 99}}}}
- {{name: Shed, at: [30, 0, 0], active: false, BoxCollider: {{}}, FlammableObject: {{burnStages: 99}}}}
- name: Bottle
  at: [0, 0, {0}]
  ExplosiveObject:
    heatSource: Heap
    countdownWhenCritical: 2
    objectsToIgnite: [Heap, Shed]
    actionEffectDescriptions: {{actionEffect: Activate, gameObject: Blast}}
- {{name: Blast, active: false}}
)";

TEST_F(HeatTest, AGasBottleCountsDownOnlyBesideAFullFireAndExplodesOnce) {
    Start(fmt::format(BOTTLE, 20));
    Transform& bottle = Object("Bottle").GetTransform();
    // From 0.9 the heap needs 1 second to reach full heat, so only 1 of these 2 seconds counts. At
    // x = 3.5 the bottle is 2.5 metres from the heap, and the countdown rests without starting
    // over. Back in place, 0.9 more makes 1.9 of the 2 seconds, and the next 0.2 set it off.
    Fire("Heap").Ignite(0.9f);
    Run(2);
    bottle.SetPosition({3.5f, 0, 20});
    Run(5);
    bottle.SetPosition({0, 0, 20});
    Run(0.9f);
    EXPECT_FALSE(Object("Blast").IsActive());

    Run(0.2f);
    EXPECT_TRUE(Object("Blast").IsActive());
    EXPECT_EQ(Fire("Shed").Heat(), 1);
    Run(5);
    // The heap is on the list to ignite too, but it burns already and so gives no second start.
    EXPECT_THAT(Hooks(), ElementsAre("start Heap", "start Shed", "explode Bottle"));
    EXPECT_EQ((*Failures::Instance())[Failures::Type::CausedExplosions], 1);
}

TEST_F(HeatTest, ABlastHurtsAndThrowsThePlayerByDistance) {
    // Each pair is the bottle's distance and the stamina left after the blast. The loss falls from
    // 0.3 to 0.15 and then to nothing.
    for (const auto& [distance, stamina] : {std::pair{0.9f, 0.7f}, {3, 0.85f}, {5.1f, 1}}) {
        SCOPED_TRACE(distance);
        Restart();
        Start(fmt::format(BOTTLE, distance));
        Fire("Heap").Ignite(1);
        ASSERT_TRUE(RunUntil([&] { return Object("Blast").IsActive(); }));
        EXPECT_NEAR(GetPlayer().Stamina(), stamina, 0.01f);
        Run(0.5f);
        // The bottle is at positive z, so the throw leads to negative z. It has to happen just
        // when the blast also hurts.
        EXPECT_EQ(GetPlayer().Position().z < -0.1f, stamina < 1);
    }
}

TEST_F(HeatTest, AnEmberPocketMayBringBackAFireThatWasJustPutOut) {
    // 0 and 1 take chance out of the outcome.
    for (const int probability : {0, 1}) {
        Restart();
        Start(fmt::format(R"(
- {{name: Beam, at: [0, 0, 5], BoxCollider: {{}}, FlammableObject: {{burnStages: 99}}}}
- {{name: Embers, at: [0, 0, 5], BoxCollider: {{}}, EmberPocket: {{flammableObject: Beam, probability: {}}}}}
)",
                          probability));
        Fire("Beam").Ignite(0.1f);
        Fire("Beam").OnWaterhoseHit(GetPlayer(), Extinguisher::Type::Water);
        Step(2);
        Get<EmberPocket>("Embers").Trigger();
        Run(1);
        // The fire comes back at 0.5 and grows by 0.1 in the second that follows.
        EXPECT_NEAR(Fire("Beam").Heat(), probability == 1 ? 0.6f : 0, 0.01f);
    }
}

TEST_F(HeatTest, TheThermalCameraSeesThroughWallsAndReportsWhatItSaw) {
    Start(R"(
- name: Camera
  at: [3, 0, 0]
  BoxCollider: {}
  Item: {}
  HeatDetector: {indicator: Needle, displaySpeed: 1, layerMask: Default}
  children: [{name: Needle}]
- {name: Wall, at: [0, 1.5, 2], BoxCollider: {size: [1, 3, 0.2]}}
- {name: Flue, at: [0, 1.5, 4], BoxCollider: [{size: [1, 3, 1]}, {size: [1, 3, 2]}], HeatArea: {heatValue: 0.75}}
- {name: Embers, at: [0, 1.5, 6], BoxCollider: {size: [1, 3, 1]}, EmberPocket: {}}
- {name: Afar, at: [0, 1.5, 12], BoxCollider: {size: [1, 3, 1]}, HeatArea: {}}
)");
    Item& camera = Get<Item>("Camera");
    const auto needle = [&] { return Object("Needle").GetTransform().LocalEuler().z; };

    camera.BeginUse(GetPlayer(), 0);
    Run(0.25f);
    // The needle rests at -105, and full heat is 210 degrees further. At a displaySpeed of 1 it
    // covers about a quarter of that in 0.25 seconds, to around -52.5.
    EXPECT_NEAR(needle(), -55, 5);
    Run(1);
    // 0.75 of 210 degrees, counted from -105, is 52.5. The wide margin leaves room for the
    // trembling.
    EXPECT_NEAR(needle(), 52.5f, 15);
    camera.StopUse(GetPlayer());
    EXPECT_NEAR(needle(), -105, 0.01f);

    GetPlayer().Place(Vec3(0), 180);
    Step();
    camera.BeginUse(GetPlayer(), 0);
    Run(1);
    EXPECT_NEAR(needle(), -105, 0.01f) << "it trembles only when it sees something";
    camera.StopUse(GetPlayer());
    // The flue has two colliders but is listed once, and Afar, at 12 metres, is not listed. The
    // second use saw nothing and adds no line.
    EXPECT_THAT(Hooks(), ElementsAre("heat 0.75 0.5"));
}

}  // namespace
}  // namespace com::brantov::vorlune
