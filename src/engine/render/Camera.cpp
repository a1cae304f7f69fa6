/*
 * Converts points between viewport, screen and world, and builds the matrices for drawing. The
 * conversions rest on HalfView, which a point's depth scales up to the size of the view at that
 * distance. Cameras enter a registry while enabled, and Main picks from it.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Registry.h"
#include "engine/device/Device.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

Vec2 ScreenSize() {
    return Global<Device>().screenSize;
}

}  // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Field("nearClip", &Camera::nearClip);
    schema.Field("farClip", &Camera::farClip);
    schema.Field("priority", &Camera::priority);
    schema.Field("cullingMask", &Camera::cullingMask);
}

Ref<Camera> Camera::Main() {
    Camera* best = nullptr;
    for (Camera& camera : Global<Registry<Camera>>()) {
        // With >= the later of two equals wins: priorities 0, 5, 5 pick the third. Without any
        // camera the result is null.
        if (!best || camera.priority >= best->priority) best = &camera;
    }
    return best;
}

float Camera::Aspect() const {
    return Global<Device>().Aspect();
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 local((point * 2.0f - 1.0f) * HalfView(), 1);
    // The near clip is passed as a depth, so all rays start on one plane, not at one distance from
    // the camera.
    return {ViewportToWorldPoint({point, nearClip}), GetTransform().TransformDirection(glm::normalize(local))};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // At 60 degrees and an aspect of 2, HalfView is about (1.15, 0.58), so (1, 0.5, 10) lies 11.5
    // m to the right and 10 m ahead.
    const Vec3 local = Vec3((Vec2(point) * 2.0f - 1.0f) * HalfView(), 1) * point.z;
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    // The 1 leaves the depth as it is.
    return ViewportToWorldPoint(point / Vec3(ScreenSize(), 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    // In the camera's own plane the division below would be by zero, so the middle of the view
    // stands in.
    if (local.z == 0) return {0.5f, 0.5f, 0};
    // Behind the camera the negative depth mirrors the point through the middle, so callers have
    // to look at z.
    return {Vec2(local) / (HalfView() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(ScreenSize(), 1);
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate inverts a rotation only at unit length. Undoing a move after a turn means that
    // the position has to be turned back too.
    const Quat back = glm::conjugate(GetTransform().Rotation());
    return Compose(back * -GetTransform().Position(), back);
}

Mat4 Camera::ProjectionMatrix() const {
    // In double, since glm's float one calls tanf.
    const auto toDouble = [](float value) { return static_cast<double>(value); };
    return Mat4(glm::perspectiveLH_NO(toDouble(fieldOfView * DEG_TO_RAD), toDouble(Aspect()), toDouble(nearClip),
                                      toDouble(farClip)));
}

void Camera::OnValidate() {
    // At 180 degrees the tangent in HalfView would grow without limit.
    if (fieldOfView <= 0 || fieldOfView >= 180) Refuse("The field of view lies between 0 and 180 degrees");
    // A near plane at 0 would give all points the same depth in clip space, and equal planes would
    // divide by zero.
    if (nearClip <= 0 || farClip <= nearClip) Refuse("The near plane lies between the camera and the far plane");
}

void Camera::OnEnable() {
    Global<Registry<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    Global<Registry<Camera>>().Remove(*this);
}

Vec2 Camera::HalfView() const {
    return Vec2(Aspect(), 1) * Tan(fieldOfView * DEG_TO_RAD / 2);
}

}  // namespace engine
