#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

struct PlacedMesh {
    const Mesh* mesh = nullptr;
    Mat4 matrix{1};
};

/// How shut in each place of a box is. Moving and static things alike look themselves up in it, a little way out
/// along their normal, so that no mesh needs extra vertices and no wall lets the other side's light through.
struct LightGrid {
    /// How many cells out from a surface to look.
    static constexpr float LOOKUP_OFFSET = 1.45f;

    struct Cell {
        /// How near the corners are, for a face that looks along x, y or z; 0 in the open.
        std::uint8_t occlusion[3];
        /// The share of the sky that is seen.
        std::uint8_t sky;
    };

    /// Where the meshes' detail is, and no larger than gives fine cells.
    static Bounds ChooseBox(std::span<const PlacedMesh> meshes);
    static LightGrid Bake(std::span<const PlacedMesh> meshes, const Bounds& box);

    /// The nearest cell.
    Cell At(Vec3 point) const;

    Vec3 origin{0};
    float cellSize = 1;
    glm::ivec3 size{1};
    /// x runs fastest, then z, then y.
    std::vector<Cell> cells{Cell{{0, 0, 0}, 255}};
};

}  // namespace engine
