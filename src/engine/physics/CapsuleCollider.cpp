/*
 * Turns a height, radius and centre in object space into a world-space capsule along a given unit
 * axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/Geometry.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Extends<RoundCollider>();
    schema.Field("height", &CapsuleCollider::height, &CapsuleCollider::Reshape);
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    Reshape();
}

Capsule CapsuleCollider::Shape() const {
    return ShapeAlong(GetTransform().Up());
}

Capsule CapsuleCollider::ShapeAlong(Vec3 axis) const {
    const Vec3 middle = GetTransform().TransformPoint(Center());
    const Vec3 scale = glm::abs(GetTransform().Scale());
    const float scaledRadius = Radius() * std::max(scale.x, scale.z);
    // The round ends take a radius each: height 2 and radius 0.5 leave 0.5 either way. A height
    // below the diameter gives a sphere.
    const Vec3 half = axis * std::max(height * scale.y / 2 - scaledRadius, 0.0f);
    return {middle - half, middle + half, scaledRadius};
}

}  // namespace engine
