/*
 * Sets up a switch, an elevator, a smoke detector and a mesh tinter in small YAML scenes and
 * checks what becomes of them. A test loads its scene first, drives it by name through helpers
 * such as Complete and Run, and then reads the state back from the objects. Simulated time is part
 * of three of the tests: the same Ask gives Busy in mid-animation and Ok after it, so the Run
 * lengths have to match the clips in the YAML. The fixture names are aliases of WorldTest and
 * share its helpers.
 */
#include "engine/render/Renderer.h"
#include "game/world/WorldTest.h"
#include "game/world/interaction/Elevator.h"
#include "game/world/interaction/SmokeDetector.h"
#include "game/world/interaction/Switch.h"

namespace com::brantov::vorlune {
namespace {

using enum InteractionQueryResult;
using SwitchTest = WorldTest;
using ElevatorTest = WorldTest;
using SmokeDetectorTest = WorldTest;
using ColorizeMeshTest = WorldTest;

TEST_F(SwitchTest, FlipsAtOnceAndIsBusyWhileItsLeverMoves) {
    Load(R"(
- {name: Lamp, active: false}
- name: Mains
  BoxCollider: {}
  Animation: {clips: {on: {tracks: {Lever: {0: 0, 1: 40}}}, off: {tracks: {Lever: {0: 40, 1: 0}}}}}
  Switch:
    startOn: true
    actionEffectDescriptions: {actionEffect: Activate, gameObject: Lamp}
    toggleOn: {actionEffect: Activate, gameObject: Lamp}
    toggleOff: {actionEffect: Deactivate, gameObject: Lamp}
  children: [{name: Lever}]
)");
    const Transform& lever = Object("Lever").GetTransform();
    // The lamp was loaded inactive, so startOn must also have applied the toggleOn effect. The
    // lever already stands at the last key of the on clip, 40, with no Run in between.
    EXPECT_TRUE(IsActive("Lamp"));
    EXPECT_NEAR(lever.LocalEuler().y, 40, 0.1f);

    Complete("Mains");
    EXPECT_FALSE(Get<Switch>("Mains").IsOn());
    EXPECT_FALSE(IsActive("Lamp"));
    EXPECT_EQ(Ask("Mains").first, Busy);
    // The off clip ends at 1 s, so 1.1 s brings the lever to 0 and ends the busy time.
    Run(1.1f);
    EXPECT_EQ(Ask("Mains").first, Ok);
    EXPECT_NEAR(lever.LocalEuler().y, 0, 0.1f);
}

TEST_F(ElevatorTest, CarriesTheLockedPlayerUpAndDown) {
    BeginLevel(R"(
- {name: Lamp, active: false}
- name: Lift
  Animation:
    clips:
      moveUp: {tracks: {Platform: {at: {0: 0, 2: [0, 4, 0]}}}}
      moveDown: {tracks: {Platform: {at: {0: [0, 4, 0], 2: 0}}}}
  children:
    - {name: Platform, BoxCollider: {size: [3, 0.2, 3], center: [0, -0.1, 0]}}
    - name: Control
      at: [3, 1, 0]
      BoxCollider: {}
      Elevator:
        animation: ..
        parent: Platform
        topEffectDescriptions: {actionEffect: Activate, gameObject: Lamp}
        bottomEffectDescriptions: {actionEffect: Deactivate, gameObject: Lamp}
)");
    Mission::SetIsCampaign(true);
    const Player& player = GetPlayer();
    const Ref<Transform> home = player.GetTransform().Parent();
    // The ride down starts from where the ride up ended, so the two passes cannot be swapped.
    for (const bool up : {true, false}) {
        Complete("Control");
        // Either clip lasts 2 s: this stops halfway, and the 1.2 s further down go just past the
        // end.
        Run(1);
        EXPECT_EQ(Ask("Control").first, Busy);
        EXPECT_TRUE(player.IsLocked(Player::Lock::Move) && player.IsLocked(Player::Lock::Interact));
        EXPECT_FALSE(player.IsLocked(Player::Lock::Look));
        // A trigger in mid-ride must change nothing; the height and the lamp below are those of
        // the ride already under way.
        Get<Elevator>("Control").Trigger();
        Run(1.2f);
        EXPECT_NEAR(player.Position().y, up ? 4 : 0, 0.1f);
        // A player still hanging on the platform would pass the height check but fail here.
        EXPECT_EQ(player.GetTransform().Parent(), home);
        EXPECT_FALSE(player.IsLocked(Player::Lock::Move) || player.IsLocked(Player::Lock::Interact));
        EXPECT_EQ(IsActive("Lamp"), up);
        EXPECT_EQ(TakeLog("Fear Of Heights"), up ? 1 : 0);
    }
}

TEST_F(SmokeDetectorTest, RingsUntilThePlayerSilencesItForGood) {
    BeginLevel(R"(
- name: Detector
  at: [0, 9, 0]
  BoxCollider: {}
  Interaction: {}
  Animation: {playOnEnable: true, clips: {alarm: {length: 1, loop: true, tracks: {Led: {active: {0: false, 0.2: true}}}}}}
  SmokeDetector: {interaction: ., anim: .}
  children: [{name: Led}]
)");
    auto& detector = Get<SmokeDetector>("Detector");
    EXPECT_EQ(Ask("Detector"), Answer(ValidatorFailed, Text("Action.Inactive")));

    detector.SetState(true);
    // The Led track switches to true at 0.2 s of a looping clip of 1 s, so the light is on at 0.5
    // s.
    Run(0.5f);
    EXPECT_TRUE(IsActive("Led"));
    EXPECT_EQ(Ask("Detector"), Answer(Ok, ""));

    Complete("Detector");
    // After the player has silenced it, a new alarm must not start the detector again.
    detector.SetState(true);
    EXPECT_FALSE(detector.IsOn());
    EXPECT_FALSE(IsActive("Led"));
}

TEST_F(ColorizeMeshTest, GivesAllPartsOfACopyOneOfItsColours) {
    Load(R"(
- name: Car
  repeat: {count: 12, step: [3, 0, 0]}
  ColorizeMesh: {colors: [[1, 0, 0, 1], [0, 0, 1, 1]]}
  children:
    - {name: Body, Model: {parts: {quad: [1, 1]}}}
    - {name: Bonnet, active: false, Model: {parts: {quad: [1, 1]}}}
)");
    Step();
    // Twelve cars with a body and a bonnet make 24 renderers; the bonnets are inactive and count
    // only because of Include.
    const std::vector<Ref<Renderer>> parts = FindAllOfType<Renderer>(Inactive::Include);
    ASSERT_EQ(parts.size(), 24);
    std::vector<Color> tints;
    for (const Ref<Renderer>& part : parts) tints.push_back(part->GetPropertyBlock().GetColor("_Tint"));
    // Relies on the two parts of a car being neighbours in the list: 0 and 1 are one car, 2 and 3
    // another.
    for (std::size_t i = 0; i < tints.size(); i += 2) EXPECT_EQ(tints[i], tints[i + 1]);
    const Color red{1, 0, 0};
    const Color blue{0, 0, 1};
    EXPECT_THAT(tints, testing::Each(testing::AnyOf(red, blue)));
    // Giving all cars the same colour would pass the checks above, but not this one.
    EXPECT_THAT(tints, IsSupersetOf({red, blue}));
}

}  // namespace
}  // namespace com::brantov::vorlune
