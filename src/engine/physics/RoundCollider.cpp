/*
 * Derives the bounds and the only piece of a round collider from the world-space capsule that a
 * subclass returns from Shape. It is worked out anew for each query.
 */
#include "engine/physics/RoundCollider.h"

#include "engine/physics/Geometry.h"
#include "engine/scene/Schema.h"

namespace engine {

void RoundCollider::Describe(Schema<RoundCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("center", &RoundCollider::center, &RoundCollider::Reshape);
    schema.Field("radius", &RoundCollider::radius, &RoundCollider::Reshape);
}

void RoundCollider::SetCenter(Vec3 value) {
    center = value;
    Reshape();
}

void RoundCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

Bounds RoundCollider::WorldBounds() const {
    return Shape().WorldBounds();
}

// The probe goes unused, as a single piece leaves nothing to narrow down.
void RoundCollider::VisitPieces(const Probe&, ConvexVisitor& visitor) const {
    visitor.Visit(Shape());
}

void RoundCollider::OnValidate() {
    if (radius <= 0) Refuse("A collider's radius must be above 0");
}

}  // namespace engine
