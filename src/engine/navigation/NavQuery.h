#pragma once

#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/Navigation.h"

namespace engine {

/// Finds points and paths on a mesh as it is now. Private to this folder.
///
/// It knows the mesh's islands, the parts between which there is no way. That lets it end the way to a goal that can't
/// be reached at the truly nearest point, and ignore the tops of tables and beds.
class NavQuery {
public:
    explicit NavQuery(dtNavMesh& mesh);

    std::optional<Vec3> NearestPoint(Vec3 point, float range) const;
    void FindPath(Vec3 from, Vec3 to, NavPath& path);

private:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    void FindIslands();
    int& IslandOf(dtPolyRef polygon);
    std::optional<Place> Nearest(Vec3 point, Vec3 range) const;
    Place NearestOnIsland(Vec3 goal, const Place& start);
    void WidenCorners(std::vector<Vec3>& corners) const;
    void CutCorners(std::vector<Vec3>& corners) const;
    bool IsClear(Vec3 from, Vec3 to) const;

    dtNavMesh& mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::vector<std::vector<int>> islands;  // by tile and polygon
    std::vector<dtPolyRef> polygons;
};

}  // namespace engine
