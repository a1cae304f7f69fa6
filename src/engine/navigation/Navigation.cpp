/*
 * Answers questions about walking by passing them to the query of the global NavMesh, and measures
 * paths along their corners.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Global.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavQuery.h"

namespace engine {

// No corners or a single one give a length of 0.
float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

void Navigation::FindPath(Vec3 from, Vec3 to, NavPath& path) {
    Global<NavMesh>().Query().FindPath(from, to, path);
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    NavPath path;
    FindPath(from, to, path);
    return path;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float range) {
    return Global<NavMesh>().Query().NearestPoint(point, range);
}

}  // namespace engine
