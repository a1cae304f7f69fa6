/*
 * Turns the colliders in and around one square into the bytes of a Detour tile. Each solid becomes
 * triangles marked as ground or not, and Bake runs them through Recast: voxels, open floor,
 * regions, contours, polygons. Solids and obstacles must be added before Bake, which works on the
 * tile's own members and local buffers. If a checked step fails or no ground remains, `data` stays
 * null.
 */
#include "engine/navigation/NavTile.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine {
namespace {

constexpr float CELL_HEIGHT = 0.05f;
constexpr float MIN_GROUND_NORMAL = 0.7f;  // 45 degrees

// The walker, in cells. He is slimmer than a person, so that a doorway stays open however it lies on the grid.
constexpr int RADIUS = 2;
// Counted in CELL_HEIGHT: 34 * 0.05 is 1.7 m of headroom, and a CLIMB of 5 is a step of 0.25 m.
constexpr int HEIGHT = 34;
constexpr int CLIMB = 5;
// Erosion treats the rim of the grid like a wall, so the border must be wider than RADIUS, or
// tiles would part at their seams. At 5 cells the condition is just met: a larger RADIUS needs a
// larger BORDER.
static_assert(NavTile::BORDER >= RADIUS + 3);

constexpr int MIN_REGION_CELLS = 16;
constexpr int MERGED_REGION_CELLS = 400;
constexpr float MAX_EDGE_ERROR = 1;     // cells
constexpr float HEIGHT_SAMPLES = 0.8f;  // metres apart
constexpr float MAX_HEIGHT_ERROR = 0.15f;

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

void KeepClear(rcContext& context, const Mat4& placement, rcCompactHeightfield& field) {
    const Bounds around = Bounds{Vec3(0), Vec3(1)}.Transformed(placement);
    const std::array outline{TransformPoint(placement, {-1, 0, -1}), TransformPoint(placement, {1, 0, -1}),
                             TransformPoint(placement, {1, 0, 1}), TransformPoint(placement, {-1, 0, 1})};
    // A floor below the box is blocked too if a walker's head would touch the box: with the
    // underside at 2 m, floors from 0.3 m up are out.
    const float lowestFeet = around.Min().y - HEIGHT * CELL_HEIGHT;
    rcMarkConvexPolyArea(&context, &outline[0].x, outline.size(), lowestFeet, around.Max().y, RC_NULL_AREA, field);
}

// The result borrows the arrays of both meshes, so they must outlive its use. The walker's sizes
// turn from cells into metres here.
dtNavMeshCreateParams ParamsOf(const rcPolyMesh& mesh, const rcPolyMeshDetail& detail) {
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = HEIGHT * CELL_HEIGHT;
    params.walkableRadius = RADIUS * mesh.cs;
    params.walkableClimb = CLIMB * CELL_HEIGHT;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    return params;
}

}  // namespace

// Detour allocates the tile's bytes with dtAlloc, so they must go back through dtFree, not delete.
void NavTile::FreeData::operator()(unsigned char* data) const {
    dtFree(data);
}

NavTile::NavTile(const Bounds& area, int column, int row) : column(column), row(row) {
    const Vec3 corner = area.Min() + Vec3(column, 0, row) * SIZE;
    const Vec3 border = Vec3(1, 0, 1) * MARGIN;
    reach = Bounds::FromMinMax(corner - border, corner + Vec3(SIZE, area.Size().y, SIZE) + border);
}

void NavTile::AddSolid(const Convex& shape) {
    if (const auto* box = std::get_if<OrientedBox>(&shape)) {
        AddBox(*box);
    } else if (const auto* capsule = std::get_if<Capsule>(&shape)) {
        // A capsule counts as the box around it: length 1 and radius 0.3 give half sizes of 0.3,
        // 0.8 and 0.3. One without length has no direction to turn to, hence the check.
        const Vec3 along = capsule->b - capsule->a;
        const Quat rotation = SqrLength(along) > 0 ? FromToRotation(UP, along) : NO_ROTATION;
        AddBox({capsule->a + along / 2.0f, glm::mat3_cast(rotation), UP * glm::length(along) / 2.0f + capsule->radius});
    } else {
        const auto& triangle = std::get<Triangle>(shape);
        // The absolute value lets a triangle count as ground whichever way it is wound.
        AddTriangle(triangle, std::abs(glm::normalize(cross(triangle[1] - triangle[0], triangle[2] - triangle[0])).y));
    }
}

// Opposite faces are wound alike, so the slope comes from the normal passed along, and an
// underside with its negative y is not ground.
void NavTile::AddBox(const OrientedBox& box) {
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 u = box.axes[(axis + 1) % 3] * box.extents[(axis + 1) % 3];
        const Vec3 v = box.axes[(axis + 2) % 3] * box.extents[(axis + 2) % 3];
        for (const Vec3 normal : {box.axes[axis], -box.axes[axis]}) {
            const Vec3 middle = box.center + normal * box.extents[axis];
            AddTriangle({middle - u - v, middle + u - v, middle + u + v}, normal.y);
            AddTriangle({middle - u - v, middle + u + v, middle - u + v}, normal.y);
        }
    }
}

void NavTile::AddTriangle(const Triangle& triangle, float upward) {
    triangles.push_back(triangle);
    areas.push_back(upward >= MIN_GROUND_NORMAL ? RC_WALKABLE_AREA : RC_NULL_AREA);
}

void NavTile::Bake() {
    if (triangles.empty()) return;
    rcContext context(false);

    const Vec3 low = reach.Min();
    const Vec3 high = reach.Max();
    const int width = CELLS + 2 * BORDER;
    const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, width, width, &low.x, &high.x, CELL_SIZE, CELL_HEIGHT)) return;
    rcRasterizeTriangles(&context, &triangles[0][0].x, areas.data(), static_cast<int>(areas.size()), *solid, 1);
    // This filter must come first: it makes low obstacles such as kerbs walkable, and the next two
    // take away ledges and spots without headroom. Run last, it could bring some of those back.
    rcFilterLowHangingWalkableObstacles(&context, CLIMB, *solid);
    rcFilterLedgeSpans(&context, HEIGHT, CLIMB, *solid);
    rcFilterWalkableLowHeightSpans(&context, HEIGHT, *solid);

    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&context, HEIGHT, CLIMB, *solid, *open)) return;
    // Obstacles are cut out before the erosion below, so that walkers keep RADIUS away from them
    // as they do from walls.
    for (const Mat4& obstacle : obstacles) KeepClear(context, obstacle, *open);

    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const Owned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    const bool hasPolygons = rcErodeWalkableArea(&context, RADIUS, *open) &&
                             rcBuildRegionsMonotone(&context, *open, BORDER, MIN_REGION_CELLS, MERGED_REGION_CELLS) &&
                             rcBuildContours(&context, *open, MAX_EDGE_ERROR, 0, *contours) && contours->nconts > 0 &&
                             rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh) &&
                             rcBuildPolyMeshDetail(&context, *mesh, *open, HEIGHT_SAMPLES, MAX_HEIGHT_ERROR, *detail);
    if (!hasPolygons) return;

    dtNavMeshCreateParams params = ParamsOf(*mesh, *detail);
    params.tileX = column;
    params.tileY = row;
    unsigned char* bytes = nullptr;
    if (dtCreateNavMeshData(&params, &bytes, &dataSize)) data.reset(bytes);
}

}  // namespace engine
