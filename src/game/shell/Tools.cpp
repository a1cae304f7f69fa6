/*
 * Stateless helpers for angles, tags, noise, boxes, planes and debug lines. The flat ones work on
 * the ground, spanned by x and z, with y as height. Planes come in pairs for x, y and z, and
 * corners are numbered by bits, where 1, 2 and 4 choose the second plane of a pair; the corner and
 * drawing functions depend on that order. A plane's normal and distance give a point's side by the
 * sign of dot(normal, p) + distance.
 */
#include "game/shell/Tools.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/navigation/NavMeshVolumes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"

namespace com::brantov::vorlune::Tools {

namespace {

constexpr int CIRCLE_SEGMENTS = 32;
constexpr float CIRCLE_STEP = 2 * PI / CIRCLE_SEGMENTS;
// Each edge joins two corners whose numbers differ in one bit, such as 1 and 3.
constexpr std::pair<int, int> BOX_EDGES[] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {5, 4}, {4, 6},
                                             {6, 7}, {7, 5}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// Includes the object itself, and lists a parent before its children.
void CollectTags(SceneObject& object, std::string_view tag, std::vector<Ref<SceneObject>>& found) {
    if (object.Tag() == tag) found.emplace_back(object);
    for (const Transform* child : object.GetTransform().Children()) CollectTags(child->Object(), tag, found);
}

template <class PointAt>
void DrawSegments(int count, PointAt pointAt) {
    for (int i = 0; i < count; ++i) {
        Global<DebugLines>().Draw(pointAt(static_cast<float>(i)), pointAt(static_cast<float>(i + 1)));
    }
}

}  // namespace

// Degrees on the ground: from forward +z, a direction of +x gives 90 and -x gives -90. Vectors of
// nearly equal height are used as they come, so they must have unit length.
float CalculateSteeringAngle(Vec3 forward, Vec3 direction) {
    if (SqrLength(direction) == 0) return 0;
    if (std::abs(forward.y - direction.y) > 0.01f) {
        forward = Normalized(Flattened(forward));
        direction = Normalized(Flattened(direction));
    }
    // Rounding can push the dot product just past 1, where the arc cosine is not a number.
    const float angle = Acos(std::clamp(glm::dot(forward, direction), -1.0f, 1.0f)) * RAD_TO_DEG;
    return angle != 0 && forward.z * direction.x - forward.x * direction.z < 0 ? -angle : angle;
}

float WrapHeading(float heading) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90 and -190 becomes 170. Both -180 and 180 can come out.
    heading = std::fmod(heading, 360.0f);
    if (heading < -180) return heading + 360;
    return heading > 180 ? heading - 360 : heading;
}

std::vector<Ref<SceneObject>> FindTags(Ref<SceneObject> root, std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    if (root) CollectTags(*root, tag, found);
    return found;
}

void Relocate(SceneObject& object, Vec3 position, Quat rotation) {
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    for (const Ref<NavMeshObstacle>& obstacle : object.GetComponentsInChildren<NavMeshObstacle>()) {
        // Only enabled obstacles are switched off and on, so that a disabled one stays disabled.
        // This follows the move, so they come back at the new place.
        if (!obstacle->Enabled()) continue;
        obstacle->SetEnabled(false);
        obstacle->SetEnabled(true);
    }
}

float Noise(int x, int y) {
    // Unsigned, as the arithmetic is meant to wrap.
    std::uint32_t n = static_cast<std::uint32_t>(x) + 57 * static_cast<std::uint32_t>(y);
    n ^= n << 13;
    // The mask leaves 0 to 2^31 - 1, and dividing by 2^30 gives 0 to 2, so the result lies between
    // -1 and 1. It depends on x + 57 * y alone: (57, 0) and (0, 1) give the same value.
    return 1 - static_cast<float>((n * (n * n * 15731 + 789221) + 1376312589) & 0x7fffffff) / 1073741824.0f;
}

float Noise(float x, float y) {
    return Noise(RoundToInt(x), RoundToInt(y));
}

float SmoothNoise(float x, float y) {
    const float corners = Noise(x - 1, y - 1) + Noise(x + 1, y - 1) + Noise(x - 1, y + 1) + Noise(x + 1, y + 1);
    const float sides = Noise(x - 1, y) + Noise(x + 1, y) + Noise(x, y - 1) + Noise(x, y + 1);
    // The weights add up to 1 (4/16 + 4/8 + 1/4), so the range of Noise is kept.
    return corners / 16 + sides / 8 + Noise(x, y) / 4;
}

float InterpolatedNoise(float x, float y) {
    const float left = std::trunc(x);
    const float bottom = std::trunc(y);
    // For x = 2.25, columns 2 and 3 are blended with a weight of 0.25; the two rows are then
    // blended in the same way.
    const auto along = [&](float row) { return Lerp(SmoothNoise(left, row), SmoothNoise(left + 1, row), x - left); };
    return Lerp(along(bottom), along(bottom + 1), y - bottom);
}

// The direction must have unit length. From 5 units before the center of a sphere of radius 2,
// along is -5, the discriminant 4 and the half chord 2, which gives 3. A ray that starts inside
// gives 0.
std::optional<float> RaySphereIntersection(const Ray& ray, Vec3 center, float radius) {
    const Vec3 origin = ray.origin - center;
    const float along = glm::dot(origin, ray.direction);
    const float discriminant = radius * radius + along * along - SqrLength(origin);
    if (discriminant < 0) return std::nullopt;
    const float halfChord = std::sqrt(discriminant);
    // The far crossing lies behind the origin too, so the whole sphere does.
    if (halfChord < along) return std::nullopt;
    return std::max(-along - halfChord, 0.0f);
}

// Measures to the endless line through a and b, not to the segment. The two must differ, as their
// squared distance is the divisor.
float PointToLineSqDistance(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 toLine = a - p;
    const Vec3 line = b - a;
    return SqrLength(toLine - glm::dot(toLine, line) / SqrLength(line) * line);
}

// Boxes are apart if some axis separates them: the three of each box and the nine cross products
// of their edges. Sizes are full lengths, hence the halved reach. Touching boxes count as
// intersecting.
bool OBBIntersect(const OrientedBox& a, const OrientedBox& b) {
    const Mat3 axesA = glm::mat3_cast(a.rotation);
    const Mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        const float reach = glm::dot(glm::abs(axis * axesA), a.size) + glm::dot(glm::abs(axis * axesB), b.size);
        return std::abs(glm::dot(b.position - a.position, axis)) > reach / 2;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (int j = 0; j < 3; ++j) {
            // Parallel edges have a zero cross product. Whether that normalizes to zero or to NaN,
            // the comparison fails, so it never separates.
            if (separates(Normalized(glm::cross(axesA[i], axesB[j])))) return false;
        }
    }
    return true;
}

Corners GetBoundsPoints(const Bounds& bounds, const Mat4& matrix) {
    Corners corners;
    for (int i = 0; i < 8; ++i) {
        // Corner 5 has bits 1 and 4 set: the far side in x and z, the near side in y.
        const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners[i] = TransformPoint(matrix, bounds.center + side * bounds.extents);
    }
    return corners;
}

Bounds TransformBounds(const Bounds& bounds, const Mat4& matrix) {
    return bounds.Transformed(matrix);
}

Vec3 ProjectOnto(Vec3 position, const Bounds& aabb) {
    if (!aabb.Contains(position)) return aabb.ClosestPoint(position);
    const Vec3 offset = position - aabb.center;
    // Inside, the point goes to the nearest face. With extents of 2 and an offset of (1.5, 0, -1)
    // the depths are 0.5, 2 and 1, so x moves to its maximum. Ties go to x before y before z.
    const Vec3 depth = aabb.extents - glm::abs(offset);
    int axis = depth.x <= depth.y ? 0 : 1;
    if (depth.z < depth[axis]) axis = 2;
    position[axis] = offset[axis] >= 0 ? aabb.Max()[axis] : aabb.Min()[axis];
    return position;
}

Rect GetAABBBounds2D(Vec3 position, Vec3 size) {
    const Vec2 center(position.x, position.z);
    const Vec2 half = Vec2(size.x, size.z) / 2.0f;
    return {center - half, center + half};
}

// Strict on all sides, so a shared edge fails and a rectangle isn't inside itself.
bool AABBCheck2D(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThan(outer.min, inner.min)) && glm::all(glm::greaterThan(outer.max, inner.max));
}

void CollectBoxCollider(const Transform& transform, std::vector<Ref<BoxCollider>>& list) {
    for (const Ref<BoxCollider>& box : transform.Object().GetComponents<BoxCollider>()) {
        if (!box->IsTrigger()) list.push_back(box);
    }
}

Bounds CalculateColliderBounds(const Transform& transform, std::span<const Ref<BoxCollider>> colliders) {
    Bounds bounds;
    for (const Ref<BoxCollider>& box : colliders) {
        if (!box->Enabled()) continue;
        // From the box's space through the world into that of the transform, where the result
        // lies.
        const Mat4 toLocal = transform.WorldToLocal() * box->GetTransform().LocalToWorld();
        bounds.Encapsulate(TransformBounds({box->Center(), box->Size() / 2.0f}, toLocal));
    }
    return bounds;
}

// Looks at the object and its direct children, not deeper. Without a box that isn't a trigger
// there are no bounds.
std::optional<Bounds> CalculateColliderBounds(const Transform& transform) {
    std::vector<Ref<BoxCollider>> colliders;
    CollectBoxCollider(transform, colliders);
    for (const Transform* child : transform.Children()) CollectBoxCollider(*child, colliders);
    if (colliders.empty()) return std::nullopt;
    return CalculateColliderBounds(transform, colliders);
}

Planes GetFrustrumFromCamera(const Camera& camera) {
    // The view is applied first, so the planes are in world space.
    return GetPlanesFromMatrix(camera.ProjectionMatrix() * camera.ViewMatrix());
}

Planes GetPlanesFromMatrix(const Mat4& matrix) {
    Planes planes;
    for (int i = 0; i < 6; ++i) {
        // Normals point inwards. The near plane, row 3 plus row 2, fits a clip depth from -w to w.
        Vec4 plane = glm::row(matrix, 3) + glm::row(matrix, i / 2) * (i % 2 == 0 ? 1.0f : -1.0f);
        // Scaled to a unit normal, so that distances are true lengths.
        if (const float length = glm::length(Vec3(plane)); length != 0) plane /= length;
        planes[i] = {Vec3(plane), plane.w};
    }
    return planes;
}

// Normals point outwards here, opposite to GetPlanesFromMatrix. For a box from 2 to 4 in x, the
// second plane has the distance -4, so x = 6 gives +2, outside.
Planes GetPlanesFromBounds(const Bounds& bounds) {
    Planes planes;
    for (int i = 0; i < 6; ++i) {
        Vec3 normal(0);
        normal[i / 2] = i % 2 == 0 ? -1 : 1;
        planes[i] = {normal, -glm::dot(normal, bounds.center + bounds.extents * normal)};
    }
    return planes;
}

Vec3 GetIntersection(const Plane& p0, const Plane& p1, const Plane& p2) {
    const float volume = glm::dot(p0.normal, glm::cross(p1.normal, p2.normal));
    // At least two planes are parallel, or all share a direction. The origin returned then can't
    // be told from a real crossing there.
    if (volume == 0) return Vec3(0);
    const Vec3 sum = p0.distance * glm::cross(p1.normal, p2.normal) + p1.distance * glm::cross(p2.normal, p0.normal) +
                     p2.distance * glm::cross(p0.normal, p1.normal);
    return -sum / volume;
}

Corners GetIntersectionPoints(const Planes& planes) {
    Corners corners;
    for (int i = 0; i < 8; ++i) {
        // Takes one plane of each pair: corner 6 uses planes 0, 3 and 5. Flipping a plane doesn't
        // move the point, so normals may face either way.
        corners[i] = GetIntersection(planes[i & 1], planes[2 + (i >> 1 & 1)], planes[4 + (i >> 2)]);
    }
    return corners;
}

// Needs inward normals, as GetPlanesFromMatrix gives. A point on a plane is outside, and with no
// planes every point is inside.
bool IsInside(Vec3 p, std::span<const Plane> planes) {
    return std::ranges::all_of(planes,
                               [p](const Plane& plane) { return glm::dot(plane.normal, p) + plane.distance > 0; });
}

// The sign tells which way the corners turn around up. Normalizing makes the size independent of
// the edge lengths.
float GetWinding(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 up, bool normalize) {
    const auto edge = [&](Vec3 to) { return normalize ? Normalized(to - p0) : to - p0; };
    return glm::dot(up, glm::cross(edge(p1), edge(p2)));
}

// Wraps the hull from the point with the least x, which is surely on it, taking the outermost next
// point until the start comes up again. Points are told apart by address, so equal positions still
// count separately.
std::vector<Vec3> ConvexHull(std::span<const Vec3> points, Vec3 up) {
    if (points.empty()) return {};
    const Vec3* const start = &*std::ranges::min_element(points, {}, [](Vec3 point) { return point.x; });
    std::vector<Vec3> hull;
    for (const Vec3* current = start; hull.size() < points.size();) {
        hull.push_back(*current);
        const Vec3* next = nullptr;
        for (const Vec3& point : points) {
            // Among points in one line, the later in the list wins.
            if (&point != current && (!next || GetWinding(*current, point, *next, up, false) <= 0)) next = &point;
        }
        if (!next || next == start) return hull;
        current = next;
    }
    // The walk has taken as many points as there are without closing; the limit keeps it from
    // running on.
    Log::Error("ConvexHull: hull has more points than source");
    return {};
}

void DrawCircle(Vec3 center, float radius) {
    DrawSegments(CIRCLE_SEGMENTS, [&](float step) {
        return center + radius * Vec3(std::cos(step * CIRCLE_STEP), 0, std::sin(step * CIRCLE_STEP));
    });
}

// Degrees, with 0 along +z and 90 along +x. A quarter turn gets 8 of the 32 segments; a span that
// rounds to none draws nothing.
void DrawArc(Vec3 center, float radius, float startAngle, float endAngle) {
    const int count = RoundToInt((endAngle - startAngle) / 360 * CIRCLE_SEGMENTS);
    DrawSegments(count, [&](float step) {
        const float angle = Lerp(startAngle, endAngle, step / static_cast<float>(count)) * DEG_TO_RAD;
        return center + radius * Vec3(std::sin(angle), 0, std::cos(angle));
    });
}

void DrawFrustum(const Mat4& matrix) {
    DrawPlanes(GetPlanesFromMatrix(matrix));
}

// The planes must be in paired order, or the edges would join the wrong corners.
void DrawPlanes(const Planes& planes) {
    const Corners corners = GetIntersectionPoints(planes);
    for (const auto& [from, to] : BOX_EDGES) Global<DebugLines>().Draw(corners[from], corners[to]);
}

}  // namespace com::brantov::vorlune::Tools
