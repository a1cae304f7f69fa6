#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuMesh.h"

namespace engine::gl {

/// A chunk, or a renderer that is in none, on its way into a picture.
struct DrawItem {
    const GpuMesh* mesh = nullptr;
    /// Null for a chunk.
    const Renderer* renderer = nullptr;
    Bounds bounds;
    /// What it is sorted by.
    float distance = 0;
    /// Of a chunk's groups, the one whose opaque faces it stands for; or all of the mesh.
    int group = -1;
    /// For the rigid parts of a figure drawn together, each part's matrix, which its vertices name; `renderer` is then
    /// the first part, whose looks all share.
    std::span<const Mat4> parts;

    int OpaqueTriangles() const {
        return group < 0 ? mesh->TriangleCount(GpuMesh::Faces::Opaque) : mesh->Groups()[group].count / 3;
    }
};

}  // namespace engine::gl
