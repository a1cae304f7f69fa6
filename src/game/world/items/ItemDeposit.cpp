/*
 * Puts items out of play by parenting them to a single holder, which registers itself as the
 * instance and then switches itself off.
 */
#include "game/world/items/ItemDeposit.h"

#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(ItemDeposit);

void ItemDeposit::Hide(Item& item) {
    item.GetTransform().SetParent(Instance()->GetTransform());
    item.GetTransform().SetLocalPose(Vec3(0), NO_ROTATION);
}

void ItemDeposit::OnStart() {
    BecomeInstance();
    Object().SetActive(false);
}

}  // namespace com::brantov::vorlune
