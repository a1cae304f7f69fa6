/*
 * Keeps what the player carries, in slots plus one place for a heavy item, and brings items into
 * and out of the hands. Picking up, selecting, dropping and using are coroutines that wait for
 * animations, with isBusy or swappingItem set meanwhile. The wheel menu chooses the slot: Open()
 * marks the active one, and Close() passes the selection to SelectItem(). Items leave through
 * Release(), and RefreshActiveItem() then brings label, touch buttons and the disabled sign up to
 * date.
 */
#include "game/world/items/Inventory.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "game/input/VirtualGamepad.h"
#include "game/player/Player.h"
#include "game/shell/SoundFX.h"
#include "game/ui/hud/WheelMenu.h"
#include "game/world/items/ItemDeposit.h"

namespace com::brantov::vorlune {

namespace {

constexpr float EQUIP_SOUND_DELAY = 0.2f;
constexpr std::string_view BLINK_CLIP = "disabledinv_blink";

// Reached through static methods, so these settings apply to the wheel in general and not to one
// Inventory.
struct WheelRules {
    bool isDisabled = false;
    bool pausesGame = true;
};

}  // namespace

REGISTER_COMPONENT(Inventory);

void Inventory::Describe(Schema<Inventory>& schema) {
    schema.Field("wheelMenu", &Inventory::wheelMenu).Required();
    schema.Field("animator", &Inventory::hands, &Hands::animator).Required();
    schema.Field("tmLeftHand", &Inventory::hands, &Hands::left).Required();
    schema.Field("tmRightHand", &Inventory::hands, &Hands::right).Required();
    schema.Field("clipSelect", &Inventory::clipSelect);
    schema.Field("clipPickup", &Inventory::clipPickup);
    schema.Field("clipDrop", &Inventory::clipDrop);
    schema.Field("clipEquip", &Inventory::clipEquip);
    schema.Field("animInvDisabled", &Inventory::animInvDisabled);
    schema.Field("txtActiveItem", &Inventory::txtActiveItem);
    schema.Field("audioSource", &Inventory::audioSource);
    schema.Method("BeginClose", &Inventory::BeginClose);
}

bool Inventory::Disabled() {
    return Global<WheelRules>().isDisabled;
}

void Inventory::SetDisabled(bool value) {
    Global<WheelRules>().isDisabled = value;
}

bool Inventory::PauseGameWhenOpen() {
    return Global<WheelRules>().pausesGame;
}

void Inventory::SetPauseGameWhenOpen(bool value) {
    Global<WheelRules>().pausesGame = value;
}

void Inventory::OnCreate() {
    hands.animator->Object().SetActive(false);
    wheelMenu->OnSelectionChange.Subscribe(this, [this] { Play(clipSelect); });
    if (animInvDisabled) animInvDisabled->Object().SetActive(false);
}

void Inventory::OnStart() {
    // A wheel left active in the scene is closed here and raises OnChangeVisibility; one that is
    // hidden already raises nothing.
    SetVisible(false);
}

int Inventory::FindFreeSlot() const {
    // Takes the lowest gap: with slots 0 and 2 filled, the next item goes into 1.
    const auto free = std::ranges::find_if(items, [](const Ref<Item>& item) { return !item; });
    return free == items.end() ? NO_SLOT : static_cast<int>(free - items.begin());
}

InteractionQueryResult Inventory::CanPickup(const Item& newItem) const {
    if (!newItem.CanPickup()) return InteractionQueryResult::Busy;
    // A heavy item needs no slot, so full slots do not prevent it. A light one can still be stowed
    // while a heavy one is carried.
    if (newItem.IsHeavy()) return heavyItem ? InteractionQueryResult::CarryingHeavy : InteractionQueryResult::Ok;
    return FindFreeSlot() == NO_SLOT ? InteractionQueryResult::InventoryFull : InteractionQueryResult::Ok;
}

Routine Inventory::Pickup(Ref<Item> newItem) {
    isBusy = true;
    if (newItem->IsHeavy()) {
        // The item in hand is put away but keeps its slot, so it can be selected again later.
        if (const Ref<Item> held = ActiveItem()) co_await held->SetActive(false, hands);
        activeSlot = NO_SLOT;
        heavyItem = newItem;
        newItem->OnPickup(*this, GetTransform());
        co_await newItem->SetActive(true, hands);
    } else {
        // CanPickup() has to have agreed beforehand: with all slots full this is NO_SLOT, which is
        // no valid index.
        const int index = FindFreeSlot();
        items.at(index) = newItem;
        newItem->OnPickup(*this, GetTransform());
        wheelMenu->SetIcon(index, newItem);
        if (heavyItem) newItem->Deactivate();  // no hand is free, so it must not hang in the air
        co_await SelectItem(index);
    }
    RefreshActiveItem();
    Play(clipPickup);
    isBusy = false;
    Log::Info("Picked up: {0}", newItem);
}

Routine Inventory::SelectItem(int index) {
    // Nothing can be selected while a heavy item fills the hands.
    if (heavyItem || activeSlot == index) co_return;
    swappingItem = true;
    if (const Ref<Item> held = ActiveItem()) {
        // Cleared before the wait, so that the old slot does not count as active while its item is
        // being put away.
        activeSlot = NO_SLOT;
        RefreshActiveItem();
        Play(clipEquip, EQUIP_SOUND_DELAY);
        co_await held->SetActive(false, hands);
    }
    // NO_SLOT or an empty slot ends here with empty hands, which is how an item is put away
    // without taking another.
    if (index >= 0 && index < SLOT_COUNT && items[index]) {
        Play(clipEquip, EQUIP_SOUND_DELAY);
        co_await items[index]->SetActive(true, hands);
        activeSlot = index;
        RefreshActiveItem();
    }
    swappingItem = false;
}

Routine Inventory::DropActiveItem(Vec3 position, Quat rotation) {
    const Ref<Item> item = ActiveItem();
    if (!item) co_return;
    isBusy = true;
    co_await item->SetActive(false, hands);
    // The item stays in its slot until the hands have put it away, and is placed in the world
    // after that.
    Release(*item);
    item->OnDrop(nullptr, position, rotation);
    Play(clipDrop);
    RefreshActiveItem();
    isBusy = false;
    Log::Info("Dropped up: {0}", item);
}

Routine Inventory::RemoveActiveItem(bool storeInDeposit) {
    if (const Ref<Item> item = ActiveItem()) {
        isBusy = true;
        // Unlike in a drop, the place is free already while the hands still put the item away.
        Release(*item);
        co_await item->SetActive(false, hands);
        isBusy = false;
        if (storeInDeposit) ItemDeposit::Hide(*item);
    }
    RefreshActiveItem();
}

void Inventory::Remove(Item& item) {
    // Works at once, without waiting for an animation. An item that is not carried here is not
    // deactivated.
    if (heavyItem == &item || std::ranges::count(items, Ref(item)) > 0) item.Deactivate();
    Release(item);
    // Removing a stowed item must not disturb the one in hand, so the hands are reset just when
    // they are empty.
    if (!ActiveItem()) ResetHands();
    RefreshActiveItem();
}

// Clears the references and the wheel icon but leaves the item itself as it is; hiding or placing
// it is up to the caller. Releasing the item of slot 2 while slot 0 is active leaves slot 0
// active.
void Inventory::Release(const Item& item) {
    if (heavyItem == &item) heavyItem = nullptr;
    for (int index = 0; index < SLOT_COUNT; ++index) {
        if (items[index] != &item) continue;
        items[index] = nullptr;
        wheelMenu->SetIcon(index, nullptr);
        if (activeSlot == index) activeSlot = NO_SLOT;
    }
}

void Inventory::ResetHands() {
    // The animator keeps its state while it is off, and would greet the next item in the pose of this one.
    hands.animator->SetInteger("Item", 0);
    hands.animator->SetBool("IsUsing", false);
    if (hands.animator->HasState("Empty")) hands.animator->Play("Empty");
    hands.animator->Object().SetActive(false);
    usingItem = false;
}

bool Inventory::AreHandsWorking() const {
    return hands.animator->CurrentState().IsTag("Using");
}

Routine Inventory::BeginUseActiveItem(Ref<Player> player, int useMode, bool isInteraction) {
    isBusy = true;
    usingItem = !isInteraction;
    hands.animator->SetBool("IsUsing", true);
    hands.animator->SetInteger("UseMode", useMode);
    // There may be no item, as the hands can also work empty; the routine then ends without
    // waiting.
    const Ref<Item> item = ActiveItem();
    if (item) item->BeginUse(*player, useMode);
    if (item && item->HasAnimations()) {
        item->UpdateStateChange(0);
        // An interruption ends the use, and the hands may then never reach their pose.
        while (item->InUse() && !AreHandsWorking()) {
            // The item follows the hands from 0 to 1: when their animation is 0.4 through, it is
            // told 0.4.
            item->UpdateStateChange(Clamp01(hands.animator->CurrentState().normalizedTime));
            co_await NextFrame();
        }
        // An interrupted use must not be reported as fully begun.
        if (item->InUse()) item->UpdateStateChange(1);
    }
    isBusy = false;
}

Routine Inventory::StopUseActiveItem(Ref<Player> player) {
    isBusy = true;
    hands.animator->SetBool("IsUsing", false);
    const Ref<Item> item = ActiveItem();
    if (item) item->StopUse(*player);
    if (item && item->HasAnimations()) {
        item->UpdateStateChange(1);
        while (AreHandsWorking()) {
            // Runs backwards from 1 to 0, so 0.4 of the way through the item is told 0.6.
            item->UpdateStateChange(1 - Clamp01(hands.animator->CurrentState().normalizedTime));
            co_await NextFrame();
        }
        item->UpdateStateChange(0);
    }
    isBusy = false;
    usingItem = false;
}

void Inventory::RefreshActiveItem() {
    const Ref<Item> item = ActiveItem();
    if (txtActiveItem) {
        // An item without a name is treated like empty hands, and the label is hidden.
        const std::string_view name = item ? item->GetLocalizedName().value_or("") : "";
        txtActiveItem->SetText(name);
        txtActiveItem->Object().SetActive(!name.empty());
    }
    if (item && VirtualGamepad::IsValid()) ShowActionButtons(*item);
    if (animInvDisabled) {
        animInvDisabled->Object().SetActive(item && item->IsHeavy());
        // Cuts off a blink that HintInventoryDisabled() may have started.
        animInvDisabled->Stop();
        animInvDisabled->Sample(BLINK_CLIP);
    }
}

void Inventory::ShowActionButtons(const Item& item) const {
    const Asset<Texture>& primary = item.MobilePrimaryActionButton();
    const Asset<Texture>& secondary = item.MobileSecondaryActionButton();
    if (!primary) Log::Info("There is no Primary Action Button for {0} object", item.Name());
    if (!secondary) Log::Info("There is no Secondary Action Button for {0} object", item.Name());
    VirtualGamepad::Instance()->SetPrimaryActionButton(primary);
    VirtualGamepad::Instance()->SetSecondaryActionButton(secondary);
}

bool Inventory::IsVisible() const {
    return wheelMenu->IsActiveAndEnabled();
}

void Inventory::Open() {
    if (PauseGameWhenOpen()) Player::SetPause(true);
    // A pickup took its item into the hands without the wheel, which still marks what it last chose.
    wheelMenu->ShowHeld(activeSlot);
    SetVisible(true);
}

Routine Inventory::Close() {
    SetVisible(false);
    // The pause ends before the selection, so that the change of items plays in the running game.
    if (PauseGameWhenOpen()) Player::SetPause(false);
    co_await SelectItem(wheelMenu->CurrSelection());
}

void Inventory::BeginClose() {
    // Two fingers can press two slots in one frame, and the pause must be released only once.
    if (IsVisible()) StartRoutine(Close());
}

void Inventory::SetVisible(bool visible) {
    // Listeners hear of real changes alone, not of a repeated request.
    if (wheelMenu->Object().IsActiveSelf() == visible) return;
    wheelMenu->Object().SetActive(visible);
    OnChangeVisibility.Raise(visible);
}

void Inventory::HandleInput(Vec2 look, float neutralPortion, bool isPercentage) {
    // With a heavy item in the hands the wheel ignores the input, as SelectItem() would refuse the
    // choice anyway.
    if (!heavyItem) wheelMenu->HandleSelection(look, neutralPortion, isPercentage);
}

void Inventory::HintInventoryDisabled() {
    if (animInvDisabled) animInvDisabled->Play();
    SoundFX::Play("denied");
}

void Inventory::Play(const Asset<AudioClip>& clip, float delay) {
    if (!audioSource || !clip) return;
    // There is one source for all these sounds, so a new clip takes the place of the previous one.
    audioSource->SetClip(clip);
    audioSource->PlayDelayed(delay);
}

}  // namespace com::brantov::vorlune
