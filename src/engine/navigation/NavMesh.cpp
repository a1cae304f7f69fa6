/*
 * Bakes the walkable surface as a grid of tiles, and bakes again only those that a change touches.
 * Changes merely mark tiles in isTileStale; the work waits until Query() or Version() asks. Then
 * the collision world is refreshed, the grid laid out anew if the limits changed, the stale tiles
 * surveyed and baked, and a fresh NavQuery built over the result.
 */
#include "engine/navigation/NavMesh.h"

#include <atomic>
#include <bit>
#include <thread>

#include "engine/core/Global.h"
#include "engine/navigation/NavQuery.h"
#include "engine/navigation/NavTile.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float DEFAULT_EXTENT = 64;
constexpr float MAX_EXTENT = 200;
// Detour packs a salt, the tile and the polygon into one reference. If that has 32 bits, the salt
// keeps 10, the fewest that dtNavMesh::init() accepts.
constexpr int ID_BITS = 22;  // that tiles and their polygons share

// Each thread draws its next index from the shared counter, so no tile is baked twice. The caller
// works too, and does it all when the number of cores is unknown (0). The workers are joined
// before the counter goes away.
void BakeSideBySide(std::vector<NavTile>& tiles) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < tiles.size(); i = next++) tiles[i].Bake();
    };
    std::vector<std::jthread> workers;
    const std::size_t threads = std::min<std::size_t>(std::thread::hardware_concurrency(), tiles.size());
    for (std::size_t i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
}

}  // namespace

NavMesh::NavMesh() : solidLayers(Layer::Named("Character").CollidesWith()) {
    Global<CollisionWorld>().onStaticChanged.Subscribe(this, [this](Layer layer, const Bounds& changed) {
        if (solidLayers.Contains(layer)) Invalidate(changed);
    });
}

NavMesh::~NavMesh() = default;

NavQuery& NavMesh::Query() {
    Global<CollisionWorld>().Refresh();
    if (isTileStale.empty()) StartOver();
    if (isStale) BakeStaleTiles();
    return *query;
}

int NavMesh::Version() {
    Query();
    return version;
}

// Looks from 0.6 above the point to 0.6 below: at height 2 it finds ground between 1.4 and 2.6. It
// heeds the same colliders as Survey().
std::optional<float> NavMesh::GroundHeight(Vec3 point) const {
    constexpr float RANGE = 0.6f;
    Physics::Hits hits;
    const int count = Physics::RaycastAll({point + UP * RANGE, -UP}, 2 * RANGE, hits, solidLayers);
    for (const RaycastHit& hit : std::span(hits).first(count)) {
        if (hit.collider->Object().IsStatic() && !hit.collider->IsTrigger()) return hit.point.y;
    }
    return std::nullopt;
}

void NavMesh::Add(NavMeshBounds& limit) {
    limits.Add(limit);
    isTileStale.clear();
}

void NavMesh::Remove(NavMeshBounds& limit) {
    limits.Remove(limit);
    isTileStale.clear();
}

void NavMesh::Add(NavMeshObstacle& obstacle) {
    obstacles.Add(obstacle);
    Invalidate(obstacle.WorldBounds());
}

void NavMesh::Remove(NavMeshObstacle& obstacle) {
    obstacles.Remove(obstacle);
    Invalidate(obstacle.WorldBounds());
}

// While the grid is yet to be laid out there is nothing to mark, since StartOver() marks every
// tile. A change that reaches no tile leaves isStale alone, and so the version too.
void NavMesh::Invalidate(const Bounds& changed) {
    if (isTileStale.empty()) return;
    const Vec3 first = glm::floor((changed.Min() - NavTile::MARGIN - area.Min()) / NavTile::SIZE);
    const Vec3 last = glm::floor((changed.Max() + NavTile::MARGIN - area.Min()) / NavTile::SIZE);
    for (int row = std::max(RoundToInt(first.z), 0); row <= std::min(RoundToInt(last.z), rows - 1); ++row) {
        for (int x = std::max(RoundToInt(first.x), 0); x <= std::min(RoundToInt(last.x), columns - 1); ++x) {
            isTileStale[row * columns + x] = true;
            isStale = true;
        }
    }
}

void NavMesh::StartOver() {
    area = limits.Count() > 0 ? (*limits.begin()).WorldBounds() : Bounds{Vec3(0), Vec3(DEFAULT_EXTENT)};
    for (const NavMeshBounds& limit : limits) area.Encapsulate(limit.WorldBounds());
    area.extents = glm::min(area.extents, MAX_EXTENT);
    columns = static_cast<int>(std::ceil(area.Size().x / NavTile::SIZE));
    rows = static_cast<int>(std::ceil(area.Size().z / NavTile::SIZE));
    isTileStale.assign(columns * rows, true);
    isStale = true;

    const Vec3 origin = area.Min();
    // 15 tiles take 4 bits, which leaves 18 for the polygons of each tile.
    const dtNavMeshParams params{.orig = {origin.x, origin.y, origin.z},
                                 .tileWidth = NavTile::SIZE,
                                 .tileHeight = NavTile::SIZE,
                                 .maxTiles = columns * rows,
                                 .maxPolys = 1 << (ID_BITS - std::bit_width(isTileStale.size()))};
    // The old query still refers to the mesh that is dropped here, so BakeStaleTiles() must
    // replace it before anyone asks.
    mesh = std::make_unique<dtNavMesh>();
    mesh->init(&params);
}

void NavMesh::BakeStaleTiles() {
    std::vector<NavTile> tiles;
    for (int i = 0; i < columns * rows; ++i) {
        if (isTileStale[i]) tiles.push_back(Survey(i % columns, i / columns));
    }
    BakeSideBySide(tiles);

    for (NavTile& tile : tiles) {
        // addTile() refuses a place that is taken, so the old tile goes first.
        mesh->removeTile(mesh->getTileRefAt(tile.column, tile.row, 0), nullptr, nullptr);
        // Once added, the data is the mesh's to free. Should that fail, the tile still owns it.
        if (tile.data &&
            dtStatusSucceed(mesh->addTile(tile.data.get(), tile.dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
            std::ignore = tile.data.release();
        }
    }
    // Islands span tiles, so one new tile can join or part them far away. They are worked out
    // afresh.
    query = std::make_unique<NavQuery>(*mesh);
    isTileStale.assign(isTileStale.size(), false);
    isStale = false;
    ++version;
}

NavTile NavMesh::Survey(int column, int row) const {
    NavTile tile(area, column, row);
    const Probe reach{tile.Reach()};
    for (const Collider* collider : Global<CollisionWorld>().Find(reach, solidLayers)) {
        if (!collider->Object().IsStatic() || collider->IsTrigger()) continue;
        ForEachPiece(*collider, reach, [&](const Convex& piece) { tile.AddSolid(piece); });
    }
    for (const NavMeshObstacle& obstacle : obstacles) {
        if (obstacle.WorldBounds().Intersects(reach.box)) tile.AddObstacle(obstacle.Placement());
    }
    return tile;
}

}  // namespace engine
