/*
 * Remembers the held item when an interaction begins, and attaches it when the interaction
 * finishes.
 */
#include "game/world/items/AttachPlace.h"

namespace com::brantov::vorlune {

int AttachPlace::BeginInteraction(Ref<Item> item) {
    attachableItem = item.As<AttachableItem>();
    return Interaction::BeginInteraction(item);
}

bool AttachPlace::FinishInteraction() {
    const bool removeItem = Interaction::FinishInteraction();
    // If the item was not an AttachableItem, the reference is empty and the place stays free.
    isOccupied = static_cast<bool>(attachableItem);
    if (attachableItem) attachableItem->OnAttachedTo(*this);
    return removeItem;
}

void AttachPlace::Vacate() {
    attachableItem = nullptr;
    isOccupied = false;
}

}  // namespace com::brantov::vorlune
