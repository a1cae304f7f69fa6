#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/Math.h"
#include "engine/render/Identity.h"

namespace engine {

/// What a face is made of: its pattern, true to scale, and how it takes the light. The colour is given apart.
enum class Surface : std::uint8_t {
    Plain,
    Plaster,
    Brick,
    Stone,
    RoofTile,
    FloorTile,
    WallTile,
    Planks,
    Wood,
    Concrete,
    Paving,
    Asphalt,
    Gravel,
    Grass,
    Soil,
    Fabric,
    Carpet,
    Foliage,
    Bark,
    Corrugated,
    Metal,
    Plastic,
    CarPaint,
    Water,
    DarkGlass,  ///< mirrors the sky and hides what is behind: for windows without a room
    Glass,      ///< see-through
    Emissive,   ///< shines in its own colour
    Count
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal = UP;
    Vec2 uv{0};              ///< metres along the surface; 0..1 on a quad
    glm::u8vec4 color{255};  ///< sRGB; with an alpha below 255 the face is see-through
    Surface surface = Surface::Plain;
    bool takesTint = true;
    /// In millimetres, on a rod or wire thin enough to break into dashes far off: it is drawn at least a pixel wide.
    std::uint8_t thinRadius = 0;

    bool IsSeeThrough() const { return surface == Surface::Glass || color.a < 255; }
};

/// Triangles in main memory that never change; MeshBuilder makes them.
/// The front of a triangle a, b, c is the side of cross(b - a, c - a), from which its corners run clockwise.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::span<const std::uint32_t> indices);

    std::span<const Vertex> Vertices() const { return vertices; }
    /// Three for each triangle, the opaque ones first.
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const std::uint32_t> OpaqueIndices() const { return Indices().first(opaqueCount); }
    std::span<const std::uint32_t> SeeThroughIndices() const { return Indices().subspan(opaqueCount); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const Bounds& GetBounds() const { return bounds; }
    const Identity& GetIdentity() const { return identity; }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t opaqueCount = 0;
    Bounds bounds;
    Identity identity;
};

}  // namespace engine
