/*
 * Runs smoke through small levels and compares it with amounts worked out by hand: fires fill
 * rooms, doors pass smoke on, windows let it out, and the player's view and fog follow. Most tests
 * load a scene from text, change smoke or doors directly, let time run and then read the rooms,
 * the renderers' property blocks or the global fog. Objects in FLAT are tied together by number:
 * the kitchen's references 7, 8 and 2 name the stove, the detector and the window by their hashes,
 * and the connection's 1 names the door. Tests that load the same level again call Restart first.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "game/world/fire/FireTest.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/SmokeDetector.h"
#include "game/world/items/Item.h"
#include "game/world/smoke/FloorManager.h"
#include "game/world/smoke/SmokeCameraLayer.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Two rooms of 40 cubic metres north of the player, a door of two square metres between them, and a window of one.
constexpr std::string_view FLAT = R"(
- {name: Smoke, FloorManager: {connections: [[Kitchen, Hall, 1]]}}
- name: Kitchen
  at: [0, 0, 14]
  layer: Trigger
  BoxCollider: &room {center: [0, 1.25, 0], size: [4, 2.5, 4], isTrigger: true}
  SmokeRoom: {flammableObjectsRef: 7, smokedetectorRef: 8, smokeExit: 2, smokeQuads: Haze}
  children: [{name: Haze, Model: {parts: {quad: [1, 1]}}}]
- {name: Hall, at: [0, 0, 10], layer: Trigger, BoxCollider: *room, SmokeRoom: {}}
- name: Doorway
  at: [0, 1, 12]
  rotate: 180
  children:
    - {name: Door, scale: [1, 2, 0.1], BoxCollider: {}, Door: {hash: 1}}
    - {name: RoomSmoke, Model: {parts: {quad: [1, 2]}}}
- {name: Window, at: [0, 1.5, 16], scale: [1, 1, 0.1], BoxCollider: {}, Door: {hash: 2}}
- {name: Stove, at: [1, 0, 15], BoxCollider: {}, FlammableObject: {hash: 7, smokeAmount: 2, burnStages: 999}}
- {name: Detector, Animation: {clips: {ring: {length: 1}}}, SmokeDetector: {hash: 8, anim: .}}
)";

class SmokeTest : public FireTest {
protected:
    SmokeRoom& Kitchen() { return Get<SmokeRoom>("Kitchen"); }
    SmokeRoom& Hall() { return Get<SmokeRoom>("Hall"); }
    void Toggle(std::string_view door) { Get<Door>(door).Trigger(); }
    // The values that the smoke code last handed to a renderer, which lets tests check the look
    // without drawing anything.
    const PropertyBlock& Shown(std::string_view name) { return Get<Renderer>(name).GetPropertyBlock(); }
};

TEST_F(SmokeTest, AFireFillsItsRoomRingsItsDetectorAndHeatsIt) {
    Start(FLAT);
    const SmokeDetector& detector = Get<SmokeDetector>("Detector");
    Fire("Stove").Ignite(0);
    // The stove gives 2 cubic metres a second into a room of 40, so smoke grows by 0.05 a second.
    // It stands at 0.095 here and at 0.105 after the next run, with the detector's limit in
    // between.
    Run(1.9f);
    EXPECT_FALSE(detector.IsOn());
    Run(0.2f);
    EXPECT_TRUE(detector.IsOn());

    Run(7.8f);
    // 9.9 seconds * 0.05 = 0.495. The room is still without heat at this point, even high up.
    EXPECT_NEAR(Kitchen().Smoke(), 0.495f, 0.002f);
    EXPECT_EQ(Kitchen().GetHeat(2), 0);

    Run(30.1f);
    const float heat = Kitchen().GetHeat(1.25f);
    EXPECT_EQ(Kitchen().Smoke(), 1);
    // The room is full after 20 seconds. Heat sets in later than smoke and closes in on 1 ever
    // more slowly; after 40 seconds it equals 25 seconds at a rate of 0.008, about 0.18.
    EXPECT_NEAR(heat, 1 - std::exp(-0.008f * 25), 0.002f);
    // Heat depends on the height asked about: a quarter of the way up the room it is half of what
    // it is at the middle.
    EXPECT_FLOAT_EQ(Kitchen().GetHeat(0.625f), heat / 2);
    EXPECT_EQ(Hall().Smoke(), 0) << "the door is closed";
    EXPECT_THAT(Hooks(), ElementsAre("start Stove", "smoke Kitchen"));

    EXPECT_EQ(Shown("Haze").GetFloat("_Opacity"), 1);
    EXPECT_NEAR(Shown("Haze").GetFloat("_FillAmount"), 0.75f, 0.005f);
    EXPECT_NEAR(Shown("Haze").GetColor("_Color").b, 0.5f - 0.4f * heat, 0.001f);
    // The box is centred at 1.25 and 2.5 high, so the smoke is told that the floor is at 0 and the
    // ceiling at 2.5. The offset below holds the room's x and z.
    EXPECT_EQ(Shown("Haze").GetVector("_RoomMinMax"), Vec4(0, 2.5f, 0, 0));
    EXPECT_EQ(Shown("Haze").GetVector("_Offset"), Vec4(0, 14, 0, 0));
    EXPECT_EQ(Global<Fog>().color, Kitchen().FogColor());
}

// The same amounts must come out at 10 frames a second as at 144, so the flow may not depend on
// how time is cut up.
TEST_F(SmokeTest, LeaksThroughAnOpenDoorButNoCurtainAtAnyFrameRate) {
    for (const float framesPerSecond : {10.0f, 15.0f, 30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(framesPerSecond);
        Restart();
        frameTime = 1 / framesPerSecond;
        Start(FLAT);
        Kitchen().ChangeSmoke(0.5f);
        Toggle("Door");
        Run(2);
        // Unhindered, half a room of smoke would send about 0.05 through the door in two seconds.
        // A trace is tolerated here, but by the next check it has to be gone, as that one asks for
        // exactly 0.
        EXPECT_LT(Hall().Smoke(), 0.001f) << "so thin a draught never gets past the floor";

        Get<Door>("Door").SetIsCovered(true);
        // The amount is capped at 1, so this fills the kitchen whatever is left in it.
        Kitchen().ChangeSmoke(1);
        Run(2);
        EXPECT_EQ(Hall().Smoke(), 0);

        Get<Door>("Door").SetIsCovered(false);
        Run(5);
        // Two square metres on 40 cubic metres pass 0.05 of the difference a second. One room
        // loses what the other gains, so the difference shrinks at 0.1 a second, to exp(-0.5)
        // after five, and the hall holds half of what is missing: 0.197.
        EXPECT_NEAR(Hall().Smoke(), (1 - std::exp(-0.5f)) / 2, 0.002f);
        EXPECT_NEAR(Hall().Smoke() + Kitchen().Smoke(), 1, 0.001f);
    }
}

TEST_F(SmokeTest, ClearsThroughAWindowAndFasterWithAFan) {
    // Down to a tenth it vents at its full rate, or to a fortieth with a fan, and from there it dies away.
    const float withoutFan = 4 + 4 * std::log(100.0f);
    // Full rate is 0.025 a second in both cases: 0.2 to 0.1 takes 4 seconds, 0.2 to 0.025 takes 7.
    // The rest fades with a time constant of 4 seconds or 1 until 0.001, which counts as clear,
    // giving about 22.4 and 10.2 seconds in all.
    const float withFan = 7 + std::log(25.0f);
    for (const bool hasFan : {false, true}) {
        SCOPED_TRACE(hasFan);
        Restart();
        Start(FLAT);
        Kitchen().ChangeSmoke(0.2f);
        Kitchen().SetHasVentilation(hasFan);
        std::vector<Ref<SmokeRoom>> smoked;
        FloorManager::Instance()->GetSmokedRooms(smoked);
        // The second call with the same list must not enter the kitchen twice.
        FloorManager::Instance()->GetSmokedRooms(smoked);
        EXPECT_THAT(smoked, ElementsAre(&Kitchen()));

        Toggle("Window");
        const double start = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return Kitchen().Smoke() == 0; }, 30));
        EXPECT_NEAR(Time::Now() - start, hasFan ? withFan : withoutFan, 0.1);
        EXPECT_THAT(Hooks(), ElementsAre("smoke Kitchen"));
        // The detector goes on ringing although the smoke that set it off has left.
        EXPECT_TRUE(Get<SmokeDetector>("Detector").IsOn());
    }
}

// The height is that of Thin above Full, and the share is the flow relative to level rooms. Smoke
// moves from Full to Thin in each case, whichever of them the connection names first and whether
// it is written as a list or by keys.
TEST_F(SmokeTest, RisesFasterThanItSinksAndStopsAtADoorThatIsMissing) {
    const struct {
        const char* connection;
        float height;
        float share;
    } cases[] = {{"[Full, Thin]", 0, 1},      {"[Full, Thin]", 5, 1.4f},   {"{room1: Thin, room2: Full}", 5, 1.4f},
                 {"[Thin, Full]", -20, 0.2f}, {"[Full, Thin]", -20, 0.2f}, {"[Full, Thin, 99]", 0, 0}};
    for (const auto& [connection, height, share] : cases) {
        SCOPED_TRACE(fmt::format("{}, {} m higher", connection, height));
        Restart();
        Start(fmt::format(R"(
- {{name: Smoke, FloorManager: {{connections: [{}]}}}}
- {{name: Full, at: [9, 0, 0], BoxCollider: {{isTrigger: true}}, SmokeRoom: {{smokeStartValue: 0.9}}}}
- {{name: Thin, at: [19, {}, 0], BoxCollider: {{size: [9, 1, 9], isTrigger: true}}, SmokeRoom: {{smokeStartValue: 0.1}}}}
)",
                          connection, height));
        const SmokeRoom& thin = Get<SmokeRoom>("Thin");
        // Both values are taken before the tick, since the flow follows the difference at its
        // start: 0.8 * 0.05 * the tick's length, times the share.
        const float before = thin.Smoke();
        const float difference = Get<SmokeRoom>("Full").Smoke() - before;
        frameTime = Time::FIXED_DELTA;  // one tick
        Step();
        EXPECT_NEAR((thin.Smoke() - before) / (difference * 0.05f * frameTime), share, 0.001f);
        // An unknown door hash blocks the connection and is logged once, while a connection
        // without a hash is simply open.
        EXPECT_EQ(TakeLog("Full|Thin finds no door with the hash 99"), share == 0 ? 1 : 0);
    }
}

TEST_F(SmokeTest, TakesInAFireThatAppearsLater) {
    Start(FLAT);
    // The kitchen refers to hash 7 and was loaded before this object, so the reference has to take
    // in later arrivals too. 4 cubic metres a second into 40 make 0.1 in one second.
    Load("- {name: Bin, FlammableObject: {hash: 7, smokeAmount: 4, burnStages: 99}}");
    Fire("Bin").Ignite(0);
    Run(1);
    EXPECT_NEAR(Kitchen().Smoke(), 0.1f, 0.003f);
}

TEST_F(SmokeTest, RefusesARoomWithoutABoxAndAConnectionWithoutRooms) {
    EXPECT_THAT(LoadError("- {name: Attic, SmokeRoom: {}}"), HasSubstr("needs a BoxCollider"));
    EXPECT_THAT(LoadError("- {name: Smoke, FloorManager: {connections: [[Attic]]}}"), HasSubstr("its two rooms"));
}

TEST_F(SmokeTest, ADoorwayFacesItsSmokeAndLendsItToWhoeverStandsBehindIt) {
    Start(FLAT);
    const auto seenFrom = [](float z, Vec3 forward) {
        // The call leaves the sample alone when no doorway counts, so -1 means that no smoke was
        // found.
        SmokeSample sample{.smoke = -1};
        FloorManager::Instance()->EvaluateDistanceToSmokeQuads({0, 0, z}, forward, 0.25f, sample);
        return sample.smoke;
    };
    // The doorway is hung the wrong way round, and its quad has to be turned towards the smoky
    // kitchen. The second round shows that it is not turned back when it appears again.
    for (int i = 0; i < 2; ++i) {
        Kitchen().ChangeSmoke(-1);
        Step();
        EXPECT_FALSE(Object("RoomSmoke").IsActive());
        Kitchen().ChangeSmoke(0.8f);
        Step();
        EXPECT_TRUE(IsNear(Object("RoomSmoke").GetTransform().Forward(), FORWARD));
    }
    EXPECT_EQ(seenFrom(11, FORWARD), -1) << "the door is closed";

    Toggle("Door");
    // One metre from the door, facing it, the viewer gets half of the kitchen's 0.8, and a quarter
    // when looking sideways. Looking away, standing 1.8 metres off or being on the kitchen's side
    // gives nothing.
    EXPECT_NEAR(seenFrom(11, FORWARD), 0.4f, 0.001f);
    EXPECT_NEAR(seenFrom(11, RIGHT), 0.2f, 0.001f);
    EXPECT_EQ(seenFrom(11, -FORWARD), -1);
    EXPECT_EQ(seenFrom(10.2f, FORWARD), -1);
    EXPECT_EQ(seenFrom(12.5f, -FORWARD), -1);
}

TEST_F(SmokeTest, ARoomHidesItsQuadsFromThePlayerInside) {
    Start(FLAT);
    Kitchen().ChangeSmoke(0.5f);
    for (const bool isInside : {true, false}) {
        // 14 is the middle of the kitchen and 10 that of the hall, which is a room as well but has
        // no smoke behind the closed door.
        GetPlayer().Place({0, 0, isInside ? 14 : 10});
        Run(0.1f);
        EXPECT_EQ(Kitchen().IsPlayerInside(), isInside);
        EXPECT_EQ(GetPlayer().IsInSmokedRoom(), isInside);
        EXPECT_EQ(Get<Renderer>("Haze").Enabled(), !isInside);
    }
}

TEST_F(SmokeTest, TheViewersLayerFadesInAndOutWithTheFog) {
    Load(R"(
- name: Layer
  SmokeCameraLayer: {}
  children:
    - {name: Near, Model: {parts: {quad: [1, 1]}}}
    - {name: Far, Model: {parts: {quad: [1, 1]}}}
)");
    SmokeCameraLayer& layer = Get<SmokeCameraLayer>("Layer");
    EXPECT_TRUE(IsNear(Object("Far").GetTransform().LocalPosition(), {0, 0, 0.5f}));

    // One call sets the goal, and the layer then moves towards it by itself over a second, so half
    // a second gives half the opacity and half the fog.
    layer.UpdateSmoke(1, {0.5f, 0.5f, 0.5f});
    Run(0.5f);
    EXPECT_NEAR(Shown("Near").GetFloat("_Opacity"), 0.5f, 0.02f);
    EXPECT_NEAR(Global<Fog>().density, 0.15f, 0.006f);
    EXPECT_FALSE(Get<Renderer>("Far").Enabled()) << "it appears as the near one fades";
    Run(0.6f);
    EXPECT_EQ(Shown("Near").GetColor("_Color"), (Color{0.5f, 0.5f, 0.5f}));

    layer.UpdateSmoke(0, {});
    Run(1.1f);
    EXPECT_FALSE(Get<Renderer>("Near").Enabled());
    EXPECT_FALSE(Global<Fog>().enabled);
}

// As the player advances, wisps come nearer and those passed start again at the far end. The
// nearest fades out while the farthest fades in, so together they must always add up to one wisp
// fewer than there are.
TEST_F(SmokeTest, ThePlayerWalksThroughHisWispsWithoutTheSmokeGettingThickerOrThinner) {
    Start(R"(
- {name: Floors, prefab: smoke/floors}
- {name: Tunnel, prefab: smoke/room, with: {size: [9, 3, 40]}, SmokeRoom: {smokeStartValue: 0.5}}
)");
    const SceneObject& layer = GetPlayer().Object().GetComponentInChildren<SmokeCameraLayer>()->Object();
    const std::vector<Ref<Renderer>> wisps = layer.GetComponentsInChildren<Renderer>();
    // Time for the layer to fade in to 0.5, as the sum below holds only after that.
    Run(0.6f);

    int passed = 0;
    float lastDistance = wisps[0]->GetTransform().LocalPosition().z;
    Fingers().Move({0, 1});
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        float opacity = 0;
        for (const Ref<Renderer>& wisp : wisps) opacity += wisp->GetPropertyBlock().GetFloat("_Opacity");
        ASSERT_NEAR(opacity, 0.5f * static_cast<float>(wisps.size() - 1), 0.001f);

        const float distance = wisps[0]->GetTransform().LocalPosition().z;
        // Walking brings the wisp closer, so a distance that grows means it has jumped to the
        // back. The exchange returns the old distance and stores the new one for the next frame.
        passed += distance > std::exchange(lastDistance, distance) ? 1 : 0;
    }
    EXPECT_GE(passed, 2);
}

TEST_F(SmokeTest, AnIntroShowsARoomsSmokeBeforeAnyMissionIsActive) {
    Load(R"(
- {name: Floors, prefab: smoke/floors}
- {name: Attic, prefab: smoke/room, SmokeRoom: {smokeStartValue: 0.5}}
- {name: Viewer, prefab: smoke/cutscene_viewer, at: [0, 1, -9]}
)");
    // From outside, the viewer sees the room's volume and has no fog. Once moved inside, the
    // viewer gets fog in proportion to the smoke, 0.5 * 0.3 = 0.15.
    Run(1);
    EXPECT_TRUE(Get<Renderer>("SmokeVolume").Enabled());
    EXPECT_EQ(Shown("SmokeVolume").GetFloat("_Opacity"), 0.5f);
    EXPECT_FALSE(Global<Fog>().enabled);

    Object("Viewer").GetTransform().SetPosition(UP);
    Run(1);
    EXPECT_FLOAT_EQ(Global<Fog>().density, 0.15f);
}

TEST_F(SmokeTest, VentsOutwardsHoweverTheWindowWasHung) {
    for (const int yaw : {0, 180}) {
        Restart();
        Start(fmt::format(R"(
- {{name: Floors, prefab: smoke/floors}}
- {{name: Attic, prefab: smoke/room, at: [0, 0, 10], SmokeRoom: {{smokeStartValue: 1, smokeExit: 1}}}}
- name: Skylight
  at: [1, 1, 12]
  rotate: {}
  BoxCollider: {{}}
  Door: {{hash: 1, startOpen: true, smokeexitEffect: smoke/venting}}
)",
                          yaw));
        const Ref<ParticleSystem> plume = Object("Skylight").GetComponentInChildren<ParticleSystem>();
        EXPECT_TRUE(plume->IsPlaying());
        // The window lies north of the room's middle, so outwards is forward for either yaw.
        EXPECT_TRUE(IsNear(plume->GetTransform().Forward(), FORWARD)) << yaw;
    }
}

TEST_F(SmokeTest, AWindowShowsOnlyTheSmokeThatStillLeavesByIt) {
    Start(R"(
- {name: Floors, prefab: smoke/floors}
- {name: Attic, prefab: smoke/room, at: [0, 0, 10], SmokeRoom: {smokeStartValue: 0.1, smokeExit: 1}}
- {name: Plume}
- name: Skylight
  at: [1, 1, 12]
  scale: [3, 3, 0.1]
  BoxCollider: {}
  Door: {hash: 1, smokeIndicator: smoke/seeping, smokeexitEffect: smoke/venting, exitEffectParent: Plume}
)");
    Door& skylight = Get<Door>("Skylight");
    skylight.Trigger();
    Run(0.1f);
    // Plume was loaded empty, so a particle system below it is the effect that the door placed
    // there.
    const Ref<ParticleSystem> plume = Object("Plume").GetComponentInChildren<ParticleSystem>();

    skylight.SetIsCovered(true);
    Run(0.1f);
    // A curtain stops what leaves by the window but not the sign that there is smoke behind it.
    EXPECT_EQ(plume->RateMultiplier(), 0);
    EXPECT_TRUE(skylight.IsSmokeIndicatorOn());

    skylight.SetIsCovered(false);
    Run(0.1f);
    EXPECT_GT(plume->RateMultiplier(), 0);

    ASSERT_TRUE(RunUntil([&] { return Get<SmokeRoom>("Attic").Smoke() == 0; }, 30));
    Run(0.1f);
    EXPECT_FALSE(plume->IsPlaying());
    EXPECT_FALSE(skylight.IsSmokeIndicatorOn());
}

TEST_F(SmokeTest, ALevelUnloadsInTheMiddleOfItAll) {
    // The mission starts on an empty level, so that everything below sits in a scene of its own
    // and can be unloaded while the mission and the player stay.
    Start("[]");
    Scene& level = Load(std::string(FLAT) + R"(
- {name: Bottle, at: [1, 0, 14], ExplosiveObject: {heatSource: Stove}}
- name: Nozzle
  at: [-1, 1, 15]
  BoxCollider: {size: [0.1, 0.1, 0.1]}
  Item: {}
  Extinguisher: {referenceTransform: .}
)");
    Fire("Stove").Ignite(1);
    Toggle("Door");
    // Fire, open door, heated bottle, running extinguisher and a player in the smoke all hold on
    // to objects of the level at the moment it goes.
    GetPlayer().Place({0, 0, 14});
    Get<Item>("Nozzle").BeginUse(GetPlayer(), 0);
    Run(3);

    Global<Scenes>().Unload(level);
    // Two more seconds give anything that still refers to the level a chance to touch it.
    Run(2);
    EXPECT_EQ(Hooks().back(), "out Stove");
    EXPECT_FALSE(FloorManager::Instance());
    // No exit from the room is ever walked through here, so unloading itself has to take the
    // player out of it.
    EXPECT_FALSE(GetPlayer().IsInSmokedRoom());
    EXPECT_EQ(FlammableObject::List().Count(), 0);
}

}  // namespace
}  // namespace com::brantov::vorlune
