/*
 * Switches a room's ventilation on when an item is dropped here and off when it is taken away; the
 * room holds that state, so IsRunning asks the room and is false without one.
 */
#include "game/world/items/VentingArea.h"

#include "engine/animation/Animation.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(VentingArea);

void VentingArea::Describe(Schema<VentingArea>& schema) {
    schema.Extends<Interaction>();
    schema.Field("smokeRoom", &VentingArea::smokeRoom);
    schema.Field("attachTarget", &VentingArea::attachTarget);
    schema.Field("itemAnimToPlay", &VentingArea::itemAnimToPlay);
}

void VentingArea::DisableAll() {
    for (VentingArea& area : Global<Registry<VentingArea>>()) area.SetEnabled(false);
}

void VentingArea::OnCreate() {
    AttachPlace::OnCreate();
    // OnItemDrop dereferences the target without a check.
    if (!attachTarget) attachTarget = GetTransform();
    Global<Registry<VentingArea>>().Add(*this);
}

bool VentingArea::IsRunning() const {
    return smokeRoom && smokeRoom->HasVentilation();
}

void VentingArea::OnItemDrop(Item& item) {
    item.DropOn(*attachTarget);
    item.SetCollider(true);
    if (smokeRoom) smokeRoom->SetHasVentilation(true);
    // The ventilation is already on at this point. A place without a clip leaves out the sound
    // too, while an item without an Animation still makes it.
    if (itemAnimToPlay.empty()) return;
    if (const auto animation = item.Object().GetComponentInChildren<Animation>()) animation->Play(itemAnimToPlay);
    item.PlaySound(0);
}

void VentingArea::OnItemPickup(Item& item) {
    Vacate();
    if (const auto animation = item.Object().GetComponentInChildren<Animation>()) animation->Stop();
    if (smokeRoom) smokeRoom->SetHasVentilation(false);
}

}  // namespace com::brantov::vorlune
