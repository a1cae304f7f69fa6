/*
 * Measures how far a capsule is from a box, a capsule or a triangle, and builds most other tests
 * on that. Separation() picks the routine for the held shape and returns the nearest point, the
 * outward normal and a signed distance. Sweep() repeats it while advancing the capsule, and a ray
 * against a capsule is the sweep of a bare point. Rays against boxes and triangles, and overlaps
 * of two boxes, have direct tests of their own.
 */
#include "engine/physics/Geometry.h"

#include <limits>

namespace engine {
namespace {

constexpr float TINY = 1e-6f;
constexpr float TOUCHING = 5e-5f;  // metres
constexpr float GRAZING = 1e-4f;   // metres of approach for each metre of travel
constexpr int MAX_SWEEP_STEPS = 24;

/// The nearest points of a capsule's segment and of something else.
struct PointPair {
    Vec3 onSegment;
    Vec3 onOther;

    float SqrDistance() const { return SqrLength(onSegment - onOther); }
};

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    const float sqrLength = SqrLength(b - a);
    // Both ends in one place, as in a sphere, would otherwise mean a division by zero.
    return sqrLength < TINY * TINY ? a : Lerp(a, b, glm::dot(point - a, b - a) / sqrLength);
}

PointPair ClosestOfSegments(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 across = glm::cross(b - a, d - c);
    const float sqrAcross = SqrLength(across);
    // Parallel segments have no single nearest place, and the division would fail, so the search
    // starts from `a`. Projecting on to the second segment and back then finds a nearest pair.
    const float t = sqrAcross < TINY * TINY ? 0 : glm::dot(glm::cross(c - a, d - c), across) / sqrAcross;
    const Vec3 onOther = ClosestOnSegment(c, d, Lerp(a, b, t));
    return {ClosestOnSegment(a, b, onOther), onOther};
}

/// `fallback` serves as the normal where the points coincide.
Contact ContactOf(const PointPair& pair, float radius, Vec3 fallback) {
    const float distance = std::sqrt(pair.SqrDistance());
    return {pair.onOther, distance > TINY ? (pair.onSegment - pair.onOther) / distance : fallback, distance - radius};
}

/// Whether the point lies over the triangle, seen along its normal.
bool Covers(const Triangle& triangle, Vec3 normal, Vec3 point) {
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = triangle[(i + 1) % 3] - triangle[i];
        // This is the edge's length times the distance to it, negative outside. Comparing squares
        // with the squared length avoids a root, and lets points pass up to TOUCHING outside the
        // edge.
        const float inward = glm::dot(glm::cross(edge, point - triangle[i]), normal);
        // A little generous, so that no ray slips between two neighbours.
        if (inward < 0 && inward * inward > TOUCHING * TOUCHING * SqrLength(edge)) return false;
    }
    return true;
}

Vec3 NormalOf(const Triangle& triangle) {
    // The winding decides which way it points; callers turn it to the side they need.
    return glm::normalize(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
}

/// The point of a segment that is nearest to a box around the origin.
Vec3 ClosestToBox(Vec3 a, Vec3 b, Vec3 extents) {
    // The slope of the squared distance rises along the segment, and is linear between the planes of the faces.
    const Vec3 along = b - a;
    const auto slopeAt = [&](float t) {
        const Vec3 point = a + along * t;
        return glm::dot(along, point - glm::clamp(point, -extents, extents));
    };
    // Each pair holds a place on the segment and the slope there. The slope stays negative at
    // `low` and never negative at `high`, so the minimum lies between them and the last
    // interpolation can't divide by zero.
    Vec2 low(0, slopeAt(0));
    Vec2 high(1, slopeAt(1));
    if (low.y >= 0) return a;
    if (high.y <= 0) return b;

    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < TINY) continue;
        for (const float face : {-extents[axis], extents[axis]}) {
            // Crossing a face's plane is where the slope can bend. From (-3, 2, 0) to (3, 2, 0)
            // with extents of 1, the plane x = -1 is crossed at t = 1/3 with slope 0, which
            // becomes `high` and gives (-1, 2, 0).
            const float t = (face - a[axis]) / along[axis];
            if (t <= low.x || t >= high.x) continue;
            const float slope = slopeAt(t);
            (slope < 0 ? low : high) = {t, slope};
        }
    }
    return a + along * Lerp(low.x, high.x, InverseLerp(low.y, high.y, 0));
}

/// The face by which a segment that runs through a box around the origin leaves it soonest.
Contact ShallowestFace(Vec3 a, Vec3 b, Vec3 inside, Vec3 extents) {
    Contact best{.distance = -std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // The whole segment has to get past the face, so the end that is further behind
            // counts. The greatest value is the shallowest: for a point at x = 0.9 in a box with
            // extents of 1, the face at +x gives -0.1 and the one at -x gives -1.9.
            const float distance = std::min(a[axis] * side, b[axis] * side) - extents[axis];
            if (distance <= best.distance) continue;
            best = {inside, Vec3(0), distance};
            best.point[axis] = side * extents[axis];
            best.normal[axis] = side;
        }
    }
    return best;
}

Contact SeparationFrom(const Capsule& capsule, const OrientedBox& box) {
    // A vector times the matrix is its dot product with each axis, which undoes the rotation as
    // long as the axes are orthonormal.
    const Vec3 a = (capsule.a - box.center) * box.axes;
    const Vec3 b = (capsule.b - box.center) * box.axes;
    const Vec3 nearest = ClosestToBox(a, b, box.extents);
    const PointPair pair{nearest, glm::clamp(nearest, -box.extents, box.extents)};

    // Closer than this, the difference of the two points is too small to give a reliable
    // direction, and inside the box it is zero.
    const bool isOutside = pair.SqrDistance() > TOUCHING * TOUCHING;
    const Contact local = isOutside ? ContactOf(pair, 0, UP) : ShallowestFace(a, b, nearest, box.extents);
    return {box.center + box.axes * local.point, box.axes * local.normal, local.distance - capsule.radius};
}

Contact SeparationFrom(const Capsule& capsule, const Capsule& other) {
    // Both radii come off the distance between the segments: radii of 0.3 and 0.5 with the
    // segments 1 apart leave 0.2.
    Contact contact = ContactOf(ClosestOfSegments(capsule.a, capsule.b, other.a, other.b), capsule.radius, RIGHT);
    contact.point += contact.normal * other.radius;
    contact.distance -= other.radius;
    return contact;
}

Contact SeparationFrom(const Capsule& capsule, const Triangle& triangle) {
    const Vec3 normal = NormalOf(triangle);
    const float heightA = glm::dot(capsule.a - triangle[0], normal);
    const float heightB = glm::dot(capsule.b - triangle[0], normal);
    // Pushes towards the side on which most of the segment lies, so either face of a triangle can
    // stop a capsule.
    const Vec3 outward = heightA + heightB < 0 ? -normal : normal;
    const float lesserHeight = std::min(std::abs(heightA), std::abs(heightB));

    if (heightA * heightB < 0) {
        const Vec3 crossing = Lerp(capsule.a, capsule.b, heightA / (heightA - heightB));
        // Getting out means lifting the shorter part through the plane, and then the radius:
        // heights of 0.5 and -0.2 with radius 0.3 give -0.5.
        if (Covers(triangle, normal, crossing)) return {crossing, outward, -lesserHeight - capsule.radius};
    } else {
        // On one side of the plane, the end nearer to it decides. If it isn't over the triangle,
        // the nearest point lies on an edge, which the search below covers.
        const Vec3 lowerEnd = std::abs(heightA) < std::abs(heightB) ? capsule.a : capsule.b;
        if (Covers(triangle, normal, lowerEnd)) {
            return {lowerEnd - outward * lesserHeight, outward, lesserHeight - capsule.radius};
        }
    }

    // The closing edge goes first, because the loop only reaches the other two.
    PointPair best = ClosestOfSegments(capsule.a, capsule.b, triangle[2], triangle[0]);
    for (int i = 0; i < 2; ++i) {
        const PointPair pair = ClosestOfSegments(capsule.a, capsule.b, triangle[i], triangle[i + 1]);
        if (pair.SqrDistance() < best.SqrDistance()) best = pair;
    }
    return ContactOf(best, capsule.radius, outward);
}

std::optional<Contact> IntersectWith(const Ray& ray, float maxDistance, const OrientedBox& box) {
    const Vec3 origin = (ray.origin - box.center) * box.axes;
    const Vec3 direction = ray.direction * box.axes;
    // Stays negative if the ray starts inside or beyond the box, and either counts as a miss.
    Contact entry{.distance = -1};
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, so it must already run between
        // them.
        if (std::abs(direction[axis]) < TINY) {
            if (std::abs(origin[axis]) > box.extents[axis]) return std::nullopt;
            continue;
        }
        // The near face is the one that looks against the ray. From x = -3 along +x with extents
        // of 1, the ray enters at 2 and leaves at 4; it hits if the latest entry comes no later
        // than the earliest exit.
        const float side = direction[axis] > 0 ? -1 : 1;
        const float toNearFace = (side * box.extents[axis] - origin[axis]) / direction[axis];
        if (toNearFace > entry.distance) entry = {ray.At(toNearFace), box.axes[axis] * side, toNearFace};
        exit = std::min(exit, (-side * box.extents[axis] - origin[axis]) / direction[axis]);
    }
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

std::optional<Contact> IntersectWith(const Ray& ray, float maxDistance, const Capsule& capsule) {
    const Capsule point{ray.origin, ray.origin};
    // The sweep would report a start inside as a hit when the ray heads inwards, so that case is
    // sorted out first.
    if (SeparationFrom(point, capsule).distance < 0) return std::nullopt;
    return Sweep(point, ray.direction, maxDistance, capsule);
}

std::optional<Contact> IntersectWith(const Ray& ray, float maxDistance, const Triangle& triangle) {
    const Vec3 normal = NormalOf(triangle);
    const float along = glm::dot(ray.direction, normal);
    if (std::abs(along) < TINY) return std::nullopt;
    const float distance = glm::dot(triangle[0] - ray.origin, normal) / along;
    if (distance < 0 || distance > maxDistance || !Covers(triangle, normal, ray.At(distance))) return std::nullopt;
    // Both sides can be hit, and the normal is turned to face the ray.
    return Contact{ray.At(distance), along < 0 ? normal : -normal, distance};
}

bool BoxesOverlap(const OrientedBox& first, const OrientedBox& second) {
    // Two boxes are apart exactly if their shadows on one of these 15 axes are: three from each
    // box and nine cross products.
    const auto separates = [&](Vec3 axis) {
        const auto reach = [axis](const OrientedBox& box) { return glm::dot(glm::abs(axis * box.axes), box.extents); };
        // Parallel edges give a cross product of about zero, where all terms vanish; TINY keeps
        // rounding from passing that off as a gap.
        return std::abs(glm::dot(second.center - first.center, axis)) > reach(first) + reach(second) + TINY;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(first.axes[i]) || separates(second.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(first.axes[i], second.axes[j]))) return false;
        }
    }
    return true;
}

}  // namespace

Bounds OrientedBox::WorldBounds() const {
    // Adds up what each axis contributes to each world direction: a cube with extents of 1, turned
    // by 45 degrees about y, reaches 1.41 along x and z.
    return {center, Mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * extents};
}

Contact Separation(const Capsule& capsule, const Convex& shape) {
    return std::visit([&](const auto& held) { return SeparationFrom(capsule, held); }, shape);
}

std::optional<Contact> Sweep(const Capsule& capsule, Vec3 direction, float maxDistance, const Convex& shape) {
    // The shape lies wholly behind the plane through its nearest point, so it is always safe to go on to that plane.
    float travelled = 0;
    for (int step = 1;; ++step) {
        const Contact nearest = Separation(capsule.Moved(direction * travelled), shape);
        const float approach = -glm::dot(nearest.normal, direction);
        // Also ends the sweep when the shape is being left or passed alongside, and keeps the
        // division below away from zero.
        if (approach < GRAZING) return std::nullopt;
        // An overlap with inward motion ends here at once, with a distance of 0. When the steps
        // run out, the place reached so far counts as the hit, which stops the capsule early
        // rather than letting it through.
        if (nearest.distance < TOUCHING || step == MAX_SWEEP_STEPS) {
            return Contact{nearest.point, nearest.normal, travelled};
        }
        // Only the part of the travel that goes against the normal closes the gap: a distance of 1
        // at an approach of 0.5 allows 2.
        travelled += nearest.distance / approach;
        if (travelled > maxDistance) return std::nullopt;
    }
}

std::optional<Contact> Intersect(const Ray& ray, float maxDistance, const Convex& shape) {
    return std::visit([&](const auto& held) { return IntersectWith(ray, maxDistance, held); }, shape);
}

bool Overlap(const Convex& first, const Convex& second) {
    if (std::holds_alternative<Triangle>(first) || std::holds_alternative<Triangle>(second)) return false;
    if (const auto* capsule = std::get_if<Capsule>(&first)) return Separation(*capsule, second).distance <= 0;
    if (const auto* capsule = std::get_if<Capsule>(&second)) return Separation(*capsule, first).distance <= 0;
    // Triangles and capsules have been dealt with, so both shapes must be boxes here.
    return BoxesOverlap(std::get<OrientedBox>(first), std::get<OrientedBox>(second));
}

}  // namespace engine
