/*
 * Sorts triangles into an opaque run and a see-through one, and measures the box around the
 * vertices.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> allVertices, std::span<const std::uint32_t> triangles)
    : vertices(std::move(allVertices)) {
    // Builders grow their lists as they go; a mesh lives long.
    vertices.shrink_to_fit();
    const auto take = [&](bool seeThrough) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // The first corner alone decides for its triangle.
            if (vertices.at(triangles[i]).IsSeeThrough() != seeThrough) continue;
            indices.insert(indices.end(), triangles.begin() + i, triangles.begin() + i + 3);
        }
    };
    indices.reserve(triangles.size());
    take(false);
    // Must be read between the two passes, as the see-through run starts here.
    opaqueCount = indices.size();
    take(true);

    // Without vertices the bounds stay at their default.
    if (vertices.empty()) return;
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    bounds = Bounds::FromMinMax(min, max);
}

}  // namespace engine
