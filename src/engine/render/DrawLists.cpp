#include "engine/render/DrawLists.h"

namespace engine {

void OverlayList::AddQuad(const Rect& rect, Color color, const Texture* texture, const Rect& uv) {
    const OverlayVertex low{rect.min, uv.min, color};
    const OverlayVertex high{rect.max, uv.max, color};
    const OverlayVertex right{{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color};
    const OverlayVertex left{{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color};
    AddTriangles(std::array{low, right, high, low, high, left}, texture);
}

void OverlayList::AddTriangles(std::span<const OverlayVertex> corners, const Texture* texture) {
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, static_cast<int>(vertices.size())});
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    batches.back().vertexCount += static_cast<int>(corners.size());
}

void OverlayList::Clear() {
    vertices.clear();
    batches.clear();
    clip.reset();
}

}  // namespace engine
