/*
 * Presents a box to the collision world as one convex piece, which Shape() derives from the fields
 * and the current transform. Setters end in Reshape(), without which the world would keep the old
 * bounds.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Geometry.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("center", &BoxCollider::center, &BoxCollider::Reshape);
    schema.Field("size", &BoxCollider::size, &BoxCollider::Reshape);
}

void BoxCollider::SetCenter(Vec3 value) {
    center = value;
    Reshape();
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshape();
}

Bounds BoxCollider::WorldBounds() const {
    return Shape().WorldBounds();
}

void BoxCollider::VisitPieces(const Probe&, ConvexVisitor& visitor) const {
    visitor.Visit(Shape());
}

void BoxCollider::OnValidate() {
    if (size.x < 0 || size.y < 0 || size.z < 0) Refuse("A collider's size can't be negative");
}

OrientedBox BoxCollider::Shape() const {
    const Transform& transform = GetTransform();
    // Extents are half sizes, and a mirroring scale must not make them negative: size 2 at scale
    // -3 gives 3.
    return {transform.TransformPoint(center), glm::mat3_cast(transform.Rotation()),
            glm::abs(size * transform.Scale()) * 0.5f};
}

}  // namespace engine
