#include "game/world/items/AttachPlace.h"

namespace com::brantov::vorlune {

int AttachPlace::BeginInteraction(Ref<Item> item) {
    attachableItem = item.As<AttachableItem>();
    return Interaction::BeginInteraction(item);
}

bool AttachPlace::FinishInteraction() {
    const bool removeItem = Interaction::FinishInteraction();
    if (attachableItem) attachableItem->OnAttachedTo(*this);
    return removeItem;
}

}  // namespace com::brantov::vorlune
