/*
 * Implements the stepping, angle, rotation and box arithmetic. Angles enter and leave in degrees
 * and become radians only around the trigonometric calls. Rotations are built from normalised
 * input, and directions too short to normalise fall back to a defined rotation instead of dividing
 * by zero.
 */
#include "engine/core/Math.h"

namespace engine {

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float MoveTowards(float current, float target, float maxStep) {
    // Within reach, the target itself is returned, so the value lands on it exactly: 0.9 towards 1
    // by 0.25 gives 1.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // With a negative maxStep the first test fails even at the target; the second then avoids
    // dividing by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, whose remainder is 20: a short turn across zero.
    return std::remainder(to - from, 360.0f);
}

// The result isn't wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Quat FromEuler(Vec3 angles) {
    const Vec3 half = angles * (DEG_TO_RAD / 2);
    const Vec3 s = glm::sin(half);
    const Vec3 c = glm::cos(half);
    // The rightmost factor acts first, so the order here is what makes it roll, pitch, yaw.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // Roll leaves the forward axis alone, so yaw and pitch can be read from it before roll.
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = Atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are one turn; call it all yaw.
    if (level < 1e-4f) return Vec3(pitch, Atan2(-axes[0].z, axes[0].x), 0) * RAD_TO_DEG;
    return Vec3(pitch, Atan2(forward.x, forward.z), Atan2(axes[0].y, axes[1].y)) * RAD_TO_DEG;
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NO_ROTATION : glm::angleAxis(angle * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward` and gives no side axis, so roll is left to the
    // shortest turn.
    if (x == Vec3(0)) return FromToRotation(FORWARD, z);
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite vectors the cross product vanishes and names no axis; a half turn about any
    // perpendicular will do.
    if (cosine < -0.999999f) return AngleAxis(180, glm::cross(a, std::abs(a.x) < 0.9f ? RIGHT : FORWARD));
    // Adding 1 to the cosine halves the angle once normalised. A zero input leaves (1, 0, 0, 0),
    // no rotation.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return Quat(glm::slerp(glm::dquat(from), glm::dquat(to), static_cast<double>(t)));  // glm's float one calls acosf
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Both arguments carry the same factor of the two lengths, so the vectors needn't be unit
    // length.
    return Atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RAD_TO_DEG;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that merely touch count as intersecting.
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

void Bounds::Encapsulate(Vec3 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Grow(std::optional<Bounds>& box, const Bounds& other) {
    if (box) {
        box->Encapsulate(other);
    } else {
        box = other;
    }
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values stop the axes' contributions from cancelling: a unit cube's half size 0.5
    // grows to about 0.71 in x and z after a 45 degree yaw.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {TransformPoint(matrix, center), reach * extents};
}

}  // namespace engine
