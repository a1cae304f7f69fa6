#pragma once

#include <array>
#include <optional>
#include <variant>

#include "engine/core/Math.h"

/// The exact tests behind casts, triggers and the character mover. All that moves in them is a capsule, which leaves
/// three pairs of shapes, each with a closed form that is as precise on a kilometre of ground as on a door handle.
namespace engine {

/// All points within `radius` of a segment. A sphere has both ends in one place.
struct Capsule {
    Vec3 a{0};
    Vec3 b{0};
    float radius = 0;

    Capsule Moved(Vec3 offset) const { return {a + offset, b + offset, radius}; }
    Bounds WorldBounds() const { return {(a + b) * 0.5f, glm::abs(b - a) * 0.5f + radius}; }
};

struct OrientedBox {
    Vec3 center{0};
    Mat3 axes{1};
    Vec3 extents{0};

    Bounds WorldBounds() const;
};

using Triangle = std::array<Vec3, 3>;
using Convex = std::variant<OrientedBox, Capsule, Triangle>;

/// The space that a query may touch: a box that travels along `motion`.
struct Probe {
    Bounds box;
    Vec3 motion{0};
};

class ConvexVisitor {
public:
    virtual void Visit(const Convex& piece) = 0;

protected:
    ~ConvexVisitor() = default;
};

/// A place on a shape's surface, with the normal pointing out of the shape.
struct Contact {
    Vec3 point{0};
    Vec3 normal = UP;
    float distance = 0;
};

/// Where the shape is nearest to the capsule. The distance is negative by the depth of an overlap.
Contact Separation(const Capsule& capsule, const Convex& shape);
/// Where the capsule first presses on the shape; one that it already touches is missed on the way out or along.
std::optional<Contact> Sweep(const Capsule& capsule, Vec3 direction, float maxDistance, const Convex& shape);
/// Misses a shape in which the ray starts.
std::optional<Contact> Intersect(const Ray& ray, float maxDistance, const Convex& shape);
/// For boxes and capsules; a triangle has no inside and overlaps nothing.
bool Overlap(const Convex& first, const Convex& second);

}  // namespace engine
