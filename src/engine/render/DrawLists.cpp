/*
 * Packs the overlay's triangles into one vertex array, cut into runs by texture.
 */
#include "engine/render/DrawLists.h"

namespace engine {

void OverlayList::AddTriangles(std::span<const OverlayVertex> corners, const Texture* texture) {
    // Only the last batch can grow: textures A, B, A make three batches, which keeps the order of
    // drawing.
    if (batches.empty() || batches.back().texture != texture) {
        batches.push_back({texture, static_cast<int>(vertices.size())});
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    batches.back().vertexCount += static_cast<int>(corners.size());
}

void OverlayList::Clear() {
    vertices.clear();
    batches.clear();
}

}  // namespace engine
