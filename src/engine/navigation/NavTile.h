#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Geometry.h"

namespace engine {

/// One square of the navigation mesh, with all its storeys, on its way from colliders to polygons.
class NavTile {
public:
    static constexpr float CELL_SIZE = 0.1f;
    static constexpr int CELLS = 64;
    static constexpr float SIZE = CELLS * CELL_SIZE;
    static constexpr int BORDER = 5;  ///< cells of its neighbours that it looks at
    static constexpr float MARGIN = BORDER * CELL_SIZE;

    struct FreeData {
        void operator()(unsigned char* data) const;
    };

    /// The tile at that column and row of `area`.
    NavTile(const Bounds& area, int column, int row);

    /// The space whose contents matter to it, which reaches a little into its neighbours.
    const Bounds& Reach() const { return reach; }
    void AddSolid(const Convex& shape);
    /// `placement` takes the cube from -1 to 1 to the box that is kept clear.
    void AddObstacle(const Mat4& placement) { obstacles.push_back(placement); }

    /// Fills `data`, unless nothing here is walkable. Tiles may bake side by side on several threads.
    void Bake();

    int column;
    int row;
    std::unique_ptr<unsigned char, FreeData> data;
    int dataSize = 0;

private:
    void AddBox(const OrientedBox& box);
    void AddTriangle(const Triangle& triangle, float upward);

    Bounds reach;
    std::vector<Triangle> triangles;
    std::vector<unsigned char> areas;  // whether each triangle is walkable
    std::vector<Mat4> obstacles;
};

}  // namespace engine
