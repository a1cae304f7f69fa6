/*
 * Collects generated shapes and turns them into static child objects. Builders draw into the
 * `looks` and `solid` of a Piece, directly or by way of Tiles, which sorts pieces by their place
 * on the plan. AttachTo then builds the meshes and adds only the components that have something to
 * hold, so an invisible fence gets a collider and no renderer.
 */
#include "scenery/Piece.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"

namespace scenery {
namespace {

/// Rectangles of unequal sizes meet without shared corners, which leaves sparkling cracks unless they overlap.
constexpr float FACE_OVERLAP = 0.0005f;
constexpr float MAX_DIVISIONS = 1000;

}  // namespace

int Divisions(float length, float spacing) {
    // Checked before rounding, so that the quotient fits an int. This also refuses a spacing of 0
    // for any length above 0.
    if (length > MAX_DIVISIONS * spacing)
        throw ContentError(fmt::format("{0} m is too long for parts of {1} m", length, spacing));
    return std::max(1, RoundToInt(length / spacing));
}

Shapes& Shapes::Paint(const Finish& finish) {
    Paint(finish.color, finish.surface);
    return *this;
}

void Shapes::Face(const Blocks::Face& face) {
    // Where one storey lies on another, the edges of such faces would show through the wall.
    const bool isLid = face.normal.y != 0 && face.airKind == Blocks::OUTSIDE;
    const Vec3 overlap = (1.0f - glm::abs(face.normal)) * (isLid ? 0.0f : FACE_OVERLAP);
    const Vec3 first = face.min - overlap;
    const Vec3 span = face.max + overlap - first;
    Vec3 one = face.normal.x == 0 ? Vec3(span.x, 0, 0) : Vec3(0, span.y, 0);
    Vec3 other = span - one;
    // The order of the corners decides which way the polygon faces, so the edges change places if
    // they would turn it against the normal.
    if (glm::dot(glm::cross(one, other), face.normal) < 0) std::swap(one, other);
    Polygon({first, first + one, first + span, first + other});
}

void Shapes::Beam(Vec3 from, Vec3 to, Vec2 size, float bevel) {
    const float length = glm::length(Flattened(to - from));
    if (length == 0) return;
    // Divided by the level length, so the box is slanted rather than tilted and its ends stay
    // upright. From (0, 0, 0) to (0, 3, 4) the length is 4 and `along` is (0, 0.75, 1), which
    // brings the ends to exactly those points.
    const Vec3 along = (to - from) / length;
    transform = Mat4(Mat3(glm::cross(UP, along), UP, along));
    transform[3] = Vec4((from + to) * 0.5f, 1);
    Box({size, length}, bevel);
    transform = Mat4(1);
}

SceneObject& Piece::AttachTo(const Component& builder, std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name), builder.GetTransform());
    object.SetIsStatic(true);
    object.SetTag(builder.Object().Tag());
    if (!looks.IsEmpty()) object.AddComponent<MeshRenderer>().SetMesh(looks.Build());
    if (!solid.IsEmpty()) {
        const std::shared_ptr<const Mesh> mesh = solid.Build();
        std::vector<Vec3> corners;
        for (const Vertex& vertex : mesh->Vertices()) corners.push_back(vertex.position);
        object.AddComponent<MeshCollider>().SetTriangles(corners, {mesh->Indices().begin(), mesh->Indices().end()});
    }
    for (const Bounds& box : std::exchange(solidBoxes, {})) {
        BoxCollider& collider = object.AddComponent<BoxCollider>();
        collider.SetCenter(box.center);
        collider.SetSize(box.Size());
    }
    return object;
}

Piece& Tiles::At(Vec3 point) {
    // Rounds down, so that tiles on both sides of 0 stay apart: with a width of 12, an x of -1 is
    // in tile -1 and 1 in tile 0.
    const glm::ivec2 tile = glm::floor(OnPlan(point) / width);
    // Makes the piece on first use. A map doesn't move its entries, so the reference outlasts
    // later calls.
    return pieces[{tile.x, tile.y}];
}

std::vector<Ref<SceneObject>> Tiles::AttachTo(const Component& builder, const std::string& name) {
    std::vector<Ref<SceneObject>> objects;
    for (auto& [tile, piece] : pieces) objects.emplace_back(piece.AttachTo(builder, name));
    return objects;
}

}  // namespace scenery
