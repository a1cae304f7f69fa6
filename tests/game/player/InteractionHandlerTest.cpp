/*
 * Plays through what the player can do with his hands: aim at things, work on them, and take,
 * swap, combine, use and drop items. Levels are put together from short YAML rows, input goes
 * through the same actions a player would press, and results are read from the HUD, the log and
 * the item in hand. Changes of item take time, so AwaitHands has to run before the hands are
 * checked.
 */
#include "game/player/InteractionHandler.h"

#include "engine/ui/Image.h"
#include "game/support/RigTest.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune {
namespace {

class PlayerHands : public RigTest {
protected:
    /// An item on the floor before the player, `x` metres to his right.
    static std::string ItemAt(std::string_view name, float x, std::string_view fields = "",
                              std::string_view type = "Item") {
        // Doubled braces come out as single ones, and `fields` lands inside the component's own
        // braces. The 0.1 box at height 0.05 rests exactly on the floor.
        return fmt::format(
            "- {{name: {}, at: [{}, 0.05, 1], layer: Interaction, BoxCollider: {{size: 0.1}}, "
            "{}: {{animatorItem: 1, {}}}}}\n",
            name, x, type, fields);
    }

    /// A second's work at eye level.
    static std::string Valve(std::string_view fields = "", float distance = 1.2f) {
        // At 1.66 it is straight ahead of the player without aiming. The default 1.2 metres are
        // within reach; a test passes 1.8 to be beyond it.
        return fmt::format(
            "- {{name: Valve, at: [0, 1.66, {}], layer: Interactive, BoxCollider: {{size: 0.2}}, "
            "Interaction: {{action: Action.Open, {}}}}}\n",
            distance, fields);
    }

    // An empty string stands for empty hands, so the tests can compare names without checking for
    // null.
    std::string Held() {
        const Ref<Item> held = GetPlayer().ActiveItem();
        return held ? held->Name() : "";
    }

    // Opening the inventory pauses the game, and choosing a slot closes it and lets time run on.
    // Only then can the hands finish the change.
    void Choose(std::string_view slot) {
        Tap(Action::Inventory);
        EXPECT_TRUE(GetPlayer().IsInventoryOpen() && Player::IsPaused());
        TapWidget(slot);
        EXPECT_FALSE(GetPlayer().IsInventoryOpen() || Player::IsPaused());
        AwaitHands();
    }

    float Progress() { return Get<Interaction>("Valve").Progress(); }
    int Finished() { return CountLog("Finished interaction Valve"); }
};

// An object in the line of sight hides the valve, unless it is an interaction that is switched
// off, which is looked through. Both obstacles stand at 0.8 metres, in front of the valve at 1.2.
TEST_F(PlayerHands, OffersWhatIsInSightAndWithinReach) {
    const struct {
        const char* what;
        std::string level;
        bool isTarget;
        bool isOffered;
    } cases[] = {
        {"near", Valve(), true, true},
        {"behind a pane", Valve() + "- {name: Pane, at: [0, 1.66, 0.8], BoxCollider: {size: 0.1}}", false, false},
        {"behind a disabled object",
         Valve() + "- {name: Off, at: [0, 1.66, 0.8], BoxCollider: {size: 0.1}, Interaction: {enabled: false}}", true,
         true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Restart();
        Begin(row.level);
        EXPECT_EQ(IsShown("CrossHairOnTarget"), row.isTarget);
        EXPECT_EQ(IsShown("CrossHairIdle"), !row.isTarget);
        EXPECT_EQ(IsShown("InteractHint"), row.isOffered);
        EXPECT_EQ(TextOf("ActionText"), row.isOffered ? "Open" : "");
    }
}

// A target that can't be used still counts as a target: the cross-hair reacts and a reason
// appears, but no button hint.
TEST_F(PlayerHands, SaysWhyATargetOffersNothing) {
    const std::string farCrate =
        "- {name: Crate, at: [0, 0.05, 4], layer: Interaction, BoxCollider: {size: 0.2}, Item: {}}\n";
    // The point sets its own range of 1.5 metres and stands 3 metres away, so it is refused for
    // its own limit.
    const std::string rack =
        "- {name: Rack, at: [0, 1.66, 3], layer: Interaction, BoxCollider: {size: 0.5},"
        " PointOfInterest: {action: Action.Examine, interactionDistance: 1.5}}\n";
    const struct {
        const char* what;
        std::string level;
        std::vector<std::string> taken;  // the last one stays in his hands
        const char* target;
        const char* action;
        const char* refusal;
    } cases[] = {
        {"an interaction beyond reach", Valve("", 1.8f), {}, "Valve", "Open", "Too far away: step closer"},
        {"an item beyond reach", farCrate, {}, "Crate", "Pick up", "Too far away: step closer"},
        {"a point beyond its range", rack, {}, "Rack", "Examine", "Too far away: step closer"},
        {"a second heavy load",
         ItemAt("Fan", -0.4f, "isHeavy: true") + ItemAt("Pump", 0.4f, "isHeavy: true"),
         {"Fan"},
         "Pump",
         "",
         "You need your hands free for this"},
        {"a part that fits elsewhere",
         ItemAt("Nozzle", -0.4f, "targetItem: Hose, itemToActivate: Lamp", "CombineItem") + ItemAt("Lamp", 0.4f) +
             ItemAt("Hose", 4),
         {"Nozzle"},
         "Lamp",
         "",
         "You need your hands free for this"},
        {"an item that stays put",
         ItemAt("Statue", 0, "disablePickup: true"),
         {},
         "Statue",
         "",
         "You can't pick that up"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Restart();
        Begin(row.level);
        for (const std::string& item : row.taken) Take(item);
        LookAt(row.target);
        EXPECT_TRUE(IsShown("CrossHairOnTarget"));
        EXPECT_EQ(TextOf("ActionText"), row.action);
        EXPECT_EQ(TextOf("RefusalText"), row.refusal);
        EXPECT_FALSE(IsShown("InteractHint") || IsShown("PickupHint"));

        // Both buttons are tried in spite of the refusal, and the hands must hold the same as
        // before.
        Tap(Action::Interact);
        Tap(Action::Pickup);
        AwaitHands();
        EXPECT_EQ(Held(), row.taken.empty() ? "" : row.taken.back());
    }
}

TEST_F(PlayerHands, ATimedInteractionRunsWhileTheButtonIsHeld) {
    Begin(Valve("interactionSetup: {duration: 1, staminaCost: 10}"));
    Press(Action::Interact);
    // Walking is attempted during the work and must not move him. Half of the one second has
    // passed by then, plus a few frames, hence 0.53 on the ring.
    Walk({1, 0}, 0.5f, true);
    EXPECT_NEAR(Get<Image>("ProgressRing").Fill(), 0.53f, 0.05f);
    EXPECT_EQ(GetPlayer().Position().x, 0);
    Release(Action::Interact);
    Run(1);
    EXPECT_EQ(CountLog("Interrupt interaction Valve"), 1);
    EXPECT_EQ(Get<Image>("ProgressRing").Fill(), 0);
    EXPECT_EQ(Finished(), 0);

    // Finishes a one-second job in 0.6 seconds, because the interrupted part is kept although the
    // ring went back to 0: 0.53 and 0.6 make 1.13.
    Hold(Action::Interact, 0.6f);
    EXPECT_EQ(Finished(), 1);
    // A staminaCost of 10 takes a tenth of the full stamina, once, for both attempts together.
    EXPECT_NEAR(GetPlayer().Stamina(), 0.9f, 0.01f);
}

// The valve names its item in the refusal, pulls him to Spot with its yaw of -5, and takes the
// spanner away when the work is done. The spanner's name reads "Close" because of its locaKey.
TEST_F(PlayerHands, AnInteractionAlignsHimAndUsesUpItsItem) {
    Begin(ItemAt("Spanner", 0, "locaKey: Action.Close") + "- {name: Spot, at: [0.1, 0, 0.4], rotate: [10, -5, 0]}\n" +
          Valve("alignTo: Spot, interactionSetup: {itemName: Spanner, removeItem: true}"));
    EXPECT_EQ(TextOf("RefusalText"), "You need: Close");
    EXPECT_FALSE(IsShown("InteractHint"));

    Take("Spanner");
    LookAt("Valve");
    EXPECT_EQ(TextOf("RefusalText"), "");
    Hold(Action::Interact, 2);
    AwaitHands();
    EXPECT_TRUE(IsNear(GetPlayer().Position(), {0.1f, 0, 0.4f}, 0.05f));
    EXPECT_NEAR(GetPlayer().Heading(), -5, 0.1f);
    EXPECT_EQ(Finished(), 1);
    EXPECT_EQ(Held(), "");
}

// The blow falls before the first frame, shortly after the start, and in the middle of the work.
// Each time the handler and the item must be free again.
TEST_F(PlayerHands, ABlowAtAnyMomentLeavesHimAbleToBeginAgain) {
    for (const int frames : {0, 5, 30}) {
        SCOPED_TRACE(frames);
        Restart();
        Begin(ItemAt("Wrench", 0) + Valve("interactionSetup: {itemName: Wrench}"));
        Take("Wrench");
        LookAt("Valve");
        Press(Action::Interact);
        Step(frames);
        GetPlayer().ApplyEffect(DamageEffect::Smoke, true, Vec3(0));
        // The button is still down, and two seconds would be enough to finish. Progress below a
        // half shows that the work does not resume by itself.
        Run(2);
        EXPECT_LT(Progress(), 0.5f);
        EXPECT_FALSE(GetPlayer().GetInteractionHandler().IsBusy() || GetPlayer().ActiveItem()->InUse());

        // A new attempt needs a fresh press, so the button is let go first. The count of one also
        // proves that nothing was finished during the blow.
        Release(Action::Interact);
        Hold(Action::Interact, 1.5f);
        EXPECT_EQ(TakeLog("Finished interaction Valve"), 1);
    }
}

TEST_F(PlayerHands, PicksUpSwapsAndDrops) {
    Begin(ItemAt("Axe", -0.4f) + ItemAt("Lamp", 0.4f));
    Take("Axe");
    // Taking a second item puts the first one away; the axe is later found in Slot0.
    Take("Lamp");
    EXPECT_EQ(Held(), "Lamp");
    Choose("SlotNone");
    EXPECT_EQ(Held(), "");
    Choose("Slot0");
    EXPECT_EQ(Held(), "Axe");

    // Two metres ahead is too far to put something down, so no ghost is shown. At 0.8 metres it
    // appears, and that is where the axe ends up.
    LookAt({0, 0, 2});
    EXPECT_FALSE(Object("DropGhost").IsActive());
    LookAt({0, 0, 0.8f});
    EXPECT_TRUE(Object("DropGhost").IsActive());
    // A zone with a text refuses the drop and gives a reason; the empty string further down lifts
    // the ban.
    GetPlayer().SetNoDropZone("Action.DropDangerZone");
    Tap(Action::Pickup);
    AwaitHands();
    EXPECT_NE(TextOf("RefusalText"), "");
    EXPECT_EQ(Held(), "Axe");

    GetPlayer().SetNoDropZone("");
    Tap(Action::Pickup);
    AwaitHands();
    EXPECT_EQ(Held(), "");
    EXPECT_TRUE(IsNear(Object("Axe").GetTransform().Position(), {0, 0, 0.8f}, 0.05f));
}

TEST_F(PlayerHands, SaysWhenHeCanCarryNoMore) {
    std::string level;
    // Five tools from x = -0.6 to 0.6. Four can be carried; the fifth is refused and the fourth
    // stays in hand.
    for (int i = 0; i < 5; ++i) level += ItemAt(fmt::format("Tool{}", i), 0.3f * static_cast<float>(i - 2));
    Begin(level + ItemAt("Fan", 1, "isHeavy: true"));
    for (int i = 0; i < 4; ++i) Take(fmt::format("Tool{}", i));
    LookAt("Tool4");
    Tap(Action::Pickup);
    EXPECT_EQ(TextOf("RefusalText"), "You can't carry any more");
    EXPECT_EQ(Held(), "Tool3");

    // A heavy item can still be taken when the four places are full, but it blocks the inventory
    // for as long as it is carried.
    Take("Fan");
    Tap(Action::Inventory);
    EXPECT_FALSE(GetPlayer().IsInventoryOpen());
    EXPECT_TRUE(IsShown("HeavyLoad"));
}

TEST_F(PlayerHands, CombinesTwoItemsAndHandsOverTheResult) {
    // Line lies 50 metres to the side, away from both parts, until the combination yields it. The
    // rack waits for Line alone, and its itemSpot "." is the rack itself, which is why the item
    // ends up at exactly that position.
    Begin(ItemAt("Nozzle", -0.4f, "targetItem: Hose, itemToActivate: Line", "CombineItem") + ItemAt("Hose", 0.4f) +
          ItemAt("Line", 50, "locaKey: Action.Close") +
          "- {name: Rack, at: [0, 1.66, 3], layer: Interaction, BoxCollider: {size: 0.5},"
          " PointOfInterest: {awaitsItem: Line, itemSpot: .}}");
    Take("Nozzle");
    LookAt("Hose");
    Tap(Action::Interact);
    AwaitHands();
    Take("Line");

    LookAt("Rack");
    EXPECT_EQ(TextOf("ActionText"), "Place: Close");
    Tap(Action::Interact);
    AwaitHands();
    EXPECT_EQ(Held(), "");
    EXPECT_TRUE(IsNear(Object("Line").GetTransform().Position(), {0, 1.66f, 3}));
}

TEST_F(PlayerHands, UsesAnItemOnTheMoveAndCannotDropItMeanwhile) {
    Begin(ItemAt("Nozzle", 0,
                 "canUseAnytime: true, staminaLoss: 5, mobilePrimaryActionButton: icons/pad/jet.svg, "
                 "mobileSecondaryActionButton: icons/pad/spray.svg"));
    Take("Nozzle");
    const Item& nozzle = Get<Item>("Nozzle");
    // The two buttons select use modes 0 and 1. Pickup is pressed in the middle of each, where it
    // must neither end the use nor drop the nozzle.
    for (const Action action : {Action::UseItem, Action::UseItemAlt}) {
        Press(action);
        Walk({0, 1}, 1);
        Tap(Action::Pickup);
        EXPECT_TRUE(nozzle.InUse());
        EXPECT_EQ(nozzle.UseMode(), action == Action::UseItem ? 0 : 1);
        Release(action);
        AwaitHands();
        EXPECT_FALSE(nozzle.InUse());
    }
    EXPECT_EQ(Held(), "Nozzle");
    EXPECT_GT(GetPlayer().Position().z, 5);
    // A staminaLoss of 5 costs about 0.05 for each second of use, so two rounds of roughly a
    // second leave a little over 0.9.
    EXPECT_NEAR(GetPlayer().Stamina(), 0.91f, 0.02f);
}

}  // namespace
}  // namespace com::brantov::vorlune
