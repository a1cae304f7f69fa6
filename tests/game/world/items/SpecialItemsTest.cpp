/*
 * Plays through items with a behaviour of their own: a curtain and a fan that are attached to a
 * place, a jar that is combined with another item, animals that walk a path, and a zone that
 * forbids dropping. An attached item involves three parties, the item, its place and the
 * inventory, so those tests check all of them after setting it up and again after taking it away.
 * The animals depend on time and on their path, which must be set before movement is enabled.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/world/WorldTest.h"
#include "game/world/interaction/Door.h"
#include "game/world/items/CombineItem.h"
#include "game/world/items/MovingItem.h"
#include "game/world/items/SmokeScreenPlace.h"
#include "game/world/items/VentingArea.h"

namespace com::brantov::vorlune {
namespace {

using SpecialItemsTest = WorldTest;

TEST_F(SpecialItemsTest, ACurtainHangsOnThePlayersSideAndCoversTheDoor) {
    BeginLevel(R"(
- {name: Door, at: [0, 9, 0], BoxCollider: {}, Door: {}}
- name: Curtain
  BoxCollider: {}
  AttachableItem: {externalModel: Bag, attachedModel: Cloth, modifyCollider: ., colliderCenterOffset: [0, -1, 0]}
  children: [{name: Bag}, {name: Cloth, active: false}]
- name: Lintel
  at: [0, 4, 3]
  BoxCollider: {}
  SmokeScreenPlace: {door: Door, attachTargets: [North, South], interactionSetup: {itemName: Curtain}}
  children: [{name: North}, {name: South, rotate: 180}]
)");
    // Only the heading differs between the passes, so it alone picks the side. At heading 0 that
    // is South, the target turned by 180 to face the player.
    for (const auto& [heading, side] : {std::pair{0.0f, "South"}, {180.0f, "North"}}) {
        GetPlayer().Place(Vec3(0), heading);
        // In the second pass this takes the curtain down from the lintel, which has to uncover the
        // door, hide the cloth and undo the shift of the collider.
        const Ref<Item> curtain = PickUp("Curtain");
        EXPECT_FALSE(Get<Door>("Door").IsCovered() || IsActive("Cloth"));
        EXPECT_EQ(Get<Collider>("Curtain").Center(), Vec3(0));

        Complete("Lintel", curtain);
        EXPECT_EQ(curtain->GetTransform().Parent()->Name(), side);
        EXPECT_TRUE(Get<Door>("Door").IsCovered() && IsActive("Cloth"));
        EXPECT_FALSE(IsActive("Bag") || GetInventory().ActiveItem());
        // colliderCenterOffset applies only while the curtain hangs: (0, 0, 0) plus (0, -1, 0).
        EXPECT_EQ(Get<Collider>("Curtain").Center(), Vec3(0, -1, 0));
    }
    SmokeScreenPlace::DisableAll();
    EXPECT_FALSE(Get<SmokeScreenPlace>("Lintel").IsEnabled());
}

TEST_F(SpecialItemsTest, AFanVentilatesItsRoomUntilItIsTakenAway) {
    BeginLevel(R"(
- {name: Hall, at: [0, 9, 0], BoxCollider: {isTrigger: true}, SmokeRoom: {}}
- name: Belueftungsgeraet
  BoxCollider: {}
  Animation: {clips: {spin: {length: 1, loop: true}}}
  AttachableItem: {isHeavy: true}
- name: Doorstep
  at: [0, 0, 3]
  BoxCollider: {}
  VentingArea: {smokeRoom: Hall, itemAnimToPlay: spin, interactionSetup: {itemName: Belueftungsgeraet}}
)");
    const auto& doorstep = Get<VentingArea>("Doorstep");
    const auto& rotor = Get<Animation>("Belueftungsgeraet");
    Complete("Doorstep", PickUp("Belueftungsgeraet"));
    // The place names the clip, spin, but it plays on the item's own Animation.
    EXPECT_TRUE(doorstep.IsRunning() && rotor.IsPlaying());
    // Doorstep has no attachTarget, so the fan stands at the position of the place itself.
    EXPECT_TRUE(IsNear(rotor.GetTransform().Position(), {0, 0, 3}));
    EXPECT_FALSE(GetInventory().IsHeavy());

    // Picking the fan up is enough to stop both the venting and the rotor; the doorstep is not
    // told separately.
    PickUp("Belueftungsgeraet");
    EXPECT_FALSE(doorstep.IsRunning() || rotor.IsPlaying());
}

TEST_F(SpecialItemsTest, TheHandsAreFreeAgainAfterSettingAnItemUpByTouch) {
    BeginLevel(R"(
- {name: Blower, at: [-0.6, 1.4, 1], layer: Interaction, BoxCollider: {size: 0.3}, AttachableItem: {animatorItem: 1}}
- name: Doorstep
  at: [0.6, 1.4, 1]
  layer: Interaction
  BoxCollider: {size: 0.3}
  VentingArea: {attachTarget: Stand, interactionSetup: {itemName: Blower}}
  children: [{name: Stand, at: [0, -0.6, 0]}]
)");
    // The second round takes the blower off its stand, so any use left over from the first would
    // show here.
    for (int round = 0; round < 2; ++round) {
        Take("Blower");
        LookAt("Doorstep");
        Hold(Action::Interact, 2);
        // Holding the key brings in the movement of the hands, which must be over before the
        // checks.
        AwaitHands();
        EXPECT_FALSE(GetInventory().ActiveItem() || Get<Item>("Blower").InUse());
        // Doorstep at (0.6, 1.4, 1) plus Stand at (0, -0.6, 0) gives (0.6, 0.8, 1).
        EXPECT_TRUE(IsNear(Get<Item>("Blower").PositionWS(), {0.6f, 0.8f, 1}));
    }
}

TEST_F(SpecialItemsTest, ACombinationLeavesItsResultWhereTheTargetLay) {
    BeginLevel(R"(
- {name: Jar, BoxCollider: {}, CombineItem: {targetItem: Spider, itemToActivate: FullJar}}
- {name: Shelf, at: [0, 1, 3], children: [{name: Spider, at: [1, 0, 0], BoxCollider: {}, Item: {}}]}
- {name: Store, active: false, children: [{name: FullJar, BoxCollider: {}, Item: {}}]}
)");
    auto& jar = Get<CombineItem>("Jar");
    EXPECT_TRUE(jar.CanCombine(Get<Item>("Spider")));
    EXPECT_FALSE(jar.CanCombine(Get<Item>("FullJar")));

    PickUp("Jar");
    Await(jar.Combine(GetInventory(), Get<Item>("Spider")));
    EXPECT_TRUE(IsInDeposit("Jar") && IsInDeposit("Spider"));
    EXPECT_FALSE(GetInventory().ActiveItem());
    // FullJar began under the inactive Store, so activating the item alone would not be enough to
    // make it usable.
    EXPECT_TRUE(Get<Item>("FullJar").IsEnabled());
    // The spider lay at Shelf (0, 1, 3) plus (1, 0, 0), and the result takes over that place
    // although both ingredients are gone.
    EXPECT_TRUE(IsNear(Get<Item>("FullJar").PositionWS(), {1, 1, 3}));
    EXPECT_EQ(TakeHooks().back(), "Combined FullJar");
}

TEST_F(SpecialItemsTest, AnAnimalCanBeCaughtOnlyWhileItRests) {
    BeginLevel(R"(
- name: Trail
  at: [0, 0, 3]
  rotate: 90
  MotionPath: {}
  children: [{name: A}, {name: B, at: [0, 0, 2]}, {name: C, at: [0, 0, 4]}]
- name: Cat
  BoxCollider: {isTrigger: true}
  MovingItem: {speed: 2, minPauseTime: 0.5, maxPauseTime: 0.5}
  children: [{name: Fur, Animator: {}}]
)");
    auto& cat = Get<MovingItem>("Cat");
    const auto& fur = Get<Animator>("Fur");
    cat.SetPath(MotionPath::Instances().Find("Trail"));
    Run(2);
    // A path alone does not set the cat going; without movement enabled, 2 s pass and no node is
    // reached.
    EXPECT_THAT(TakeHooks(), IsEmpty());

    cat.SetEnableMovement(true);
    Run(1.5f);
    EXPECT_FALSE(cat.CanPickup());
    // The trail is turned by 90 degrees, so its local z axis, along which the nodes lie, points to
    // the world's right.
    EXPECT_TRUE(IsNear(cat.GetTransform().Forward(), RIGHT));
    Player::SetPause(true);
    Step(2);
    Player::SetPause(false);
    // Paused frames must not make the animator take the walking cat for a standing one; MoveSpeed
    // is still its speed of 2.
    EXPECT_NEAR(fur.GetFloat("MoveSpeed"), 2, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return cat.CanPickup(); }));
    // B at local (0, 0, 2) is turned to (2, 0, 0) and moved by the trail's (0, 0, 3).
    EXPECT_TRUE(IsNear(cat.PositionWS(), {2, 0, 3}, 0.05f));
    EXPECT_THAT(TakeHooks(), ElementsAre("Node Cat Trail 0", "Node Cat Trail 1"));
    PickUp("Cat");
    // Far longer than the pause of 0.5 s: a cat still following its path would have left the hand
    // by now.
    Run(3);
    EXPECT_EQ(cat.GetTransform().LocalPosition(), Vec3(0));
}

TEST_F(SpecialItemsTest, AnAnimalStaysCatchableWhereItsPathEnds) {
    BeginLevel(R"(
- name: Trail
  MotionPath: {}
  children: [{name: A}, {name: B, at: [0, 0, 2]}]
- {name: Spider, BoxCollider: {isTrigger: true}, MovingItem: {speed: 2, minPauseTime: 0.5, maxPauseTime: 0.5}}
)");
    auto& spider = Get<MovingItem>("Spider");
    spider.SetPath(MotionPath::Instances().Find("Trail"));
    spider.SetEnableMovement(true);
    // The only stretch is 2 long and takes 1 s at speed 2, so 6 s go well beyond the last pause.
    // The spider has to stay at the end and remain catchable.
    Run(6);
    EXPECT_TRUE(IsNear(spider.PositionWS(), {0, 0, 2}, 0.05f));
    EXPECT_TRUE(spider.CanPickup());
    PickUp("Spider");
}

TEST_F(SpecialItemsTest, NothingMayBePutDownInABlockedZone) {
    BeginLevel("- {name: Embers, at: [5, 1, 0], BoxCollider: {size: 2, isTrigger: true}, DropBlocker: {}}");
    PlacePlayer({5, 0, 0});
    // The result is the key of the reason, and an empty string means that dropping is allowed. The
    // zone spans x from 4 to 6, so the player stands in it at 5.
    EXPECT_EQ(GetInventory().NoDropZone(), "Action.DropDangerZone");
    PlacePlayer({0, 0, 0});
    EXPECT_EQ(GetInventory().NoDropZone(), "");
}

}  // namespace
}  // namespace com::brantov::vorlune
