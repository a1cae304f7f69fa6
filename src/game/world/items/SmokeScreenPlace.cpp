/*
 * Holds an item on the target that suits its heading and marks the door as covered until the item
 * is picked up, which makes RoomConnections stop the smoke there even while the door stands open.
 */
#include "game/world/items/SmokeScreenPlace.h"

#include <algorithm>

#include "game/world/interaction/Door.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(SmokeScreenPlace);

void SmokeScreenPlace::Describe(Schema<SmokeScreenPlace>& schema) {
    schema.Extends<Interaction>();
    schema.Field("door", &SmokeScreenPlace::door).Required();
    schema.Field("attachTargets", &SmokeScreenPlace::attachTargets);
}

void SmokeScreenPlace::DisableAll() {
    for (SmokeScreenPlace& place : Global<Registry<SmokeScreenPlace>>()) place.SetEnabled(false);
}

void SmokeScreenPlace::OnCreate() {
    AttachPlace::OnCreate();
    // FindNearestTarget takes the minimum of this list, so it must not be empty.
    if (attachTargets.empty()) attachTargets.emplace_back(GetTransform());
    Global<Registry<SmokeScreenPlace>>().Add(*this);
}

void SmokeScreenPlace::OnItemDrop(Item& item) {
    item.DropOn(FindNearestTarget(item.GetTransform().Forward()));
    item.SetCollider(true);
    door->SetIsCovered(true);
}

void SmokeScreenPlace::OnItemPickup(Item& /*item*/) {
    Vacate();
    door->SetIsCovered(false);
}

Transform& SmokeScreenPlace::FindNearestTarget(Vec3 forward) const {
    // Angle decides, not distance: for an item facing (0, 0, 1), a target facing (0, 0, -1) scores
    // -1 and beats one that scores 1.
    const auto alignment = [forward](const Ref<Transform>& target) { return glm::dot(target->Forward(), forward); };
    return *std::ranges::min(attachTargets, {}, alignment);
}

}  // namespace com::brantov::vorlune
