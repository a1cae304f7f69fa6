/*
 * Applies lists of action effects and checks what they do to their targets. Some lists belong to
 * level objects and run when an interaction completes, a point is examined or an item is picked
 * up; others go straight to ActionEffectDescription::Apply with an empty source. Entries run one
 * after the other, so their order matters as much as their kind.
 */
#include "engine/animation/Animation.h"
#include "game/mission/Failures.h"
#include "game/world/WorldTest.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/PointOfInterest.h"

namespace com::brantov::vorlune {
namespace {

using ActionEffectTest = WorldTest;

TEST_F(ActionEffectTest, EntriesRunInOrderAndSeeWhatEarlierOnesDid) {
    BeginLevel(R"(
- {name: Hatch, active: false, BoxCollider: {}, Door: {}}
- {name: Note, BoxCollider: {}, PointOfInterest: {}}
- {name: Cup, BoxCollider: {}, Item: {}}
- {name: Fuse, BoxCollider: {enabled: false}, Item: {disablePickup: true}}
- name: Button
  BoxCollider: {}
  Interaction:
    actionEffectDescriptions:
      - {actionEffect: ColliderOff, gameObject: Hatch}
      - {actionEffect: Activate, gameObject: Hatch}
      - {actionEffect: Trigger, gameObject: Hatch}
      - {actionEffect: Trigger_POI, gameObject: Note}
      - {actionEffect: Deactivate, gameObject: Note}
      - {actionEffect: DisablePickUp, gameObject: Cup}
      - {actionEffect: EnablePickUp, gameObject: Fuse}
      - {actionEffect: NPCGoto, gameObject: Fuse}
)");
    // The hatch loses its collider while it is still inactive, then becomes active and opens when
    // triggered, although it stays disabled for the player. The note has to be examined before the
    // entry that hides it.
    Complete("Button");
    // Other hooks may be heard as well, so the list isn't compared as a whole.
    EXPECT_THAT(TakeHooks(), IsSupersetOf({"DoorChanged Hatch", "Examined Note"}));
    EXPECT_TRUE(Get<Door>("Hatch").IsOpen());
    EXPECT_FALSE(Get<Door>("Hatch").IsEnabled());
    EXPECT_FALSE(IsActive("Note"));
    EXPECT_FALSE(Get<Item>("Cup").CanPickup());
    // The one entry has to be enough, although the level switches off the fuse's collider as well
    // as its pickup.
    EXPECT_TRUE(Get<Item>("Fuse").CanPickup());
}

TEST_F(ActionEffectTest, PlaysAndStopsClipsAndSounds) {
    Load(R"(
- name: Fan
  AudioSource: {}
  Animation: {clips: {idle: {length: 5}, spin: {tracks: {.: {at: {0: 0, 1: 1}}}}}}
)");
    // The level gives the source no clip, so it needs one that outlasts the run below.
    const AudioSource& hum = GiveSound("Fan");
    const Ref<SceneObject> fan = Object("Fan");
    ActionEffectDescription::Apply({}, {{ActionEffect::PlayAnimation, fan, "spin"}, {ActionEffect::PlaySound, fan}});
    Run(0.5f);
    // The entry's string picks spin out of the two clips. It lifts the fan by 1 in a second, while
    // idle has no tracks and would leave it at 0.
    EXPECT_GT(fan->GetTransform().Position().y, 0.2f);
    EXPECT_TRUE(hum.IsPlaying());
    ActionEffectDescription::Apply({}, {{ActionEffect::StopAnimation, fan}});
    EXPECT_FALSE(Get<Animation>("Fan").IsPlaying());
}

TEST_F(ActionEffectTest, ATargetWithoutTheComponentIsSkippedWithAWarning) {
    Load("- {name: Bare}");
    const Ref<SceneObject> bare = Object("Bare");
    using enum ActionEffect;
    // Each entry but the last lacks something: a component, or for Trigger_POI even the target.
    // Deactivate comes last to show that the list goes on past them.
    ActionEffectDescription::Apply({}, {{ColliderOn, bare},
                                        {Trigger, bare},
                                        {PlayAnimation, bare},
                                        {PlaySound, bare},
                                        {Trigger_POI},
                                        {DisablePickUp, bare},
                                        {Deactivate, bare}});
    EXPECT_EQ(CountLog("ColliderOn is set, but Bare is missing an InteractiveObject component"), 1);
    // The ColliderOn message that was just checked is one of these five.
    EXPECT_EQ(TakeLog(" is missing an "), 5);
    EXPECT_FALSE(bare->IsActive());
}

TEST_F(ActionEffectTest, NoPointCanBeExaminedWhileTheDialogOfOneRuns) {
    BeginLevel(R"(
- {name: Sign, at: [0, 9, 0], BoxCollider: {}, PointOfInterest: {}}
- name: Window
  at: [0, 9, 0]
  BoxCollider: {}
  PointOfInterest: {actionEffectDescriptions: {actionEffect: PlayDialog, sValue: TooHeavy}}
)");
    const auto& sign = Get<PointOfInterest>("Sign");
    // Examining the window starts its dialog, and that alone has to disable the sign, which is a
    // different object.
    Get<PointOfInterest>("Window").Interact();
    Step(2);
    EXPECT_FALSE(sign.IsEnabled());
    // Nothing here ends the dialog, so the sign has to become available again by itself.
    EXPECT_TRUE(RunUntil([&] { return sign.IsEnabled(); }));
}

TEST_F(ActionEffectTest, AShockNeedsNoSource) {
    BeginLevel("[]");
    ActionEffectDescription::Apply({}, {{ActionEffect::Shock}});
    Run(1);
    EXPECT_EQ((*Failures::Instance())[Failures::Type::Shocked], 1);
    // A direction worked out from a missing source could turn into NaN. That would carry through
    // the sum of squares and fail this check, whichever coordinate it came from.
    EXPECT_TRUE(std::isfinite(SqrLength(GetPlayer().Position())));
}

TEST_F(ActionEffectTest, APickupListThatClearsItselfRunsToItsEndOnce) {
    BeginLevel(R"(
- {name: Lamp, active: false}
- name: Cup
  BoxCollider: {}
  Item:
    onPickup: [{actionEffect: ClearOnPickUpActionEffects, gameObject: .}, {actionEffect: Activate, gameObject: Lamp}]
)");
    // The first entry clears the very list that is running, yet the second still has to switch the
    // lamp on.
    PickUp("Cup");
    EXPECT_TRUE(IsActive("Lamp"));
    // With the lamp off again, the second pickup shows whether any entry is left. The drop is
    // awaited so that it is over before the cup is taken again.
    Object("Lamp").SetActive(false);
    Await(GetInventory().DropActiveItem(Vec3(0), NO_ROTATION));
    PickUp("Cup");
    EXPECT_FALSE(IsActive("Lamp"));
}

}  // namespace
}  // namespace com::brantov::vorlune
