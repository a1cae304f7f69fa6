#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Puts a mesh together from shapes. Each is centred on the origin unless it says otherwise, is moved by `transform`
/// (which may mirror), and takes the current paint. Patterns are laid in the mesh's space, so they run on from one
/// shape to the next: courses lie level on walls and roofs, and planks run along x on floors.
class MeshBuilder {
public:
    Mat4 transform{1};
    Color color;
    Surface surface = Surface::Plain;
    bool takesTint = true;
    /// Turns the pattern by a quarter.
    bool turnsPattern = false;
    /// Round shapes show their facets.
    bool isFaceted = false;
    /// How far, in metres, round shapes and bevels may stray from their true form: for a mesh that stands in for
    /// another where the eye is too far off to see the difference. Rough and faceted shapes keep theirs.
    float tolerance = 0;

    MeshBuilder& Paint(Color newColor, Surface newSurface = Surface::Plain);
    /// Sets `transform`.
    MeshBuilder& Place(Vec3 position, Quat rotation = NO_ROTATION, Vec3 scale = Vec3(1));

    /// `taper` scales the top's x and z, and `shear` moves it.
    void Box(Vec3 size, float bevel = 0, Vec2 taper = Vec2(1), Vec2 shear = Vec2(0));
    void BoxBetween(Vec3 min, Vec3 max, float bevel = 0);
    /// Along y. A top radius of 0 makes a cone.
    void Cylinder(float bottomRadius, float topRadius, float height, int sides = 12, float bevel = 0);
    /// `roughness` dents it by that share of its radius, for crowns and rocks; `seed` picks the dents.
    void Sphere(Vec3 radii, int sides = 12, float roughness = 0, int seed = 0);
    /// Along y; `height` includes the caps.
    void Capsule(float radius, float height, int sides = 12);
    /// Turns a profile of (radius, y) about y. The outside is to the right of a profile that runs upwards. Its ends
    /// are left open unless their radius is 0, and its sharp corners stay sharp.
    void Lathe(std::span<const Vec2> profile, int sides = 12, float arc = 360);
    /// An outline in x and y, concave or not and in either direction, made `depth` thick along z. `taper` scales
    /// the thickness at its top.
    void Extrusion(std::span<const Vec2> outline, float depth, float bevel = 0, float taper = 1);
    /// With flat caps, unless the last point is the first.
    void Tube(std::span<const Vec3> points, float radius, int sides = 8);
    /// In x and y, seen from -z, with a picture's uv.
    void Quad(Vec2 size);
    /// A flat face, concave or not, whose corners run clockwise as seen from its front.
    void Polygon(std::span<const Vec3> corners);
    void Polygon(std::initializer_list<Vec3> corners) { Polygon(std::span(corners.begin(), corners.size())); }
    /// Smooth ground: rows of `columns` points, x growing along a row and z from row to row. `colors` is empty, or has
    /// one for each point.
    void Grid(std::span<const Vec3> points, int columns, std::span<const Color> colors = {});
    /// Keeps the mesh's own paint.
    void Append(const Mesh& mesh);

    bool IsEmpty() const { return indices.empty(); }
    /// Leaves the builder empty.
    std::shared_ptr<const Mesh> Build();

private:
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };

    Vertex Painted(Vec3 position, Vec3 normal, Vec2 uv) const;
    /// As few as keep `arc` degrees of a turn of this radius within the tolerance, yet more than a prism has.
    int SidesWithin(int sides, float radius, float arc = 360) const;
    /// None where leaving it out stays within the tolerance.
    float BevelWithin(float bevel) const;
    /// How much `transform` enlarges at most.
    float Enlargement() const;
    /// Rows of `columns` corners, joined into a smooth or faceted skin.
    void Skin(std::span<const Corner> corners, int columns);
    /// Winds it to face the way of its corners' normals, and drops it if it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a vertex, given in the mesh's space, whose pattern lies in the plane of its normal.
    std::uint32_t AddPlanar(Vec3 position, Vec3 normal);
    void Face(std::span<const Vec3> corners, Vec3 normal);
    Mat3 NormalMatrix() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
