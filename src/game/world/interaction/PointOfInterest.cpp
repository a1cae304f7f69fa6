/*
 * Lets the player examine a spot and hand over an item there. Interact() applies the spot's
 * effects and then tells the active mission. Drop() offers the item to the mission and to the item
 * spot, and hides it in the deposit if neither keeps it.
 */
#include "game/world/interaction/PointOfInterest.h"

#include "game/mission/Dialog.h"
#include "game/mission/Mission.h"
#include "game/shell/SoundFX.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemDeposit.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(PointOfInterest);

void PointOfInterest::Describe(Schema<PointOfInterest>& schema) {
    schema.Extends<LevelObject>();
    schema.Field("interactionDistance", &PointOfInterest::interactionDistance);
    schema.Field("requiredInside", &PointOfInterest::requiredInside);
    schema.Field("itemSpot", &PointOfInterest::itemSpot);
    schema.Field("awaitsItem", &PointOfInterest::awaitsItem);
    schema.Field("actionEffectDescriptions", &PointOfInterest::actionEffectDescriptions);
    schema.Field("showHint", &PointOfInterest::showHint);
    schema.Method("Interact", &PointOfInterest::Interact);
}

bool PointOfInterest::IsEnabled() const {
    return LevelObject::IsEnabled() && !Dialog::IsActive();
}

bool PointOfInterest::IsInRange(float distance) const {
    // The trigger is checked first, so it also binds a spot whose distance of 0 means any
    // distance.
    if (requiredInside && !requiredInside->IsInside()) return false;
    return interactionDistance == 0 || distance <= interactionDistance;
}

void PointOfInterest::Interact() {
    // Cleared before the effects and the mission run, so that a hint they switch on again stays.
    showHint = false;
    ActionEffectDescription::Apply(this, actionEffectDescriptions);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnExamined(*this);
    SoundFX::Play("notification");
}

bool PointOfInterest::CanDrop(const Item& item) const {
    return item.Name() == awaitsItem;
}

void PointOfInterest::Drop(Item& item) {
    const Ref<Mission> mission = Mission::Active();
    const bool isKept = mission && mission->OnDropAtPOI(*this, item);
    // Called on a line of its own because it moves the item: within the condition below, it would
    // be skipped whenever the mission keeps the item.
    const bool isLinked = LinkItem(item);
    if (!isKept && !isLinked) ItemDeposit::Hide(item);
}

bool PointOfInterest::LinkItem(Item& item) {
    if (!itemSpot) return false;
    item.DropOn(*itemSpot);
    item.SetCollider(false);
    return true;
}

}  // namespace com::brantov::vorlune
