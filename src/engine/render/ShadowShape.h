#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// A mesh's opaque faces as a shadow map sees them: positions alone, with the corners that share a cell of the given
/// width merged into one. Whatever the map could tell apart keeps its outline to within a cell; what is finer falls
/// away, and so do faces that come out twice. Both windings are kept, as a shadow has no back.
struct ShadowShape {
    static ShadowShape Of(const Mesh& mesh, float cellWidth);

    std::vector<Vec3> corners;
    std::vector<std::uint32_t> triangles;
};

}  // namespace engine
