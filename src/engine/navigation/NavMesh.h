#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/navigation/NavMeshVolumes.h"

class dtNavMesh;

namespace engine {

class NavQuery;
class NavTile;

/// Keeps the navigation mesh in step with the scenes, tile by tile; reached as Global<NavMesh>(). It is for the engine:
/// the game asks Navigation.
class NavMesh final : public Tracked {
public:
    NavMesh();
    ~NavMesh() override;

    /// Bakes what is out of date. The answer is valid until the scenes next change.
    NavQuery& Query();
    /// Bakes likewise, and changes whenever there was something to bake.
    int Version();
    /// The exact height of the ground within a step or two of the point, which the mesh only approximates.
    std::optional<float> GroundHeight(Vec3 point) const;

    void Add(NavMeshBounds& limit);
    void Remove(NavMeshBounds& limit);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);

private:
    void Invalidate(const Bounds& changed);
    void StartOver();
    void BakeStaleTiles();
    NavTile Survey(int column, int row) const;

    LayerMask solidLayers;
    Registry<NavMeshBounds> limits;
    Registry<NavMeshObstacle> obstacles;

    Bounds area;
    int columns = 0;
    int rows = 0;
    std::vector<bool> isTileStale;  // row by row; empty when the area itself has changed
    bool isStale = true;
    int version = 0;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<NavQuery> query;
};

}  // namespace engine
