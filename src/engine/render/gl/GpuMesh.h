#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/ShadowShape.h"
#include "engine/render/gl/Gl.h"

namespace engine {
struct DrawStats;
}

namespace engine::gl {

/// How one renderer's mesh appears.
struct Appearance {
    bool operator==(const Appearance&) const = default;

    Mat4 matrix{1};
    Color color;
    Color tint;
    float glow = 0;
};

/// Meshes gathered in the GPU's format, to become one GpuMesh.
class MeshPacker {
public:
    void Add(const Mesh& mesh, const Appearance& appearance = {});

private:
    friend class GpuMesh;

    struct PackedVertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        glm::u8vec4 color;
        glm::u8vec4 traits;  ///< surface, takes tint, glow
    };

    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> opaque;
    std::vector<std::uint32_t> seeThrough;
};

class GpuMesh {
public:
    enum class Faces { Opaque, SeeThrough, All };

    explicit GpuMesh(const MeshPacker& packed);

    bool Has(Faces faces) const { return Count(faces) > 0; }
    int TriangleCount(Faces faces) const { return Count(faces) / 3; }
    /// With the program in use.
    void Draw(Faces faces, DrawStats& stats) const;

private:
    int Count(Faces faces) const;

    VertexBuffer vertices;
    Buffer indices;
    int opaqueCount;
    int seeThroughCount;
    Footprint footprint;
};

/// A shadow shape on the GPU, for the program that draws depth alone.
class GpuShape {
public:
    explicit GpuShape(const ShadowShape& shape);

    void Draw(DrawStats& stats) const;

private:
    VertexBuffer corners;
    Buffer indices;
    int count;
    Footprint footprint;
};

}  // namespace engine::gl
