/*
 * Each late update measures how far the axle has moved since the last one and adds the matching
 * roll to its local rotation.
 */
#include "game/world/vehicles/RollingWheels.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(RollingWheels);

void RollingWheels::Describe(Schema<RollingWheels>& schema) {
    schema.Field("radius", &RollingWheels::radius);
}

void RollingWheels::OnValidate() {
    if (radius <= 0) Refuse("A wheel needs a radius above 0");
}

void RollingWheels::OnEnable() {
    lastPosition = GetTransform().Position();
}

void RollingWheels::OnLateUpdate() {
    Transform& axle = GetTransform();
    const Vec3 travel = axle.Position() - std::exchange(lastPosition, axle.Position());
    if (travel == Vec3(0)) return;
    // Right() is the axis of the spin, so the heading taken from it stays put while the axle
    // turns. Sideways travel drops out. At a radius of 0.5, 0.5 ahead is one radian, about 57.3
    // degrees.
    const float ahead = glm::dot(travel, glm::cross(axle.Right(), UP));
    axle.SetLocalRotation(glm::normalize(axle.LocalRotation() * AngleAxis(ahead / radius * RAD_TO_DEG, RIGHT)));
}

}  // namespace com::brantov::vorlune
