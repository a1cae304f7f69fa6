/*
 * Adds a flat shadow billboard just above its object's position whenever the draw lists collect
 * billboards, from OnEnable until OnDisable. Transform, size and strength are read each time, so
 * changes need no new subscription.
 */
#include "engine/render/ContactShadow.h"

#include "engine/render/DrawLists.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

/// Clear of rugs and road markings.
constexpr float LIFT = 0.025f;

}  // namespace

REGISTER_COMPONENT(ContactShadow);

void ContactShadow::Describe(Schema<ContactShadow>& schema) {
    schema.Field("size", &ContactShadow::size);
    schema.Field("strength", &ContactShadow::strength);
}

void ContactShadow::OnEnable() {
    // The callback holds `this`, which is also the key that OnDisable unsubscribes by.
    Global<DrawLists>().onBillboards.Subscribe(this, [this](BillboardList& list) {
        list.Add({.position = GetTransform().Position() + UP * LIFT,
                  .size = size,
                  .axis = Flattened(GetTransform().Forward()),
                  .color = {0.02f, 0.02f, 0.04f, strength},
                  .shape = BillboardShape::Shadow,
                  .isFlat = true});
    });
}

void ContactShadow::OnDisable() {
    Global<DrawLists>().onBillboards.Unsubscribe(this);
}

}  // namespace engine
