#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/Prelude.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

/// Scene searches and geometry.
namespace com::brantov::vorlune::Tools {

/// The turn in degrees from one unit vector to another, positive to the right.
float CalculateSteeringAngle(Vec3 forward, Vec3 direction);
/// Into -180..180.
float WrapHeading(float heading);

/// The T of the first object of that name, in `transform` itself or below, depth first. Nothing below an object of that
/// name is searched. T may also be Transform or SceneObject.
template <class T>
Ref<T> FindChild(Ref<Transform> transform, std::string_view name) {
    if (!transform) return {};
    if (transform->Name() != name) {
        for (Transform* child : transform->Children()) {
            if (Ref<T> found = FindChild<T>(child, name)) return found;
        }
        return {};
    }
    if constexpr (std::is_same_v<T, Transform>) {
        return transform;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        return transform->Object();
    } else {
        return transform->Object().GetComponent<T>();
    }
}

/// The first T in or below the active object of that name, inactive children included.
template <class T>
Ref<T> FindComponent(std::string_view name) {
    const Ref<SceneObject> object = FindObject(name);
    if constexpr (std::is_same_v<T, Transform>) {
        return object ? Ref(object->GetTransform()) : Ref<T>();
    } else {
        return object ? object->GetComponentInChildren<T>(Inactive::Include) : Ref<T>();
    }
}

/// Puts the object there, and the navigation obstacles below it with it: an obstacle otherwise keeps the place where it
/// was switched on, and walkers would plan round a vehicle or a stretcher that has gone.
void Relocate(SceneObject& object, Vec3 position, Quat rotation);

/// In `root` itself and below, depth first.
std::vector<Ref<SceneObject>> FindTags(Ref<SceneObject> root, std::string_view tag);

/// A count of 0 means one pass fewer than there are elements.
template <class List>
void Shuffle(List& list, int numShuffles = 0) {
    const int length = static_cast<int>(std::size(list));
    for (int passes = numShuffles == 0 ? length - 1 : numShuffles; passes > 0; --passes) {
        for (int i = 0; i < length; ++i) std::swap(list[i], list[GameRandom().Range(0, length)]);
    }
}

/// All in -1..1, and the same for the same place.
float Noise(int x, int y);
float Noise(float x, float y);
float SmoothNoise(float x, float y);
float InterpolatedNoise(float x, float y);

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vec3 normal = UP;
    float distance = 0;
};
/// Left, right, down, up, back, forward.
using Planes = std::array<Plane, 6>;
/// Bits 0, 1 and 2 of an index pick the far side in x, y and z.
using Corners = std::array<Vec3, 8>;

struct OrientedBox {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 size{1};
};

/// The distance along the ray; 0 from inside the sphere.
std::optional<float> RaySphereIntersection(const Ray& ray, Vec3 center, float radius);
/// To the endless line through `a` and `b`, which must differ.
float PointToLineSqDistance(Vec3 p, Vec3 a, Vec3 b);
bool OBBIntersect(const OrientedBox& a, const OrientedBox& b);

Corners GetBoundsPoints(const Bounds& bounds, const Mat4& matrix = Mat4(1));
Bounds TransformBounds(const Bounds& bounds, const Mat4& matrix);
/// The nearest point of the box's surface, from inside too.
Vec3 ProjectOnto(Vec3 position, const Bounds& aabb);
/// The footprint on the ground.
Rect GetAABBBounds2D(Vec3 position, Vec3 size);
/// Whether `outer` strictly contains `inner`.
bool AABBCheck2D(const Rect& outer, const Rect& inner);

/// Appends the object's own solid boxes, enabled or not.
void CollectBoxCollider(const Transform& transform, std::vector<Ref<BoxCollider>>& list);
/// In the transform's space, around its origin and the enabled ones of these boxes.
Bounds CalculateColliderBounds(const Transform& transform, std::span<const Ref<BoxCollider>> colliders);
/// The same for the solid boxes of the object and its direct children; nothing if there are none.
std::optional<Bounds> CalculateColliderBounds(const Transform& transform);

/// Their normals point inwards.
Planes GetFrustrumFromCamera(const Camera& camera);
Planes GetPlanesFromMatrix(const Mat4& matrix);
/// Their normals point outwards.
Planes GetPlanesFromBounds(const Bounds& bounds);
/// Zero when the three have no single point in common.
Vec3 GetIntersection(const Plane& p0, const Plane& p1, const Plane& p2);
Corners GetIntersectionPoints(const Planes& planes);
/// Strictly in front of every plane.
bool IsInside(Vec3 p, std::span<const Plane> planes);

float GetWinding(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 up, bool normalize);
/// Empty, with a logged error, if the hull does not close.
std::vector<Vec3> ConvexHull(std::span<const Vec3> points, Vec3 up);

/// Debug lines for this frame. Circles and arcs are level; an arc's angles are headings.
void DrawCircle(Vec3 center, float radius);
void DrawArc(Vec3 center, float radius, float startAngle, float endAngle);
void DrawFrustum(const Mat4& matrix);
void DrawPlanes(const Planes& planes);
/// Gizmos belong to a scene editor, and the game has none: this draws nothing.
inline void GizmoDrawArrow(Color, Vec3 /*position*/, Vec3 /*direction*/, float /*length*/, float /*width*/) {}

}  // namespace com::brantov::vorlune::Tools
