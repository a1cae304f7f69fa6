/*
 * Moves an item between its carried and its attached form. OnAttachedTo() records the place,
 * notifies it and swaps model and collider; OnPickup() reverses this before the base class takes
 * the item up.
 */
#include "game/world/items/AttachableItem.h"

#include "engine/physics/BoxCollider.h"
#include "game/shell/GameProgress.h"

namespace com::brantov::vorlune {

namespace {

constexpr std::string_view FAN_NAME = "Belueftungsgeraet";

}  // namespace

REGISTER_COMPONENT(AttachableItem);

void AttachableItem::Describe(Schema<AttachableItem>& schema) {
    schema.Extends<Item>();
    schema.Field("attachedModel", &AttachableItem::attachedModel);
    schema.Field("modifyCollider", &AttachableItem::modifyCollider);
    schema.Field("colliderCenterOffset", &AttachableItem::colliderCenterOffset);
}

void AttachableItem::OnCreate() {
    Item::OnCreate();
    // Kept from the start, so that repeated attaching does not add up offsets: a centre at 0.5
    // with offset 1 goes to 1.5 and back to 0.5.
    if (modifyCollider) orgColliderCenter = modifyCollider->Center();
}

void AttachableItem::OnAttachedTo(IAttachTarget& target) {
    attachedTo = target;
    target.OnItemDrop(*this);
    ShowAttached(true);
    if (Name() == FAN_NAME) GameProgress::OnPlacedVentilator();
}

void AttachableItem::OnPickup(Inventory& holder, Transform& parent) {
    // The reference is cleared before the place is told. An item that was not attached has none,
    // and nobody is told.
    if (const Ref<IAttachTarget> place = std::exchange(attachedTo, nullptr)) place->OnItemPickup(*this);
    ShowAttached(false);
    Item::OnPickup(holder, parent);
}

void AttachableItem::ShowAttached(bool isAttached) {
    // Without an attached model the external one stays visible, or the item would vanish.
    if (attachedModel) {
        if (externalModel) externalModel->SetActive(!isAttached);
        attachedModel->SetActive(isAttached);
    }
    if (modifyCollider) modifyCollider->SetCenter(orgColliderCenter + (isAttached ? colliderCenterOffset : Vec3(0)));
}

}  // namespace com::brantov::vorlune
