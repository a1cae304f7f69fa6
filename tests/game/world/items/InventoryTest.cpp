/*
 * Follows items between the world, the four slots, the hands and the deposit, and checks the
 * wheel, the use of a tool and an item's sound along the way. Changes of the held item are
 * routines that take simulated time: a test either awaits them or starts them itself to look at
 * the state in between. Slots count from 0 and fill in the order of the pickups, so the sequence
 * of PickUp calls decides which index a later SelectItem or wheel choice means.
 */
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/shell/GameConfig.h"
#include "game/ui/hud/WheelMenu.h"
#include "game/world/WorldTest.h"

namespace com::brantov::vorlune {
namespace {

using enum InteractionQueryResult;

class InventoryTest : public WorldTest {
protected:
    // Runs anew for each test, so the shelf is full and the inventory empty at its start. A to E
    // are light, Fan and Pump heavy, and only the saw has separate models for lying about and for
    // being held.
    InventoryTest() {
        BeginLevel(R"(
- name: Shelf
  at: [0, 9, 0]
  children:
    - {BoxCollider: {}, Item: {}, copies: [{name: A}, {name: B}, {name: C}, {name: D}, {name: E}]}
    - {BoxCollider: {}, Item: {isHeavy: true}, copies: [{name: Fan}, {name: Pump}]}
    - name: Saw
      BoxCollider: {}
      AudioSource: {}
      Animator: {}
      Item: {externalModel: SawLying, firstPersonModel: SawHeld, animatorItem: 1, triggerVibration: true}
      children:
        - {name: SawLying, Model: {parts: {quad: [1, 1]}}}
        - {name: SawHeld}
)");
    }

    // An empty string stands for empty hands, which is also the result when the selected slot
    // holds nothing.
    std::string Held() {
        const Ref<Item> item = GetInventory().ActiveItem();
        return item ? item->Name() : "";
    }
};

TEST_F(InventoryTest, AnItemGoesIntoTheHandAndBackIntoTheWorld) {
    Item& saw = Get<Item>("Saw");
    EXPECT_TRUE(saw.ShouldShowHint());
    EXPECT_FALSE(IsActive("SawHeld"));

    PickUp("Saw");
    EXPECT_EQ(Held(), "Saw");
    // While carried, the saw can be neither used nor hit in the world, and the model that lies
    // there is hidden.
    EXPECT_FALSE(saw.IsEnabled() || Get<Collider>("Saw").Enabled() || IsActive("SawLying"));
    EXPECT_TRUE(IsActive("SawHeld"));
    // SawHeld starts as a child of the saw but must hang elsewhere while it is in the hand.
    EXPECT_FALSE(Object("SawHeld").GetTransform().IsWithin(saw.GetTransform()));
    EXPECT_EQ(Get<Renderer>("SawLying").GetShadowMode(), ShadowMode::Off);

    Await(GetInventory().DropActiveItem({1, 0, 2}, NO_ROTATION));
    EXPECT_FALSE(GetInventory().CanDrop());
    EXPECT_TRUE(IsNear(saw.PositionWS(), {1, 0, 2}));
    EXPECT_TRUE(saw.IsEnabled() && Get<Collider>("Saw").Enabled() && IsActive("SawLying"));
    EXPECT_FALSE(IsActive("SawHeld"));
    EXPECT_EQ(Get<Renderer>("SawLying").GetShadowMode(), ShadowMode::On);
    // A hint is for items never picked up; lying in the world again does not bring it back.
    EXPECT_FALSE(saw.ShouldShowHint());
    EXPECT_THAT(TakeHooks(), ElementsAre("Pickup Saw", "Drop Saw"));
}

TEST_F(InventoryTest, HasFourSlotsThatFillFromTheLowest) {
    Inventory& inventory = GetInventory();
    for (const char* name : {"A", "B", "C", "D"}) PickUp(name);
    // With all four slots taken a light item is refused, one already carried is Busy, and the
    // heavy fan is still welcome because it needs no slot.
    EXPECT_EQ(inventory.CanPickup(Get<Item>("E")), InventoryFull);
    EXPECT_EQ(inventory.CanPickup(Get<Item>("A")), Busy);
    EXPECT_EQ(inventory.CanPickup(Get<Item>("Fan")), Ok);
    // D came last and is in the hand, so the earlier items are stowed and inactive.
    EXPECT_FALSE(IsActive("C"));

    Await(inventory.SelectItem(1));
    Await(inventory.RemoveActiveItem(true));
    EXPECT_TRUE(IsInDeposit("B"));
    // Going to slot 0 and back shows that an empty slot can be selected and gives empty hands. E
    // then lands there, as 1 is the lowest free index.
    Await(inventory.SelectItem(0));
    Await(inventory.SelectItem(1));
    EXPECT_EQ(Held(), "");
    PickUp("E");
    EXPECT_EQ(inventory.ActiveSlot(), 1);
}

TEST_F(InventoryTest, AHeavyItemTakesBothHandsUntilItIsPutDown) {
    Inventory& inventory = GetInventory();
    PickUp("A");
    PickUp("Fan");
    EXPECT_EQ(inventory.CanPickup(Get<Item>("Pump")), CarryingHeavy);
    // A light item may still be taken while the fan is carried; it goes straight to slot 1, behind
    // A in 0.
    PickUp("B");
    // Choosing a slot must not pull the fan out of the hands, nor bring out what the slot holds.
    Await(inventory.SelectItem(0));
    EXPECT_EQ(Held(), "Fan");
    EXPECT_FALSE(IsActive("A") || IsActive("B"));

    Await(inventory.DropActiveItem(Vec3(2), NO_ROTATION));
    // Putting the fan down brings nothing back by itself; the hands stay empty until a slot is
    // selected.
    EXPECT_EQ(Held(), "");
    Await(inventory.SelectItem(1));
    EXPECT_EQ(Held(), "B");
}

TEST_F(InventoryTest, AScriptCanTakeAStowedItemWithoutDisturbingTheHeldOne) {
    PickUp("A");
    PickUp("Saw");
    // The drop is made on the item and not through the inventory, which must free slot 0 all the
    // same and leave the saw in the hand.
    Get<Item>("A").OnDrop(nullptr, Vec3(2), NO_ROTATION);
    EXPECT_EQ(GetInventory().FindFreeSlot(), 0);
    EXPECT_EQ(Held(), "Saw");
    EXPECT_TRUE(IsActive("SawHeld"));
}

TEST_F(InventoryTest, TheWheelPausesTheGameAndHandsOutItsSelection) {
    Inventory& inventory = GetInventory();
    PickUp("A");
    PickUp("Saw");
    const Ref<WheelMenu> wheel = FindFirstOfType<WheelMenu>(Inactive::Include);
    // Each pass ends with something else in hand than it began with: from the saw to A, from A to
    // nothing, and back to the saw.
    for (const auto& [slot, held] : {std::pair{0, "A"}, {WheelMenu::NO_SELECTION, ""}, {1, "Saw"}}) {
        ASSERT_TRUE(inventory.CanOpen());
        inventory.Open();
        EXPECT_TRUE(inventory.IsVisible() && Player::IsPaused());
        wheel->ChangeCurrentSelection(slot);
        inventory.BeginClose();
        EXPECT_FALSE(inventory.IsVisible() || Player::IsPaused());
        // The pause ends with BeginClose, but the hands still have to change items; CanOpen turns
        // true again once they are done.
        ASSERT_TRUE(RunUntil([&] { return inventory.CanOpen(); }));
        EXPECT_EQ(Held(), held);
    }
    Inventory::SetDisabled(true);
    EXPECT_FALSE(inventory.CanOpen());
}

TEST_F(InventoryTest, TheWheelOpensOnWhatIsInHandAndClosingItUntouchedKeepsIt) {
    Inventory& inventory = GetInventory();
    PickUp("A");
    PickUp("Saw");  // a pickup leaves the wheel's own choice cleared
    const Ref<WheelMenu> wheel = FindFirstOfType<WheelMenu>(Inactive::Include);
    inventory.Open();
    // The saw is in slot 1. If the wheel opened with no selection instead, closing it untouched
    // would put the saw away.
    EXPECT_EQ(wheel->CurrSelection(), 1);
    inventory.BeginClose();
    ASSERT_TRUE(RunUntil([&] { return inventory.CanOpen(); }));
    EXPECT_EQ(Held(), "Saw");
}

TEST_F(InventoryTest, TheItemFollowsTheHandsIntoAndOutOfItsUse) {
    Inventory& inventory = GetInventory();
    const Ref<Item> saw = PickUp("Saw");
    Run(1);
    std::vector<float> states;
    // Collects every reported state, so that the first and last values can show the way from 0 to
    // 1 and back to 0.
    saw->OnStateChange.Subscribe(saw.Get(), [&](Item&, float state) { states.push_back(state); });

    // Started and not awaited, because the busy phase has to be seen before it ends.
    inventory.StartRoutine(inventory.BeginUseActiveItem(GetPlayer(), 1, false));
    EXPECT_TRUE(inventory.IsBusy() && inventory.UsingItem() && saw->InUse());
    ASSERT_TRUE(RunUntil([&] { return !inventory.IsBusy(); }));
    EXPECT_EQ(saw->UseMode(), 1);
    EXPECT_EQ(states.front(), 0);
    EXPECT_EQ(states.back(), 1);
    // The hands have finished moving, but as long as the tool is in use the wheel stays shut.
    EXPECT_FALSE(inventory.CanOpen());

    Await(inventory.StopUseActiveItem(GetPlayer()));
    EXPECT_EQ(states.back(), 0);
    EXPECT_TRUE(inventory.CanOpen() && !saw->InUse());
}

TEST_F(InventoryTest, AUseThatIsCutShortLeavesNothingWaiting) {
    Inventory& inventory = GetInventory();
    const Ref<Item> saw = PickUp("Saw");
    const auto beginUse = [&] { return inventory.StartRoutine(inventory.BeginUseActiveItem(GetPlayer(), 0, false)); };
    const RoutineHandle interrupted = beginUse();
    // Stops the use before the hands have reached it. The routine that began it must then end too,
    // and not wait for a state that no longer comes.
    Await(inventory.StopUseActiveItem(GetPlayer()));
    Step();
    EXPECT_FALSE(interrupted.IsRunning());

    const RoutineHandle robbed = beginUse();
    // The same with the item gone from the hands: the inventory has to recover without any
    // StopUseActiveItem.
    saw->OnDrop(nullptr, Vec3(2), NO_ROTATION);
    Step();
    EXPECT_FALSE(robbed.IsRunning());
    EXPECT_TRUE(inventory.CanOpen());
}

TEST_F(InventoryTest, AToolVibratesWhileUsedIfThePlayerWantsThat) {
    const Ref<Item> saw = PickUp("Saw");
    int pulses = 0;
    Global<Device>().onVibrate.Subscribe(saw.Get(), [&] { ++pulses; });
    // The unwanted case comes first because pulses is not set back between the passes.
    for (const bool isWanted : {false, true}) {
        GameConfig::Instance()->Vibration = isWanted;
        saw->BeginUse(GetPlayer(), 0);
        Step(4);
        saw->StopUse(GetPlayer());
        // The steps after StopUse would add further pulses if the vibration outlasted the use.
        Step(4);
        EXPECT_NEAR(pulses, isWanted ? 5 : 0, isWanted ? 1 : 0);
    }
}

TEST_F(InventoryTest, AnItemsSoundIsNotRestartedAndRestsWithTheGame) {
    // Loaded inactive, so that the sound is in place before the item becomes active.
    Load("- {name: Pager, active: false, BoxCollider: {}, AudioSource: {}, Item: {}}");
    const AudioSource& sound = GiveSound("Pager");
    Object("Pager").SetActive(true);
    Item& pager = Get<Item>("Pager");
    const auto pauseAWhile = [&] {
        Player::SetPause(true);
        Run(1);
        Player::SetPause(false);
    };

    pager.PlaySound(1);
    pauseAWhile();
    EXPECT_FALSE(sound.IsPlaying());

    pager.PlaySound(0);
    Run(0.5f);
    pager.PlaySound(0);
    pauseAWhile();
    EXPECT_TRUE(sound.IsPlaying());
    // Half a second had played before the second PlaySound and the pause of 1 s: about 0 would
    // mean a restart, about 1.5 that the sound ran on through the pause.
    EXPECT_NEAR(sound.PlayTime(), 0.5f, 0.05f);
}

}  // namespace
}  // namespace com::brantov::vorlune
