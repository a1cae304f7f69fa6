#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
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

/// The rigid parts of one figure that are drawn together, at most; each vertex names its part, whose matrix the
/// shaders take from an array of this size.
inline constexpr int FIGURE_PARTS = 32;
inline const std::string FIGURE_PARTS_DEFINE = fmt::format("#define FIGURE_PARTS {}\n", FIGURE_PARTS);

/// Meshes gathered in the GPU's format, to become one GpuMesh.
class MeshPacker {
public:
    void Add(const Mesh& mesh, const Appearance& appearance = {});
    /// As it is, to be moved by the matrix of that part, 0 to FIGURE_PARTS - 1.
    void AddPart(const Mesh& mesh, int part);

private:
    friend class GpuMesh;

    struct PackedVertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        glm::u8vec4 color;
        glm::u8vec4 traits;  ///< surface, takes tint and thin radius, glow, part
    };

    /// The opaque triangles of one mesh that was added.
    struct Part {
        std::uint32_t first;
        std::uint32_t count;
        Bounds bounds;
    };

    void Append(const Mesh& mesh, const Appearance& appearance, std::uint8_t part);

    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> opaque;
    std::vector<std::uint32_t> seeThrough;
    std::vector<Part> parts;
};

class GpuMesh {
public:
    enum class Faces { Opaque, SeeThrough, All };

    /// Meshes packed together keep their opaque triangles in groups of about this many, which are left out one by
    /// one where they are out of sight. Pack those that lie near each other one after the other.
    static constexpr int GROUP_TRIANGLES = 600;

    /// A run of opaque indices.
    struct Group {
        int first;
        int count;
        Bounds bounds;
    };

    explicit GpuMesh(const MeshPacker& packed);

    bool Has(Faces faces) const { return Count(faces) > 0; }
    int TriangleCount(Faces faces) const { return Count(faces) / 3; }
    /// With the program in use. Of the opaque faces, only the groups that touch `seen` are drawn, if it is given.
    void Draw(Faces faces, DrawStats& stats, const Frustum* seen = nullptr) const;
    /// None if it is one mesh or a small pack of them.
    std::span<const Group> Groups() const { return groups; }
    void DrawGroup(std::size_t index, DrawStats& stats) const;

private:
    int Count(Faces faces) const;
    void DrawRange(int first, int count, DrawStats& stats) const;

    VertexBuffer vertices;
    Buffer indices;
    int opaqueCount;
    int seeThroughCount;
    std::vector<Group> groups;
    Footprint footprint;
};

}  // namespace engine::gl
