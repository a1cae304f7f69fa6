/*
 * Describes a sphere as a capsule whose ends coincide.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/Geometry.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider);

Capsule SphereCollider::Shape() const {
    const Vec3 middle = GetTransform().TransformPoint(Center());
    // The largest axis counts: scale (1, -3, 2) turns radius 0.5 into 1.5.
    const Vec3 scale = glm::abs(GetTransform().Scale());
    return {middle, middle, Radius() * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace engine
