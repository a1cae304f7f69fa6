/*
 * Checks the characters of the game through whole scenes: walking errands, doors, smoke, talking,
 * offering items and being carried. Stage puts a figure named Anna in front of the player under a
 * Director mission, which writes down what she reports, and StageInSmoke adds a smoky room around
 * her. Tests give an order, let game time run with Run, Step or RunUntil, and then compare
 * position, animator values and the reports in Heard. The accessors look Anna up at every call, so
 * they hold good after a Restart, but a test must call Stage first.
 */
#include "game/characters/NPC.h"

#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/characters/NPCItem.h"
#include "game/mission/Failures.h"
#include "game/support/RigTest.h"
#include "game/world/interaction/Door.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The upright body is the CharacterController; the low box, 0.4 high and 1.8 long, is the one she
// lies in when knocked out. The animator has just enough states for the tests: an errand ends
// KneelDown, and getting up takes 1.5 seconds. Tests rely on the head being 1.6 up.
constexpr const char* FIGURE = R"(
layer: Character
CharacterController: {}
BoxCollider: {center: [0, 0.2, 0], size: [0.6, 0.4, 1.8], isTrigger: true}
NavMeshAgent: {}
NPC: {knockedOutCollider: ., itemSpot: ItemSpot}
NPCItem: {isHeavy: true}
children:
  - {name: PlayerCollider, layer: Barrier, CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8}}
  - name: Body
    AnimatorProxy: {}
    Animator:
      controller:
        parameters: {MoveSpeed: Float, HasErrand: Bool, KnockedOut: Bool, Call: Trigger}
        states:
          Move: {tag: Movement, to: {Lie: KnockedOut, Wave: Call}}
          Wave: {clip: {length: 1}, then: Move}
          Lie: {to: {GetUp: not KnockedOut}}
          KneelDown: {to: {GetUp: HasErrand}}
          GetUp: {clip: {length: 1.5}, then: Move}
    children: [{name: Head, at: [0, 1.6, 0]}, {name: ItemSpot, at: [0, 1.1, 0.5]}]
)";

// The leaf is 0.05 thick and takes half a second either way; the door tests count on both.
constexpr const char* DOOR = R"(
layer: Interactive
static: false
BoxCollider: {center: [0, 1, 0], size: [0.9, 2, 0.05]}
Animation: {clips: {open: {length: 0.5}, close: {length: 0.5}}}
Door: {doorAnimation: .}
)";

/// Writes down what the characters report.
class Director final : public Mission {
public:
    void OnNPCFinishedPath(NPC&, std::string_view pathName, bool success) override {
        heard.push_back(fmt::format("{} {}", success ? "reached" : "missed", pathName));
        // The callback is taken out before it runs, so an errand started inside it can report
        // without calling it again.
        if (onFinishedPath) std::exchange(onFinishedPath, nullptr)();
    }
    void OnNPCKnockedOut(NPC&, bool isKnockedOut) override { heard.emplace_back(isKnockedOut ? "fainted" : "woke"); }
    void OnExamined(PointOfInterest&) override { heard.emplace_back("examined"); }
    void OnPickup(NPC&) override { heard.emplace_back("lifted"); }
    void OnDrop(NPC&) override { heard.emplace_back("laid down"); }
    // When this returns true the mission has taken the talk on itself, and no "examined" is
    // reported.
    bool OnInteract(NPC&) override { return handlesTalks; }

    std::vector<std::string> heard;
    std::function<void()> onFinishedPath;
    bool handlesTalks = false;
};

class NPCTest : public RigTest {
protected:
    /// Anna stands 3 m ahead of the player with her back to him, and "Far" is 8 m further on.
    void Stage(std::string_view props = "") {
        // The prefabs have to exist before the scene that names them is loaded.
        AddFile("prefabs/figure.yaml", FIGURE);
        AddFile("prefabs/test_door.yaml", DOOR);
        // The braces of this text are doubled for the formatter. Those in props are not, because
        // props goes in as an argument and is not parsed again.
        director = Begin<Director>(fmt::format(R"(
- {{name: Area, at: [0, 3, 6], NavMeshBounds: {{size: [12, 10, 24]}}}}
- {{name: Anna, prefab: figure, at: [0, 0, 3]}}
- {{name: Home, at: [0, 0, 3]}}
- {{name: Far, at: [0, 0, 11], rotate: 90}}
{})",
                                               props));
    }

    void StageInSmoke(std::string_view props = "") {
        // The room is two boxes side by side, from x = -1 to 1 and from 1 to 3, which meet at x =
        // 1. Both reach from z = 2 to 4, so Anna starts inside at z = 3 and is out of the smoke at
        // z = 8.
        Stage(fmt::format(R"(
- {{name: Smoke, FloorManager: {{}}}}
- name: Room
  at: [0, 1, 3]
  layer: Trigger
  BoxCollider: [{{size: [2, 2, 2], isTrigger: true}}, {{center: [2, 0, 0], size: [2, 2, 2], isTrigger: true}}]
  SmokeRoom: {{smokeStartValue: 0.5}}
{})",
                          props));
    }

    NPC& Anna() { return *NPC::Table().Find("Anna"); }
    Animator& Body() { return *Object("Anna").GetComponentInChildren<Animator>(); }
    Vec3 Feet() { return Anna().GetTransform().Position(); }
    float Yaw() { return Anna().GetTransform().Euler().y; }
    // Hands the reports over and leaves the list empty, so a test compares just what happened
    // since its last call.
    std::vector<std::string> Heard() { return std::exchange(director->heard, {}); }
    static int KnockOutFailures() { return (*Failures::Instance())[Failures::Type::NPCKnockedOut]; }

    // True means that the errand ended within 30 seconds, not that it succeeded: one that is
    // broken off ends the path as well. Tests therefore also check the position or the reports.
    bool Arrives() {
        const bool hasArrived = RunUntil([this] { return !Anna().IsFollowingPath(); }, 30);
        Step(2);
        return hasArrived;
    }

    // Counts game time. If the condition never comes true the test fails here, and the caller gets
    // the time that was waited.
    float SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil(condition, 30));
        return static_cast<float>(Time::Now() - start);
    }

    Ref<Director> director;
};

TEST_F(NPCTest, WalksUpstairsThroughADoorClosesItAndFacesAsHerTarget) {
    // Fifteen steps of 0.18 climb to 2.7, the top of the floor slab (2.6 + 0.1). The walls leave a
    // gap from x = 0.55 to 1.45, as wide as the door that hangs in it, so the doorway is the way
    // through to the bedroom.
    Stage(R"(
- name: House
  static: true
  children:
    - {at: [-3, 0.09, 4.125], repeat: {count: 15, step: [0, 0.18, 0.25]}, BoxCollider: {size: [1, 0.18, 0.25]}}
    - {at: [0, 2.6, 11.75], BoxCollider: {size: [8, 0.2, 8]}}
    - {at: [-1.725, 4, 11], BoxCollider: {size: [4.55, 2.6, 0.2]}}
    - {at: [2.725, 4, 11], BoxCollider: {size: [2.55, 2.6, 0.2]}}
    - {name: Door, prefab: test_door, at: [1, 2.7, 11]}
- {name: Bedroom, at: [-2, 2.7, 14], rotate: 135}
)");
    Anna().Goto(Object("Bedroom"));
    ASSERT_TRUE(RunUntil([this] { return Feet().z > 11; }));
    // She is just past the plane of the door, which may still be on its way open.
    EXPECT_TRUE(Get<Door>("Door").IsOpen() || Get<Door>("Door").IsMoving());
    ASSERT_TRUE(Arrives());
    // Gives her time to turn to the target's heading and the door to shut behind her.
    Run(3);
    EXPECT_TRUE(IsNear(Feet(), {-2, 2.7f, 14}));
    EXPECT_NEAR(Yaw(), 135, 0.01f);
    EXPECT_FALSE(Get<Door>("Door").IsOpen());
    EXPECT_THAT(Heard(), ElementsAre("reached Bedroom"));
}

TEST_F(NPCTest, OpensADoorByItsSideAndHerPace) {
    // Opening is measured in metres from her feet to the leaf, closing in seconds after the
    // opening began. Turning the door round changes the side she comes from, and with it both
    // values. In the last row she starts 3.4 - 0.025 - 3 = 0.375 from the leaf, so it opens at
    // once.
    const struct {
        const char* door;
        float opensAt;
        float closesAfter;
    } rows[] = {
        {"at: [0, 0, 8]", 2.3f, 1.92f},
        {"at: [0, 0, 8], rotate: 180", 1.4f, 1.17f},
        {"at: [0, 0, 3.4]", 0.375f, 1.92f},  // from a standstill
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.door);
        Restart();
        frameTime = Time::FIXED_DELTA;
        Stage(fmt::format("- {{name: Door, prefab: test_door, {}}}", row.door));
        const Door& door = Get<Door>("Door");
        Anna().SetRun(false);
        Anna().Goto(Object("Far"));
        ASSERT_TRUE(RunUntil([&] { return door.IsMoving(); }));
        // Half the leaf's thickness is taken off, to measure to its near face.
        EXPECT_NEAR(door.PositionWS().z - 0.025f - Feet().z, row.opensAt, 0.08f);
        // A door that is open and moves again has begun to close.
        EXPECT_NEAR(SecondsUntil([&] { return door.IsOpen() && door.IsMoving(); }), row.closesAfter, 0.06f);
    }

    // Goes on with the scene of the last row, where she now returns through the same door and
    // leaves it open.
    ASSERT_TRUE(Arrives());
    Anna().SetSkipDoorClosing(true);
    Anna().Goto(Object("Home"));
    Run(10);
    EXPECT_TRUE(Get<Door>("Door").IsOpen());
}

TEST_F(NPCTest, EasesIntoHerPaceAndTellsHerLegs) {
    Stage();
    Anna().SetRun(false);
    Anna().Goto(Object("Far"), 2);
    // The animator's speed has to climb: 1.79 in 0.54 seconds is a gain of about 3.3 metres per
    // second each second.
    EXPECT_NEAR(SecondsUntil([this] { return Body().GetFloat("MoveSpeed") > 1.79f; }), 0.54f, 0.03f);
    ASSERT_TRUE(Arrives());
    // Told to stop 2 short of a target at z = 11, she ends at 9.
    EXPECT_TRUE(IsNear(Feet(), {0, 0, 9}, 0.01f));
    EXPECT_EQ(Body().GetFloat("MoveSpeed"), 0);
}

TEST_F(NPCTest, ReportsEachErrandOnceHoweverItEnds) {
    Stage();
    // Starts the second errand from within the report of the first, where a careless order of
    // steps would lose the new errand or report the old one twice. Home is where she already
    // stands, so the first ends soon.
    director->onFinishedPath = [this] { Anna().Goto(Object("Far")); };
    Anna().Goto(Object("Home"));
    Run(5);
    EXPECT_THAT(Heard(), ElementsAre("reached Home", "reached Far"));

    Anna().Goto(Object("Home"));
    Run(1);
    Anna().SetKnockedOut(true, true);
    const Vec3 fallenAt = Feet();
    Run(3);
    // The broken errand is reported ahead of the faint, and this kind of knock-out does not count
    // as a failure.
    EXPECT_THAT(Heard(), ElementsAre("missed Home", "fainted"));
    EXPECT_EQ(KnockOutFailures(), 0);
    EXPECT_EQ(Feet(), fallenAt);

    Anna().Goto(Object("Home"));
    Run(2.5f);
    Anna().Teleport({2, 0, 8});
    Run(3);
    // She is awake again, and the errand that the teleport cut short brings no report. She also
    // stays where she was put instead of walking on.
    EXPECT_THAT(Heard(), ElementsAre("woke"));
    EXPECT_TRUE(IsNear(Feet(), {2, 0, 8}));
}

TEST_F(NPCTest, GetsUpFromAPoseBeforeSheWalks) {
    Stage();
    Anna().PlayAnim("KneelDown");
    Anna().Goto(Object("Far"));
    // Just short of the 1.5 seconds that GetUp lasts: the errand already counts as running, but
    // her feet have not moved.
    Run(1.4f);
    EXPECT_TRUE(IsNear(Feet(), {0, 0, 3}));
    EXPECT_TRUE(Anna().IsFollowingPath());
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(Heard(), ElementsAre("reached Far"));
}

TEST_F(NPCTest, PausesAndLooksOnceForEachStayInAZone) {
    Stage(R"(
- name: Wreck
  at: [2, 1.6, 7]
  layer: Trigger
  BoxCollider: {size: [8, 2, 4], isTrigger: true}
  NPCZone: {npcFlag: [IdleOnPath, LookAtTarget]}
)");
    // With the player ignored, the zone is what is left to draw her gaze.
    Anna().SetIgnorePlayer(true);
    Anna().SetRun(false);
    // The zone covers z = 5 to 9, so the way there and the way back each cross it once and must
    // each bring a pause.
    for (const char* target : {"Far", "Home"}) {
        Anna().Goto(Object(target));
        // She stands still at the start too; this lets her get going, so that the next wait finds
        // the pause and not the start.
        Run(0.5f);
        ASSERT_TRUE(RunUntil([this] { return Anna().CurrSpeed() == 0; }));
        EXPECT_EQ(Body().LookAtWeight(), 1);
        // The wreck is at x = 2, to the side of her path, so a gaze towards it has a clearly
        // positive x.
        EXPECT_GT(Body().LookAtPosition().x, 0.5f);
        const float seconds = SecondsUntil([this] { return !Anna().IsFollowingPath(); });
        // The time holds the pause and the rest of the walk; the upper bound leaves no room for
        // stopping over and over in one stay.
        EXPECT_GT(seconds, 4.5f);
        EXPECT_LT(seconds, 8.5f);
        EXPECT_EQ(Body().LookAtWeight(), 0);
        Run(2);
    }
}

TEST_F(NPCTest, FollowsALeader) {
    Stage("- {name: Ben, prefab: figure, at: [1, 0, 2]}");
    NPC& ben = Get<NPC>("Ben");
    ben.Follow(Anna());
    Anna().SetRun(false);
    Anna().Goto(Object("Far"));
    ASSERT_TRUE(Arrives());
    // Ben starts a metre behind her, at z = 2. He must have come along, yet remain short of the
    // place where she stopped.
    EXPECT_GT(ben.GetTransform().Position().z, 6);
    EXPECT_LT(ben.GetTransform().Position().z, 11);
}

TEST_F(NPCTest, TurnsToThePlayerAndLooksAtHimWhileHeIsNear) {
    // The parent is turned by 70 degrees, so a heading kept in local terms would swing her round.
    // In the first second she must keep facing 0.
    Stage("- {name: Cabin, rotate: 70}");
    Anna().GetTransform().SetParent(Object("Cabin").GetTransform());
    Run(1);
    EXPECT_NEAR(Yaw(), 0, 0.01f);
    EXPECT_FALSE(Anna().IsPlayerNear());

    Anna().TurnTo(GetPlayer().GetTransform().Position());
    // Half a turn at 110 degrees a second takes 180 / 110, about 1.64 seconds.
    EXPECT_NEAR(SecondsUntil([this] { return Anna().DeltaHeading() == 0; }), 180.0f / 110, 0.05f);
    // 180 and -180 are the same heading, and either may come out.
    EXPECT_NEAR(std::abs(Yaw()), 180, 0.01f);
    EXPECT_EQ(Body().LookAtWeight(), 1);
    // The point looked at is kept one metre from the head: from z = 3 towards the player at the
    // origin that is z = 2.
    EXPECT_TRUE(IsNear(Body().LookAtPosition(), {0, 1.6f, 2}, 0.1f));

    Walk({0, -1}, 1.5f);
    Run(0.5f);
    EXPECT_EQ(Body().LookAtWeight(), 0);
}

TEST_F(NPCTest, LooksNoFurtherAndNoFasterThanANeckAllows) {
    Stage();
    Anna().SetIgnorePlayer(true);
    const Vec3 head = Anna().Head()->Position();
    Anna().SetLookAtTarget({}, head - FORWARD);
    Run(1);
    // The target is right behind her, 180 degrees away, and the gaze stops at 60 to the side.
    EXPECT_NEAR(AngleBetween(FORWARD, Body().LookAtPosition() - head), 60, 0.1f);

    // The offset counts from her own head, so the target is 45 degrees to the left, within the
    // limit, and the gaze can get all the way there.
    Anna().SetLookAtTarget(Anna().Head(), {-5, 0, 5});
    const Vec3 before = Body().LookAtPosition();
    Step(12);
    // The point looked at travels at 3 metres a second, so twelve frames move it by 3 * 12 *
    // frameTime.
    EXPECT_NEAR(glm::distance(before, Body().LookAtPosition()), 3 * 12 * frameTime, 0.01f);
    Run(1);
    EXPECT_TRUE(IsNear(Body().LookAtPosition(), head + Normalized(Vec3(-1, 0, 1))));
}

TEST_F(NPCTest, KeepsOneStateAtATimeAndSitsOnlyWhenKnockedOut) {
    Stage();
    Anna().SetSleeping(true);
    // Ending a state she is not in must leave the current one alone.
    Anna().SetTalking(false);
    EXPECT_EQ(Anna().CurrState(), NPC::State::Sleeping);
    Anna().SetTalking(true);
    // Refused while she is conscious, so the talk goes on.
    Anna().SetSitting(true);
    EXPECT_EQ(Anna().CurrState(), NPC::State::Talking);
    EXPECT_FALSE(Anna().IsSitting());

    Anna().SetInteractable(true);
    Anna().SetKnockedOut(true, false);
    // The knock-out ends the talk and puts her out of reach, even though she was interactable.
    // Sitting up brings her back into reach below.
    EXPECT_FALSE(Body().GetBool("IsTalking"));
    EXPECT_FALSE(Anna().IsInRange(1));
    Anna().SetSitting(true);
    EXPECT_TRUE(Anna().IsEnabled() && Anna().IsInRange(1));

    // As after a talk: she must not get an upright body back while she is down.
    Anna().SetCollider(true);
    EXPECT_FALSE(Get<CharacterController>("Anna").Enabled());
    EXPECT_TRUE(Get<BoxCollider>("Anna").Enabled());
}

TEST_F(NPCTest, FaintsAfterFiveUnbrokenSecondsInSmoke) {
    StageInSmoke();
    // Four seconds are not enough to faint. Stepping out must set the count back to nothing: were
    // they kept, she would fall one second after her return.
    Run(4);
    Anna().Teleport({0, 0, 8});
    Run(0.1f);
    EXPECT_FALSE(Anna().IsInRoom(Get<SmokeRoom>("Room")));

    // Over the seam between the room's two boxes.
    Anna().Teleport({1, 0, 3});
    // Two seconds on the seam and three in the second box make five. Passing from one box to the
    // other does not count as leaving the room.
    Run(2);
    Anna().Teleport({2, 0, 3});
    EXPECT_NEAR(SecondsUntil([this] { return Anna().IsKnockedOut(); }), 3, 0.06f);
    Run(1);
    EXPECT_THAT(Heard(), ElementsAre("fainted"));
    EXPECT_EQ(KnockOutFailures(), 1);
}

TEST_F(NPCTest, AZoneOnlyPutsTheFaintOff) {
    StageInSmoke(R"(
- {name: Ben, prefab: figure, at: [2, 0, 3]}
- name: Window
  at: [0, 1, 3]
  layer: Trigger
  SphereCollider: {radius: 3, isTrigger: true}
  NPCZone: {npcFlag: DisableKnockOut, target: Anna}
)");
    // Ben stands in the same zone, but it names Anna as its target, so he faints and she does not.
    Run(10);
    EXPECT_FALSE(Anna().IsKnockedOut());
    EXPECT_TRUE(Get<NPC>("Ben").IsKnockedOut());
    // The five seconds have long passed by now. Once the zone is gone she falls within one step,
    // since the smoke went on counting meanwhile.
    Object("Window").SetActive(false);
    Step();
    EXPECT_TRUE(Anna().IsKnockedOut());
}

TEST_F(NPCTest, IsSparedByAHood) {
    StageInSmoke(
        "- {name: Hood, BoxCollider: {enabled: false}, Item: {externalModel: Cloth}, children: [{name: Cloth}]}");
    // The mask leaves her in the smoke and takes away its effect. Its cloth model moves to her
    // head, which the last check compares.
    Anna().GiveSmokeMask(Get<Item>("Hood"));
    Run(10);
    EXPECT_TRUE(Anna().IsInSmokedRoom());
    EXPECT_FALSE(Anna().IsKnockedOut());
    EXPECT_TRUE(IsNear(Object("Cloth").GetTransform().Position(), Anna().Head()->Position()));
}

TEST_F(NPCTest, WavesUntilThePlayerSpeaksToHer) {
    Stage();
    const auto waves = [this] { return Body().CurrentState().IsName("Wave"); };
    Anna().SetInteractable(true);
    Anna().SetCallForPlayer(true);
    ASSERT_TRUE(RunUntil(waves, 0.1f));
    // A wave lasts one second, so this one is over, and the next wait must find a new one.
    Run(2);
    ASSERT_TRUE(RunUntil(waves, 4.1f));

    LookAt("Anna");
    Tap(Action::Interact);
    EXPECT_THAT(Heard(), ElementsAre("examined"));
    // Lets a wave in progress finish. With the 6 seconds below that makes 7, more than the 6.1 at
    // most from one wave to the next above.
    Run(1);
    EXPECT_FALSE(RunUntil(waves, 6));

    director->handlesTalks = true;
    Tap(Action::Interact);
    // Both taps reached her, but the second was taken by the mission and so reported nothing.
    EXPECT_EQ(CountLog("Anna triggered"), 2);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(NPCTest, CanBeStoppedOnHerWayOnlyIfTheErrandAllowsIt) {
    Stage();
    Anna().SetInteractable(true);
    Anna().SetRun(false);
    LookAt(Vec3(0, 1.5f, 3));
    // The last argument says whether the player may stop her on this errand. Here he may not, and
    // the tap goes unheard.
    Anna().Goto(Object("Far"), 0, false);
    Tap(Action::Interact);
    EXPECT_THAT(Heard(), IsEmpty());

    Anna().Goto(Object("Far"), 0, true);
    // A few frames only, so that she is under way but still where the player is looking.
    Step(3);
    Tap(Action::Interact);
    // The errand is closed as missed before the talk begins.
    EXPECT_THAT(Heard(), ElementsAre("missed Far", "examined"));
    EXPECT_FALSE(Anna().IsFollowingPath());
}

TEST_F(NPCTest, HoldsAnItemOutUntilItIsTaken) {
    // The spanner lies 5 metres off to the side, so the player gets it through her hands and not
    // from the floor.
    Stage("- {name: Spanner, layer: Interaction, at: [5, 0, 0], SphereCollider: {radius: 0.1}, Item: {}}");
    Anna().Teleport({0, 0, 1.5f});
    Anna().TurnTo(Vec3(0));
    Anna().OfferItem(Get<Item>("Spanner"));
    Run(2);
    EXPECT_TRUE(Body().GetBool("Offering"));
    Take("Spanner");
    // Taking the item is what ends the gesture; she was still holding it out after two seconds.
    EXPECT_FALSE(Body().GetBool("Offering"));
}

TEST_F(NPCTest, IsCarriedAwayAndLiesWhereSheIsPut) {
    // Run once with her lying and once with her on her feet; either way she has to end up lying
    // and knocked out.
    for (const bool wasKnockedOut : {true, false}) {
        SCOPED_TRACE(wasKnockedOut);
        Restart();
        Stage();
        Anna().Teleport({0, 0, 1.2f});
        Anna().SetInjured(true);
        Anna().SetKnockedOut(wasKnockedOut, true);
        EXPECT_FALSE(Anna().GetComponent<NPCItem>()->ShouldShowHint());
        // Has to come before the pickup: it turns her from someone to talk to into something to
        // carry, and the hint appears from then on.
        ASSERT_TRUE(Anna().EnableItemState());
        EXPECT_TRUE(Anna().GetComponent<NPCItem>()->ShouldShowHint());
        EXPECT_FALSE(Anna().IsEnabled());
        // Throws away what setting her up reported, so that "lifted" can be expected first.
        Heard();

        // Aims low at the lying body, or a metre higher when she is standing.
        LookAt(Vec3(0, 0.35f, 0.8f) + (wasKnockedOut ? Vec3(0) : UP));
        Tap(Action::Pickup);
        AwaitHands();
        EXPECT_EQ(Anna().CurrState(), NPC::State::Carried);
        EXPECT_FALSE(Get<BoxCollider>("Anna").Enabled());

        Walk({0, 1}, 2);
        const Vec3 spot = GetPlayer().GetTransform().Position() + FORWARD * 0.8f;
        // Makes sure that the spot is well away from where she was picked up, or the position
        // check would prove little.
        EXPECT_GT(spot.z, 4);
        LookAt(spot);
        // The same action that lifted her puts her down at the point looked at.
        Tap(Action::Pickup);
        AwaitHands();
        EXPECT_TRUE(IsNear(Feet(), spot, 0.05f));
        EXPECT_TRUE(Anna().IsKnockedOut());
        EXPECT_TRUE(Get<BoxCollider>("Anna").Enabled());
        EXPECT_FALSE(Get<CharacterController>("Anna").Enabled());
        EXPECT_EQ(KnockOutFailures(), 0);
        const std::vector<std::string> heard = Heard();
        // Just the first and last reports are compared, as a faint may be reported in between when
        // she was carried off conscious.
        ASSERT_THAT(heard, testing::Not(IsEmpty()));
        EXPECT_EQ(heard.front(), "lifted");
        EXPECT_EQ(heard.back(), "laid down");
    }
}

TEST_F(NPCTest, RefusesATwinAndAnIncompleteBody) {
    Stage();
    EXPECT_THAT(LoadError("- {name: Anna, prefab: figure}"), HasSubstr("of this name"));
    EXPECT_THAT(LoadError("- {name: Ben, prefab: figure, NavMeshAgent: remove}"), HasSubstr("NavMeshAgent"));
    EXPECT_THAT(LoadError("- {name: Ben, prefab: figure, CharacterController: remove}"), HasSubstr("Controller"));
    // Neither the twin nor the incomplete figures may leave an entry behind; Anna stays the one
    // character in the table.
    EXPECT_EQ(NPC::Table().Count(), 1);
}

using AnimatorProxyTest = EngineTest;

// The clip calls the walking step at 0.2 seconds and the running step at 0.6. Barefoot runs the
// same clip with no sound and no source, and has to get through it without either.
TEST_F(AnimatorProxyTest, PlaysTheStepsThatAClipCallsFor) {
    Load(R"(
- name: Body
  AudioSource: {volume: 0.8}
  AnimatorProxy: {footSteps: sounds/step_hard_1.ogg}
  Animation: &steps
    playOnEnable: true
    clips: {walk: {length: 1, events: {0.2: AnimatorProxy.OnWalkFootHit, 0.6: AnimatorProxy.OnRunFootHit}}}
- {name: Barefoot, AnimatorProxy: {}, Animation: *steps}
)");
    const AudioSource& feet = Get<AudioSource>("Body");
    // The wait of 0.3 catches the first step and ends before the second. A walking step plays at
    // 0.6, three quarters of the source's 0.8; the running step, half a second later, plays at the
    // full 0.8.
    ASSERT_TRUE(RunUntil([&] { return feet.IsPlaying(); }, 0.3f));
    EXPECT_FLOAT_EQ(feet.Volume(), 0.6f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(feet.Volume(), 0.8f);
}

}  // namespace
}  // namespace com::brantov::vorlune
