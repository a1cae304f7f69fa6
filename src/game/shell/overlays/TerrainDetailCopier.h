#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Terrain;
}

namespace com::brantov::vorlune {

/// One of a terrain's details, as a real object would stand in its place.
struct DetailedObjectInstance {
    /// About the terrain's density's share of the cells that hold any.
    static std::vector<DetailedObjectInstance> ExportObjects(const Terrain& terrain);

    Prefab prototype;
    Vec3 Position{0};
    Vec3 Rotation{0};
    Vec3 Scale{1};
};

/// A level designer's tool: with `copy` set, it scatters real objects where the terrain has details.
class TerrainDetailCopier final : public Component {
public:
    static void Describe(Schema<TerrainDetailCopier>& schema);

    void CopyTerrain();

private:
    void OnBuild() override;

    bool copy = false;
    int instanceSkips = 50;  // between two that are placed
    Ref<Terrain> terrain;
};

}  // namespace com::brantov::vorlune
