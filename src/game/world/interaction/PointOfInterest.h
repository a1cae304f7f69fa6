#pragma once

#include <string>

#include "game/world/interaction/ActionEffectDescription.h"
#include "game/world/interaction/LevelObject.h"

namespace com::brantov::vorlune {

class Item;
class LevelTrigger;

/// A spot that the player examines at a touch, as often as he likes, and where he may hand over an item.
class PointOfInterest : public LevelObject {
public:
    static void Describe(Schema<PointOfInterest>& schema);

    InteractiveIcon GetInteractiveIcon() const override { return InteractiveIcon::PointOfInterest; }
    /// Never during a dialog.
    bool IsEnabled() const override;
    float InteractDistance() const override { return interactionDistance; }
    bool ShouldShowHint() const override { return showHint; }

    virtual bool IsInRange(float distance) const;
    /// Examines it.
    virtual void Interact();
    virtual bool CanDrop(const Item& item) const;
    /// Takes an item that has left the inventory. One that neither the mission nor an item spot keeps is put away.
    virtual void Drop(Item& item);
    /// Lays the item on the item spot, out of the player's reach. False if there is no spot.
    bool LinkItem(Item& item);

    /// The name of the item that can be handed over here.
    const std::string& AwaitsItem() const { return awaitsItem; }
    void SetAwaitsItem(std::string itemName) { awaitsItem = std::move(itemName); }
    void SetShowHint(bool value) { showHint = value; }

private:
    float interactionDistance = 5;     ///< 0 for any distance
    Ref<LevelTrigger> requiredInside;  ///< where the player has to stand
    Ref<Transform> itemSpot;
    std::string awaitsItem;
    EffectList actionEffectDescriptions;
    bool showHint = true;
};

}  // namespace com::brantov::vorlune
