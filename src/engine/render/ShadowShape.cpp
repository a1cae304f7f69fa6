/*
 * Thins a mesh by clustering: each vertex goes to the grid cell it lies in, each occupied cell
 * becomes one corner, and the faces are rewritten to those corners.
 */
#include "engine/render/ShadowShape.h"

#include <unordered_map>

namespace engine {
namespace {

struct CellHash {
    std::size_t operator()(glm::ivec3 cell) const {
        // Unsigned, so that large products wrap; in signed integers the overflow would be
        // undefined.
        const auto bits = glm::uvec3(cell);
        return (bits.x * 73856093u) ^ (bits.y * 19349663u) ^ (bits.z * 83492791u);
    }
};

}  // namespace

ShadowShape ShadowShape::Of(const Mesh& mesh, float cellWidth) {
    const std::span<const Vertex> vertices = mesh.Vertices();
    std::unordered_map<glm::ivec3, std::uint32_t, CellHash> cells;
    std::vector<std::uint32_t> merged(vertices.size());
    std::vector<Vec4> sums;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A bare cast would round towards zero and double the cells there. With a width of 0.5,
        // -0.2 falls in cell -1 and 0.2 in cell 0.
        const glm::ivec3 cell(glm::floor(vertices[i].position / cellWidth));
        const auto [place, isNew] = cells.try_emplace(cell, static_cast<std::uint32_t>(sums.size()));
        if (isNew) sums.emplace_back(0);
        // w counts the vertices, so dividing by it later gives their mean. It is at least 1, as a
        // cell is only made for a vertex.
        sums[place->second] += Vec4(vertices[i].position, 1);
        merged[i] = place->second;
    }

    std::vector<std::array<std::uint32_t, 3>> faces;
    const std::span<const std::uint32_t> opaque = mesh.OpaqueIndices();
    for (std::size_t i = 0; i + 2 < opaque.size(); i += 3) {
        std::array face{merged[opaque[i]], merged[opaque[i + 1]], merged[opaque[i + 2]]};
        // Sorting puts equal corners side by side, so two comparisons find a collapsed face: (7,
        // 2, 7) becomes (2, 7, 7) and goes. It also makes faces that differ only in corner order
        // alike, and the winding is lost.
        std::ranges::sort(face);
        if (face[0] != face[1] && face[1] != face[2]) faces.push_back(face);
    }
    std::ranges::sort(faces);
    faces.erase(std::ranges::unique(faces).begin(), faces.end());

    ShadowShape shape;
    shape.corners.reserve(sums.size());
    for (const Vec4& sum : sums) shape.corners.push_back(Vec3(sum) / sum.w);
    shape.triangles.reserve(faces.size() * 3);
    for (const auto& face : faces) shape.triangles.insert(shape.triangles.end(), face.begin(), face.end());
    return shape;
}

}  // namespace engine
