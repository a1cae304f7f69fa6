/*
 * Covers trigger zones, points that take a particular item, and the exit that ends the level. A
 * trigger answers the player's coming and going with effects and hooks, and a point can be bound
 * to it so that being inside decides instead of the distance. Handing over an item takes both the
 * inventory, which lets go of it, and the point, which then decides where it ends up.
 */
#include "engine/physics/Collider.h"
#include "game/world/WorldTest.h"
#include "game/world/interaction/LevelExit.h"
#include "game/world/interaction/LevelTrigger.h"

namespace com::brantov::vorlune {
namespace {

using PointOfInterestTest = WorldTest;

TEST_F(PointOfInterestTest, ATriggerFollowsThePlayerAloneAndGatesAPoint) {
    BeginLevel(R"(
- {name: Lamp, active: false}
- {name: Crate, at: [8, 1, 0], BoxCollider: {size: 0.2}}
- name: Porch
  at: [5, 1, 0]
  BoxCollider: {size: 2, isTrigger: true}
  LevelTrigger:
    onEnter: {actionEffect: Activate, gameObject: Lamp}
    onLeave: {actionEffect: Deactivate, gameObject: Lamp}
- {name: Bell, at: [0, 9, 0], BoxCollider: {}, PointOfInterest: {requiredInside: Porch, interactionDistance: 0}}
- {name: Sign, at: [0, 9, 0], BoxCollider: {}, PointOfInterest: {}}
)");
    const auto& bell = Get<PointOfInterest>("Bell");
    // A distance of 0 could not be too far, so the refusal comes from the player standing outside
    // Porch.
    EXPECT_FALSE(bell.IsInRange(0));
    // Sign sets no interactionDistance and so shows the default: 5 is still in range, 5.1 is not.
    EXPECT_TRUE(Get<PointOfInterest>("Sign").IsInRange(5));
    EXPECT_FALSE(Get<PointOfInterest>("Sign").IsInRange(5.1f));

    PlacePlayer({5, 0, 0});
    // Porch spans x from 4 to 6, so the crate goes in at 5.8 and out at 8. If its leaving counted,
    // the lamp would go dark with the player still inside.
    for (const float x : {5.8f, 8.0f}) {
        Object("Crate").GetTransform().SetPosition({x, 1, 0});
        Run(0.1f);
    }
    // Inside Porch the distance no longer matters, even with an interactionDistance of 0.
    EXPECT_TRUE(bell.IsInRange(1000));
    EXPECT_TRUE(IsActive("Lamp"));

    PlacePlayer({0, 0, 0});
    EXPECT_FALSE(IsActive("Lamp"));
    EXPECT_THAT(TakeHooks(), ElementsAre("Entered Porch", "Leave Porch"));
}

TEST_F(PointOfInterestTest, AHandedOverItemLiesOnTheSpotOrIsPutAway) {
    BeginLevel(R"(
- {name: Cup, BoxCollider: {}, Item: {}}
- {name: Coin, BoxCollider: {}, Item: {}}
- {name: Slot, at: [0, 9, 0], BoxCollider: {}, PointOfInterest: {awaitsItem: Coin}}
- name: Tray
  at: [3, 1, 0]
  BoxCollider: {}
  PointOfInterest: {awaitsItem: Cup, itemSpot: Saucer}
  children: [{name: Saucer, at: [0, 0.5, 0]}]
)");
    // Keeps the order of a real handover: CanDrop is asked with the item in hand, the inventory
    // lets go, and only then does the point take it. The false matters, since true would already
    // send the item to the deposit and hide what Drop does.
    const auto handOver = [&](std::string_view itemName, std::string_view point) {
        const Ref<Item> item = PickUp(itemName);
        EXPECT_TRUE(Get<PointOfInterest>(point).CanDrop(*item));
        Await(GetInventory().RemoveActiveItem(false));
        Get<PointOfInterest>(point).Drop(*item);
    };
    EXPECT_FALSE(Get<PointOfInterest>("Tray").CanDrop(Get<Item>("Coin")));

    handOver("Cup", "Tray");
    EXPECT_TRUE(IsActive("Cup"));
    // Tray at (3, 1, 0) plus Saucer at (0, 0.5, 0) gives (3, 1.5, 0).
    EXPECT_TRUE(IsNear(Get<Item>("Cup").PositionWS(), {3, 1.5f, 0}));
    EXPECT_FALSE(Get<Collider>("Cup").Enabled());

    handOver("Coin", "Slot");
    // Slot has no itemSpot, so the coin is put away instead of lying in view.
    EXPECT_TRUE(IsInDeposit("Coin"));
    EXPECT_THAT(TakeHooks(), Contains("DropAtPOI Slot Coin"));
}

TEST_F(PointOfInterestTest, TheExitOpensWhenTheLevelIsDoneAndEndsTheMission) {
    BeginLevel("- {name: Cab, at: [0, 9, 0], BoxCollider: {}, LevelExit: {}}");
    Mission::SetIndex(0);
    auto& exit = Get<LevelExit>("Cab");
    EXPECT_FALSE(exit.IsEnabled());
    // The call is static and names no exit, yet has to reach the one already in the scene.
    LevelExit::FlagLevelAsDone();
    EXPECT_TRUE(exit.IsEnabled());
    EXPECT_TRUE(exit.ShouldShowHint());

    // The clock must be running here, or the check after Interact would pass without the exit
    // having stopped it.
    ASSERT_TRUE(GetPlayer().TrackTime());
    exit.Interact();
    EXPECT_FALSE(exit.ShouldShowHint());
    EXPECT_FALSE(GetPlayer().TrackTime());
    EXPECT_TRUE(Mission::IsBusy());
}

}  // namespace
}  // namespace com::brantov::vorlune
