/*
 * Turns boxes, lathed profiles, extrusions, tubes, grids and whole meshes into one list of
 * vertices and one of triangles, which Build hands to a Mesh. The transform and paint in force
 * when a shape is added are worked into its vertices, so they must be set first. Round shapes lay
 * out rows of corners in their own space, and Skin places and joins them; flat faces go through
 * Face or AddPlanar. Triangles are stored by AddTriangle alone, which winds them to agree with
 * their vertices' normals, so its callers may pass corners in either order and under mirrored
 * transforms.
 */
#include "engine/render/MeshBuilder.h"

#include <utility>

#include "engine/core/Content.h"
#include "engine/core/Random.h"
#include "engine/render/Outline.h"

namespace engine {
namespace {

/// Edges of a profile that bend by less than 40 degrees are shaded as one curve.
constexpr float SMOOTH_COSINE = 0.766f;
/// Up to this many sides, a lathed shape is meant as a prism.
constexpr int PRISM_SIDES = 5;
/// Repeats within repeats would otherwise fill the memory.
constexpr std::size_t MAX_VERTICES = 1'000'000;
/// Millimetres; a tube as thick stays over a pixel wide as far as anything is drawn. Seven bits of the packed vertex.
constexpr float MAX_THIN_RADIUS = 128;

/// A corner of a profile with the normal on one side of it; a sharp corner comes twice.
struct ProfilePoint {
    std::size_t index;
    Vec2 normal;
    // Length along the profile up to this corner, for the pattern's coordinates.
    float distance;
};

// Gives one point for a smooth corner and two for a sharp one. A closed profile comes back to its
// first corner at the end, so that a skin over it closes: a square yields five corners of two
// points each, ten in all.
std::vector<ProfilePoint> TraceProfile(std::span<const Vec2> points, bool isClosed) {
    const std::size_t count = points.size();
    const std::size_t edges = isClosed ? count : count - 1;
    const auto normalOf = [&](std::size_t edge) {
        return outline::RightNormal(points[edge % count], points[(edge + 1) % count]);
    };
    std::vector<ProfilePoint> traced;
    float distance = 0;
    for (std::size_t i = 0; i <= edges; ++i) {
        // At the ends of an open profile both normals come from the one edge there, so an end is
        // never sharp.
        const Vec2 before = normalOf(isClosed ? i + count - 1 : std::max<std::size_t>(i, 1) - 1);
        const Vec2 after = normalOf(isClosed ? i : std::min(i, edges - 1));
        if (i > 0) distance += glm::distance(points[i - 1], points[i % count]);
        if (glm::dot(before, after) > SMOOTH_COSINE) {
            traced.push_back({i % count, Normalized(before + after), distance});
        } else {
            // The strip between these two points has no area, and the checks in Skin and
            // AddTriangle drop it.
            traced.push_back({i % count, before, distance});
            traced.push_back({i % count, after, distance});
        }
    }
    return traced;
}

/// Two directions in the plane of a normal: the first level, the second uphill.
std::pair<Vec3, Vec3> PlaneAxes(Vec3 normal) {
    // Close to vertical, the cross product with UP is almost zero and gives no usable direction,
    // so fixed axes stand in.
    if (std::abs(normal.y) > 0.995f) return {RIGHT, FORWARD};
    const Vec3 level = Normalized(glm::cross(normal, UP));
    return {level, glm::cross(level, normal)};
}

Vec3 Unit(Vec3 v) {
    const float length = glm::length(v);
    // A face without area has a zero normal; UP replaces it, as a division by zero would spread
    // through the mesh.
    return length > 0 ? v / length : UP;
}

Vec3 Around(float angle) {
    // Angle 0 points along +z, and a quarter turn along +x.
    return {std::sin(angle), 0, std::cos(angle)};
}

glm::u8vec4 ToBytes(Color color) {
    return glm::u8vec4(glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// Touches only what is added later; vertices already made keep their colour and surface.
MeshBuilder& MeshBuilder::Paint(Color newColor, Surface newSurface) {
    color = newColor;
    surface = newSurface;
    return *this;
}

// Lowers the number of sides as far as the tolerance allows and never raises it. With a reach of 1
// and a tolerance of 0.01, the widest step is 2 acos(0.99), about 0.283, so a full turn needs 23
// sides: 32 become 23, while 16 stay 16.
int MeshBuilder::SidesWithin(int sides, float radius, float arc) const {
    const float reach = radius * Enlargement();
    // Past this line there are at least seven sides, which keeps the bounds of the clamp below in
    // order.
    if (tolerance <= 0 || isFaceted || sides <= PRISM_SIDES + 1) return sides;
    // No side of a shape within the tolerance's width strays by more than that.
    if (reach <= tolerance) return PRISM_SIDES + 1;
    // A side of a polygon strays furthest from its circle in its middle, by r (1 - cos(half the angle of its step)).
    const float widestStep = 2 * Acos(1 - tolerance / reach);
    const int fewest = static_cast<int>(std::ceil(arc * DEG_TO_RAD / widestStep));
    // Not below six, because Lathe would shade a full turn of five sides as a prism.
    return std::clamp(fewest, PRISM_SIDES + 1, sides);
}

// A bevel too small to notice becomes exactly 0, which the shapes test for to leave out its
// triangles. The result is in the shape's own units, not enlarged.
float MeshBuilder::BevelWithin(float bevel) const {
    return bevel * Enlargement() <= tolerance ? 0 : bevel;
}

float MeshBuilder::Enlargement() const {
    // The columns are where the three axes end up, so the longest is the greatest stretch along an
    // axis: a scale of (1, 2, 3) gives 3.
    const Mat3 turn(transform);
    return std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
}

MeshBuilder& MeshBuilder::Place(Vec3 position, Quat rotation, Vec3 scale) {
    // Replaces the former transform; successive calls do not add up.
    transform = Compose(position, rotation, scale);
    return *this;
}

void MeshBuilder::Box(Vec3 size, float bevel, Vec2 taper, Vec2 shear) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // Stopping short of half the shortest side leaves each face some width, so that its normal can
    // still be measured.
    bevel = std::clamp(BevelWithin(bevel), 0.0f, std::min({half.x, half.y, half.z}) * 0.98f);
    const auto shaped = [&](Vec3 p) {
        // Runs from 0 at the bottom to 1 at the top, so taper and shear leave the bottom alone. A
        // box 2 wide with a taper of 0.5 spans -1 to 1 below and -0.5 to 0.5 above.
        const float height = InverseLerp(-half.y, half.y, p.y);
        const Vec2 plan = Vec2(p.x, p.z) * Lerp(Vec2(1), taper, height) + shear * height;
        return TransformPoint(transform, {plan.x, p.y, plan.y});
    };
    // Bits 0, 1 and 2 of a corner's number stand for x, y and z: corner 5 is (1, -1, 1).
    const auto signsOf = [](int corner) { return Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f; };
    const auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    };

    // Each corner has one vertex on each of its three faces. The bevels join those, and so are shaded as if round.
    std::uint32_t onFace[8][3];
    for (int axis = 0; axis < 3; ++axis) {
        const int u = 1 << (axis + 1) % 3;
        const int v = 1 << (axis + 2) % 3;
        for (const int side : {0, 1 << axis}) {
            // Goes round the face by setting the bits of the other two axes in turn, so that
            // neighbours in the array share an edge.
            const std::array corners{side, side | u, side | u | v, side | v};
            std::array<Vec3, 4> points;
            for (int i = 0; i < 4; ++i) {
                // The face keeps its full distance along its own axis and shrinks by the bevel
                // along the others, which leaves the gaps that the bevels fill.
                Vec3 reach = half - bevel;
                reach[axis] = half[axis];
                points[i] = shaped(signsOf(corners[i]) * reach);
            }
            Vec3 outwards(0);
            outwards[axis] = side ? 1 : -1;
            // Measured from the placed points, since taper and shear tilt the sides. The diagonals
            // still serve when one edge has shrunk to a point. Their order differs between
            // opposite faces, hence the check against the outward direction.
            Vec3 normal = Unit(glm::cross(points[2] - points[0], points[3] - points[1]));
            if (glm::dot(normal, NormalMatrix() * outwards) < 0) normal = -normal;
            for (int i = 0; i < 4; ++i) onFace[corners[i]][axis] = AddPlanar(points[i], normal);
            // AddPlanar appends, so the four vertices of the face follow one another from here.
            const std::uint32_t first = onFace[side][axis];
            quad(first, first + 1, first + 2, first + 3);
        }
    }
    // Without a bevel the faces already meet.
    if (bevel == 0) return;
    for (int corner = 0; corner < 8; ++corner) {
        AddTriangle(onFace[corner][0], onFace[corner][1], onFace[corner][2]);
        for (int along = 0; along < 3; ++along) {
            const int other = corner | 1 << along;
            const int a = (along + 1) % 3;
            const int b = (along + 2) % 3;
            // Setting a bit that is already set gives the same corner, so each of the twelve edges
            // is filled once, from its lower end.
            if (other != corner) quad(onFace[corner][a], onFace[other][a], onFace[other][b], onFace[corner][b]);
        }
    }
}

void MeshBuilder::BoxBetween(Vec3 min, Vec3 max, float bevel) {
    const Mat4 outer = transform;
    // Moves only the origin, to the middle of the two points as the outer transform places it;
    // turn and scale stay, and the outer transform is put back afterwards.
    transform[3] = outer * Vec4((min + max) * 0.5f, 1);
    Box(max - min, bevel);
    transform = outer;
}

void MeshBuilder::Cylinder(float bottomRadius, float topRadius, float height, int sides, float bevel) {
    const float half = height / 2;
    // A radius of 0 also brings the bevel to 0, so a cone has none, and its pointed end gets no
    // lid below.
    bevel = std::min({BevelWithin(bevel), half * 0.98f, bottomRadius * 0.98f, topRadius * 0.98f});
    std::vector<Vec2> profile;
    if (bottomRadius > 0) profile.emplace_back(0, -half);
    if (bevel > 0) profile.emplace_back(bottomRadius - bevel, -half);
    profile.emplace_back(bottomRadius, bevel - half);
    profile.emplace_back(topRadius, half - bevel);
    if (bevel > 0) profile.emplace_back(topRadius - bevel, half);
    if (topRadius > 0) profile.emplace_back(0, half);
    Lathe(profile, sides);
}

void MeshBuilder::Sphere(Vec3 radii, int sides, float roughness, int seed) {
    const float size = std::max({radii.x, radii.y, radii.z});
    // A rough ball's dents follow its corners, so it keeps them all.
    sides = std::max(roughness > 0 ? sides : SidesWithin(sides, size), 3);
    // About five rings for nine sides: 16 sides give 84 / 9, so 9 rings.
    const int rings = std::max(3, (sides * 5 + 4) / 9);
    Random dents(seed + 1);
    std::vector<Corner> corners;
    std::vector<float> swell(sides);
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude = PI * ring / rings;
        const bool isPole = ring == 0 || ring == rings;
        // The copies of a pole must coincide, so they are not dented.
        for (float& factor : swell) factor = isPole ? 1 : 1 + dents.Range(-roughness, roughness);
        // A rough ball's rings are staggered, which turns its quads into even triangles.
        const float stagger = roughness > 0 ? -0.5f * ring : 0;
        // The last column repeats the first one's place and dent, which closes the seam, but has
        // its own pattern coordinate, so that the pattern does not run backwards across the last
        // side.
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * PI * (side % sides + stagger) / sides;
            // Rings go from the bottom up. The sine of PI is not quite 0 in floats, so the poles
            // are set to it outright.
            const Vec3 direction = Around(angle) * (isPole ? 0 : std::sin(latitude)) - UP * std::cos(latitude);
            // Dividing by the radii gives the normal of a stretched ball, which leans towards the
            // short axes. The lower limit allows a radius of 0.
            corners.push_back({direction * radii * swell[side % sides], Unit(direction / glm::max(radii, 1e-5f)),
                               Vec2(2 * PI * (side + stagger) / sides, latitude) * size});
        }
    }
    Skin(corners, sides + 1);
}

void MeshBuilder::Capsule(float radius, float height, int sides) {
    constexpr int CAP_STEPS = 3;
    // Half the straight part, as the height includes both caps: height 2 and radius 0.5 give 0.5.
    // If the caps alone are taller than the height, the shape grows to fit them.
    const float shaft = std::max(height / 2 - radius, 1e-3f);
    std::vector<Vec2> profile;
    for (int i = 0; i <= 2 * CAP_STEPS + 1; ++i) {
        const bool isUpper = i > CAP_STEPS;
        // Steps 3 and 4 both come to 90 degrees, one on the lower cap's rim and one on the
        // upper's; the shaft lies between them.
        const float angle = PI / 2 * (i - isUpper) / CAP_STEPS;
        profile.emplace_back(radius * std::sin(angle), (isUpper ? shaft : -shaft) - radius * std::cos(angle));
    }
    // Lathe looks for an x of exactly 0 to find the top of a dome, and the sine of PI misses it
    // slightly.
    profile.back().x = 0;
    Lathe(profile, sides);
}

// Turns a profile of (radius, height) points about the y axis, one row of corners for each traced
// point. A part of a turn gets no faces where it is cut.
void MeshBuilder::Lathe(std::span<const Vec2> profile, int sides, float arc) {
    if (profile.size() < 2) return;
    sides = std::max(sides, arc < 360 ? 1 : 3);
    const bool isClosed = profile.size() > 2 && profile.front() == profile.back();
    const float widest = std::ranges::max(profile, {}, [](Vec2 p) { return p.x; }).x;
    sides = SidesWithin(sides, widest, arc);
    const float step = arc * DEG_TO_RAD / sides;
    // A part of a turn is centred on +z, and a whole one has a face there.
    const float start = arc < 360 ? -step * sides / 2 : -step / 2;

    std::vector<Corner> corners;
    // A closed profile is passed without its repeated last point, because TraceProfile returns to
    // the first by itself.
    for (const ProfilePoint& point : TraceProfile(profile.first(profile.size() - isClosed), isClosed)) {
        const Vec2 at = profile[point.index];
        // Lids take their pattern flat from x and z; walls take it from the way round at the
        // widest radius and the length along the profile.
        const bool isLid = std::abs(point.normal.y) > 0.995f;
        // All copies of a dome's tip get the same upright normal; otherwise each side would shade
        // the tip its own way.
        const bool isDomeTop = at.x == 0 && std::abs(point.normal.y) > 0.9f;
        for (int side = 0; side <= sides; ++side) {
            const Vec3 outwards = Around(start + step * side);
            const Vec3 position = outwards * at.x + UP * at.y;
            corners.push_back({position, outwards * (isDomeTop ? 0 : point.normal.x) + UP * point.normal.y,
                               isLid ? Vec2(position.x, position.z) : Vec2(step * side * widest, point.distance)});
        }
    }
    // Set for this one skin only, then restored, so that later shapes keep the caller's choice.
    const bool wasFaceted = std::exchange(isFaceted, isFaceted || (sides <= PRISM_SIDES && arc >= 360));
    Skin(corners, sides + 1);
    isFaceted = wasFaceted;
}

void MeshBuilder::Extrusion(std::span<const Vec2> figure, float depth, float bevel, float taper) {
    std::vector<Vec2> outer(figure.begin(), figure.end());
    // Repeated points, the closing one included, would make edges without a direction.
    outer.erase(std::unique(outer.begin(), outer.end()), outer.end());
    if (outer.size() > 1 && outer.front() == outer.back()) outer.pop_back();
    if (outer.size() < 3) return;
    // Puts the figure in the order for which the normals from TraceProfile point outwards.
    if (outline::SignedArea(outer) < 0) std::ranges::reverse(outer);
    // Less than half the depth at the thinner end, so the two bevels cannot meet: depth 1 and
    // taper 0.5 allow 0.245 on each side of a top 0.5 deep.
    bevel = std::max(std::min(BevelWithin(bevel), depth * std::min(taper, 1.0f) * 0.49f), 0.0f);
    // Read with the indices of the outer figure below, so it must hold one point for each corner,
    // in the same order.
    const std::vector<Vec2> inner = outline::Inset(outer, bevel);

    const auto [lowest, highest] = std::ranges::minmax(outer, {}, [](Vec2 p) { return p.y; });
    // How far each cap leans in per unit of height. Depth 1, taper 0.5 and height 2 give 0.125, so
    // the top lies 0.25 from the middle instead of 0.5.
    const float lean = depth / 2 * (1 - taper) / std::max(highest.y - lowest.y, 1e-5f);
    const auto place = [&](Vec2 p, float side, float setBack) {
        return Vec3(p, side * (depth / 2 - lean * (p.y - lowest.y) - setBack));
    };
    const auto capNormal = [&](float side) { return Unit({0, lean, side}); };

    const std::vector<ProfilePoint> traced = TraceProfile(outer, true);
    std::vector<Corner> corners;
    const auto addRow = [&](float side, bool isCap) {
        for (const ProfilePoint& point : traced) {
            const Vec3 position = isCap ? place(inner[point.index], side, 0) : place(outer[point.index], side, bevel);
            // As on a box, courses lie level: v runs uphill along the edge.
            const float uphill = glm::dot(outer[point.index], Vec2(-point.normal.y, point.normal.x));
            corners.push_back({position, isCap ? capNormal(side) : Vec3(point.normal, 0),
                               Vec2(position.z, point.normal.x < 0 ? -uphill : uphill)});
        }
    };
    if (bevel > 0) addRow(-1, true);
    addRow(-1, false);
    addRow(1, false);
    if (bevel > 0) addRow(1, true);
    // The rows run from the back cap to the front one, and all follow the same trace, so their
    // columns match even where a sharp corner comes twice.
    Skin(corners, static_cast<int>(traced.size()));

    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> cap;
        for (const Vec2 point : inner) cap.push_back(place(point, side, 0));
        Face(cap, capNormal(side));
    }
}

void MeshBuilder::Tube(std::span<const Vec3> points, float radius, int sides) {
    const std::size_t count = points.size();
    if (count < 2) return;
    sides = std::max(SidesWithin(sides, radius), 3);
    const std::size_t first = vertices.size();
    const bool isClosed = count > 2 && points.front() == points.back();
    const auto wayOf = [&](std::size_t segment) { return Unit(points[segment + 1] - points[segment]); };

    std::vector<Corner> corners;
    // A closed tube starts with the direction of its last segment, so the first ring is mitred
    // like the others and meets the last.
    Vec3 way = wayOf(isClosed ? count - 2 : 0);
    // Some direction square to the tube; near vertical, UP would be almost parallel to it.
    Vec3 across = Unit(glm::cross(way, std::abs(way.y) > 0.9f ? FORWARD : UP));
    float distance = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 next = i + 1 < count ? wayOf(i) : isClosed ? wayOf(0) : way;
        const Vec3 mitre = Normalized(way + next);
        if (i > 0) distance += glm::distance(points[i - 1], points[i]);
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * PI * (side + 0.5f) / sides;
            const Vec3 outwards = across * std::cos(angle) + glm::cross(way, across) * std::sin(angle);
            // Slides the corner along the segment into the plane that halves the bend, so both
            // segments share one ring. The limit of 0.3 takes hold at bends beyond about 145
            // degrees and keeps their corners from shooting far out.
            const Vec3 offset = outwards - way * glm::dot(outwards, mitre) / std::max(glm::dot(way, mitre), 0.3f);
            corners.push_back({points[i] + offset * radius, Unit(offset), {distance, angle * radius}});
        }
        // Turning the ring by just the bend keeps its corners in line with the next ring's, so the
        // tube does not twist.
        across = FromToRotation(way, next) * across;
        way = next;
    }
    Skin(corners, sides + 1);
    if (!isClosed) {
        for (const std::size_t end : {std::size_t(0), count - 1}) {
            std::vector<Vec3> cap;
            // Leaves out the last column, which repeats the first.
            for (int side = 0; side < sides; ++side) cap.push_back(corners[end * (sides + 1) + side].position);
            Face(cap, end == 0 ? -wayOf(0) : way);
        }
    }

    // The cube root of the determinant is the mean scale: (1, 1, 8) counts as 2. Tubes at or above
    // the limit keep a thinRadius of 0, and thinner ones get at least 1, as 0 means not thin. The
    // caps are marked too.
    const float millimetres = radius * std::cbrt(std::abs(glm::determinant(Mat3(transform)))) * 1000;
    if (millimetres >= MAX_THIN_RADIUS) return;
    const auto thinRadius = static_cast<std::uint8_t>(std::max(std::lround(millimetres), 1L));
    for (std::size_t i = first; i < vertices.size(); ++i) vertices[i].thinRadius = thinRadius;
}

void MeshBuilder::Quad(Vec2 size) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec3 normal = Unit(NormalMatrix() * -FORWARD);
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        Vertex vertex = Painted(TransformPoint(transform, Vec3((uv - 0.5f) * size, 0)), normal, uv);
        // A mirrored sign must still read from left to right.
        if (glm::determinant(Mat3(transform)) < 0) vertex.uv.x = 1 - vertex.uv.x;
        // These two keep coordinates from 0 to 1, to fit a picture; the others need metres for
        // their pattern.
        if (surface == Surface::Plain || surface == Surface::Emissive) {
            vertices.push_back(vertex);
        } else {
            AddPlanar(vertex.position, normal);
        }
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::Polygon(std::span<const Vec3> corners) {
    Vec3 normal(0);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Each product is twice a triangle's area along its normal. In a hollow figure the
        // triangles that turn backwards subtract, so the sum still faces the right way. The order
        // of the corners decides which side is the front.
        normal += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    Face(corners, Unit(normal));
}

void MeshBuilder::Grid(std::span<const Vec3> points, int columns, std::span<const Color> colors) {
    // An unfinished last row is left out, and without columns nothing is drawn.
    const int rows = columns > 0 ? static_cast<int>(points.size()) / columns : 0;
    const auto at = [&](int row, int column) {
        return points[std::clamp(row, 0, rows - 1) * columns + std::clamp(column, 0, columns - 1)];
    };
    std::vector<Corner> corners;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The slope between the neighbours on both sides; at the rim the point itself stands
            // in for the missing one. The normal points up when rows advance along +z and columns
            // along +x.
            const Vec3 normal =
                glm::cross(at(row + 1, column) - at(row - 1, column), at(row, column + 1) - at(row, column - 1));
            // Placed coordinates let the pattern run on between grids that lie side by side.
            const Vec3 placed = TransformPoint(transform, at(row, column));
            corners.push_back({at(row, column), Unit(normal), {placed.x, placed.z}});
        }
    }
    const std::size_t first = vertices.size();
    // Colours are written by corner number below, which needs one vertex for each corner in order;
    // a faceted skin has three for each triangle.
    const bool wasFaceted = std::exchange(isFaceted, isFaceted && colors.empty());
    Skin(corners, columns);
    isFaceted = wasFaceted;
    for (std::size_t i = 0; i < std::min(colors.size(), corners.size()); ++i) {
        vertices[first + i].color = ToBytes(colors[i]);
    }
}

// The mesh keeps its own colours, surfaces and pattern coordinates; only the transform applies,
// not the current paint.
void MeshBuilder::Append(const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Mat3 turn = NormalMatrix();
    for (Vertex vertex : mesh.Vertices()) {
        vertex.position = TransformPoint(transform, vertex.position);
        vertex.normal = Unit(turn * vertex.normal);
        vertices.push_back(vertex);
    }
    const std::span<const std::uint32_t> source = mesh.Indices();
    for (std::size_t i = 0; i < source.size(); i += 3) {
        AddTriangle(first + source[i], first + source[i + 1], first + source[i + 2]);
    }
}

std::shared_ptr<const Mesh> MeshBuilder::Build() {
    // Leaves both lists empty, so the builder can start another mesh with the same paint and
    // transform.
    return std::make_shared<Mesh>(std::exchange(vertices, {}), std::exchange(indices, {}));
}

Vertex MeshBuilder::Painted(Vec3 position, Vec3 normal, Vec2 uv) const {
    return {position, normal, turnsPattern ? Vec2(uv.y, uv.x) : uv, ToBytes(color), surface, takesTint};
}

// Joins corners given row by row. Smooth skins share one vertex among neighbouring triangles;
// faceted ones give each triangle three of its own with a flat normal.
void MeshBuilder::Skin(std::span<const Corner> corners, int columns) {
    const Mat3 turn = NormalMatrix();
    std::vector<Vertex> placed;
    for (const Corner& corner : corners) {
        placed.push_back(Painted(TransformPoint(transform, corner.position), Unit(turn * corner.normal), corner.uv));
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    if (!isFaceted) vertices.insert(vertices.end(), placed.begin(), placed.end());

    const auto join = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (!isFaceted) return AddTriangle(first + a, first + b, first + c);
        Vec3 normal = glm::cross(placed[b].position - placed[a].position, placed[c].position - placed[a].position);
        if (SqrLength(normal) == 0) return;
        // The corners' smooth normals tell which side of the flat triangle is outside.
        const float facing = glm::dot(normal, placed[a].normal + placed[b].normal + placed[c].normal);
        normal = Unit(facing < 0 ? -normal : normal);
        const std::uint32_t start = AddPlanar(placed[a].position, normal);
        AddPlanar(placed[b].position, normal);
        AddPlanar(placed[c].position, normal);
        AddTriangle(start, start + 1, start + 2);
    };
    for (std::uint32_t i = 0; i + columns + 1 < corners.size(); ++i) {
        // The last corner of a row has no neighbour to its right. With four columns, corner 0
        // makes triangles 0, 1, 5 and 0, 5, 4, and corner 3 makes none.
        if ((i + 1) % columns == 0) continue;
        join(i, i + 1, i + columns + 1);
        join(i, i + columns + 1, i + columns);
    }
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (vertices.size() > MAX_VERTICES) throw ContentError("The mesh has too many corners");
    const Vec3 origin = vertices[a].position;
    const Vec3 front = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
    // Slivers and collapsed triangles, as at poles and doubled corners, have no direction to wind
    // by.
    if (SqrLength(front) < 1e-18f) return;
    if (glm::dot(front, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Expects a position and normal that are already placed. Measuring the pattern from the origin
// makes it run on across faces that share a plane.
std::uint32_t MeshBuilder::AddPlanar(Vec3 position, Vec3 normal) {
    const auto [level, uphill] = PlaneAxes(normal);
    vertices.push_back(Painted(position, normal, {glm::dot(position, level), glm::dot(position, uphill)}));
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::Face(std::span<const Vec3> corners, Vec3 normal) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto [level, uphill] = PlaneAxes(normal);
    const Vec3 placedNormal = Unit(NormalMatrix() * normal);
    std::vector<Vec2> flat;
    for (const Vec3 corner : corners) {
        flat.emplace_back(glm::dot(corner, level), glm::dot(corner, uphill));
        AddPlanar(TransformPoint(transform, corner), placedNormal);
    }
    // Triangulate works on the flattened corners, and its numbers fit the vertices because one was
    // added for each corner in the same order.
    for (const auto& [a, b, c] : outline::Triangulate(flat)) AddTriangle(first + a, first + b, first + c);
}

Mat3 MeshBuilder::NormalMatrix() const {
    // Keeps normals square to their surface under an uneven scale: doubling x turns (1, 1, 0) into
    // (0.5, 1, 0). The result is not of unit length, and a scale of 0 on some axis has no inverse.
    return glm::transpose(glm::inverse(Mat3(transform)));
}

}  // namespace engine
