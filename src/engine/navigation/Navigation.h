#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct NavPath {
    /// From the walkable point nearest to the start, to the one nearest to the goal that can be reached from there.
    /// Empty if nothing near the start is walkable.
    std::vector<Vec3> corners;
    /// It ends at the goal's foot, give or take the distance that walkers keep from walls.
    bool reachesGoal = false;

    float Length() const;
};

/// Where people can walk: on the static, solid colliders that the layer "Character" collides with, inside the
/// NavMeshBounds and outside every NavMeshObstacle. The mesh is baked by the first question that needs it, and the
/// parts under a static collider or obstacle that has been switched since are baked again by the next.
class Navigation {
public:
    /// Reuses the memory of `path`. A goal above a floor, such as a switch on a wall, stands for that floor.
    static void FindPath(Vec3 from, Vec3 to, NavPath& path);
    static NavPath FindPath(Vec3 from, Vec3 to);
    /// The nearest walkable point, if there is one within `range` along every axis.
    static std::optional<Vec3> NearestPoint(Vec3 point, float range);
};

}  // namespace engine
