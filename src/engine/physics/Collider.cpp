/*
 * Ties a collider's life to the collision world: enabling adds it and watches its transform,
 * disabling undoes both, and movement in between only marks it stale.
 */
#include "engine/physics/Collider.h"

#include <limits>

#include "engine/core/Global.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Schema.h"

namespace engine {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::isTrigger);
}

void Collider::SetIsTrigger(bool value) {
    if (value == isTrigger) return;
    const bool wasInWorld = isInWorld;
    // Removal comes before the change, since the world reports a static collider's disappearance
    // by its old kind. Leaving a trigger may also run handlers that switch this off, hence the
    // second check.
    if (wasInWorld) Global<CollisionWorld>().Remove(*this);
    isTrigger = value;
    if (wasInWorld && IsActiveAndEnabled()) Global<CollisionWorld>().Add(*this);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    Contact nearest{.point = GetTransform().Position(), .distance = std::numeric_limits<float>::max()};
    ForEachPiece(*this, {WorldBounds()}, [&](const Convex& piece) {
        // A capsule without length or radius stands for the point.
        const Contact contact = Separation({point, point}, piece);
        if (contact.distance < nearest.distance) nearest = contact;
    });
    return nearest.distance <= 0 ? point : nearest.point;
}

void Collider::OnEnable() {
    GetTransform().AddWatcher(*this);
    Global<CollisionWorld>().Add(*this);
}

void Collider::OnDisable() {
    GetTransform().RemoveWatcher(*this);
    Global<CollisionWorld>().Remove(*this);
}

void Collider::OnTransformMoved() {
    if (isInWorld) Global<CollisionWorld>().MarkStale(*this);
}

}  // namespace engine
