#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/world/items/Item.h"

namespace engine {
class Animation;
class Label;
}  // namespace engine

namespace com::brantov::vorlune {

class WheelMenu;

/// What the player carries: four slots on the item wheel, and one heavy item in both hands.
///
/// Changes take as long as the hands' animation, so they are routines, which the caller runs on a component of its
/// own. Nothing keeps two of them from overlapping but the callers, who ask IsBusy() and CanOpen() first.
class Inventory final : public Component {
public:
    static constexpr int SLOT_COUNT = 4;
    static constexpr int NO_SLOT = -1;

    static void Describe(Schema<Inventory>& schema);

    /// The wheel can't be opened.
    static bool Disabled();
    static void SetDisabled(bool value);
    static bool PauseGameWhenOpen();
    static void SetPauseGameWhenOpen(bool value);

    /// What is in the hands, if anything.
    Ref<Item> ActiveItem() const { return activeSlot == NO_SLOT ? heavyItem : items[activeSlot]; }
    Ref<Item> ItemInSlot(int index) const { return items.at(index); }
    int ActiveSlot() const { return activeSlot; }
    /// The lowest empty one, or NO_SLOT.
    int FindFreeSlot() const;
    bool IsHeavy() const { return static_cast<bool>(heavyItem); }
    /// A pickup, a drop, a removal or the start or end of a use is under way.
    bool IsBusy() const { return isBusy; }
    /// The held item is being used on its own, not for an interaction.
    bool UsingItem() const { return usingItem; }
    /// The key of the reason why nothing may be put down here; empty where it may.
    const std::string& NoDropZone() const { return noDropZone; }
    void SetNoDropZone(std::string reasonKey) { noDropZone = std::move(reasonKey); }

    InteractionQueryResult CanPickup(const Item& newItem) const;
    bool CanDrop() const { return static_cast<bool>(ActiveItem()); }

    /// Only after CanPickup has said Ok.
    Routine Pickup(Ref<Item> newItem);
    Routine DropActiveItem(Vec3 position, Quat rotation);
    /// NO_SLOT or an empty slot leaves the hands empty. A heavy item can't be swapped.
    Routine SelectItem(int index);
    Routine BeginUseActiveItem(Ref<Player> player, int useMode, bool isInteraction);
    Routine StopUseActiveItem(Ref<Player> player);
    /// For an item that is used up or handed over.
    Routine RemoveActiveItem(bool storeInDeposit);
    /// Takes it out at once, whether it is held or stowed.
    void Remove(Item& item);
    /// Shows the held item's name and action buttons.
    void RefreshActiveItem();

    bool CanOpen() const { return !isBusy && !swappingItem && !usingItem && !Disabled(); }
    /// The wheel shows.
    bool IsVisible() const;
    void Open();
    /// Hides the wheel and takes out what was chosen on it.
    Routine Close();
    void BeginClose();
    void SetVisible(bool visible);
    /// Steers the wheel's selection.
    void HandleInput(Vec2 look, float neutralPortion, bool isPercentage);
    /// Tells the player that he has no hand free for the wheel.
    void HintInventoryDisabled();

    Event<bool> OnChangeVisibility;

private:
    void OnCreate() override;
    void OnStart() override;

    void Release(const Item& item);
    void ResetHands();
    bool AreHandsWorking() const;
    void Play(const Asset<AudioClip>& clip, float delay = 0);
    void ShowActionButtons(const Item& item) const;

    Ref<WheelMenu> wheelMenu;
    Hands hands;
    Asset<AudioClip> clipSelect;
    Asset<AudioClip> clipPickup;
    Asset<AudioClip> clipDrop;
    Asset<AudioClip> clipEquip;
    Ref<Animation> animInvDisabled;  ///< with the clip "disabledinv_blink"
    Ref<Label> txtActiveItem;
    Ref<AudioSource> audioSource;

    std::array<Ref<Item>, SLOT_COUNT> items;
    Ref<Item> heavyItem;
    int activeSlot = NO_SLOT;
    bool swappingItem = false;
    bool isBusy = false;
    bool usingItem = false;
    std::string noDropZone;
};

}  // namespace com::brantov::vorlune
