#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Metres and degrees; x right, y up, z forward. Positive yaw turns right, positive pitch looks down.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Vec3 GRAVITY{0, -9.81f, 0};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// In single precision the C library rounds these six differently on x86-64 and on ARM64, which would part a phone's
// run from a desktop's. In double precision they agree, so they are worked out there and rounded; sin, cos and sqrt
// agree as they are. Radians, as in <cmath>.
inline float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float Atan(float x) {
    return static_cast<float>(std::atan(static_cast<double>(x)));
}
inline float Asin(float x) {
    return static_cast<float>(std::asin(static_cast<double>(x)));
}
inline float Acos(float x) {
    return static_cast<float>(std::acos(static_cast<double>(x)));
}
inline float Tan(float x) {
    return static_cast<float>(std::tan(static_cast<double>(x)));
}
inline float Tanh(float x) {
    return static_cast<float>(std::tanh(static_cast<double>(x)));
}

/// Halves go to the even neighbour.
int RoundToInt(float value);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length < 1e-5f ? glm::vec<N, float>(0) : v / length;
}

/// The vector without its height.
constexpr Vec3 Flattened(Vec3 v) {
    return {v.x, 0, v.z};
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

/// Angles are (pitch, yaw, roll). Roll applies first, then pitch, then yaw.
Quat FromEuler(Vec3 angles);
/// Pitch comes back in -90..90, yaw and roll in -180..180.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Turns FORWARD into `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Along the shorter arc; `t` is not clamped.
Quat Slerp(Quat from, Quat to, float t);
float AngleBetween(Vec3 a, Vec3 b);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

struct Ray {
    Vec3 origin{0};
    Vec3 direction = FORWARD;  ///< unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  ///< half the size

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

/// Takes `other` into `box`, which becomes `other` when it is empty.
void Grow(std::optional<Bounds>& box, const Bounds& other);

/// An axis-aligned rectangle. On the screen, y counts up from the bottom.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

/// As a picture editor shows it (sRGB), 0..1, alpha not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return Color::From(Lerp(from.ToVec4(), to.ToVec4(), t));
}

}  // namespace engine
