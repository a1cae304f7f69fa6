/*
 * Answers questions about one baked mesh through Detour. On construction the polygons are sorted
 * into islands, groups that are linked to each other, and the small islands are hidden from every
 * later search. FindPath() puts the start on the mesh, picks the best goal on the same island,
 * searches the polygons between them, and then turns these into corners, which it widens and thins
 * out. The polygons buffer is scratch space that NearestOnIsland() and FindPath() share, so its
 * contents last only until the next search.
 */
#include "engine/navigation/NavQuery.h"

#include <array>
#include <span>

namespace engine {
namespace {

constexpr int MAX_POLYGONS = 8192;  // in one search
constexpr int MAX_CORNERS = 256;
constexpr int MAX_POLYGONS_IN_LINE = 128;
constexpr float MIN_ISLAND_AREA = 3;  // square metres

constexpr Vec3 START_RANGE{3, 1.5f, 3};
constexpr Vec3 ON_MESH_RANGE{0.05f, 0.5f, 0.05f};
constexpr float GOAL_TOLERANCE = 0.5f;
constexpr float MAX_GOAL_HEIGHT = 2.2f;
constexpr float MAX_GOAL_RANGE = 1000;
constexpr float CORNER_ROOM = 0.25f;

// The area as seen from above, as a fan of triangles around the first corner: a rectangle of 2 by
// 3 gives 3 + 3 = 6.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto corner = [&](int i) {
        const float* vertex = &tile.verts[polygon.verts[i] * 3];
        return Vec3(vertex[0], 0, vertex[2]);
    };
    float area = 0;
    for (int i = 2; i < polygon.vertCount; ++i) {
        area += std::abs(glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0)).y) / 2;
    }
    return area;
}

/// How ill a walkable point stands for a goal. Goals are often above the floor that is meant, and hardly ever below.
float Remoteness(Vec3 point, Vec3 goal) {
    // A point 1 m below the goal counts as 0.5 away, one 1 m above it as 3.
    const Vec3 offset = point - goal;
    return glm::length(Vec3(offset.x, offset.y * (offset.y > 0 ? 3 : 0.5f), offset.z));
}

}  // namespace

NavQuery::NavQuery(dtNavMesh& mesh) : mesh(mesh), polygons(MAX_POLYGONS) {
    query.init(&mesh, MAX_POLYGONS);
    FindIslands();
}

std::optional<Vec3> NavQuery::NearestPoint(Vec3 point, float range) const {
    const std::optional<Place> place = Nearest(point, Vec3(range));
    if (!place) return std::nullopt;
    return place->point;
}

void NavQuery::FindPath(Vec3 from, Vec3 to, NavPath& path) {
    path.corners.clear();
    path.reachesGoal = false;
    const std::optional<Place> start = Nearest(from, START_RANGE);
    if (!start) return;
    // With the goal on the start's island there is a way to it; for a place out of reach this
    // gives the nearest substitute.
    const Place end = NearestOnIsland(to, *start);

    int length = 0;
    query.findPath(start->polygon, end.polygon, &start->point.x, &end.point.x, &filter, polygons.data(), &length,
                   MAX_POLYGONS);
    int count = 0;
    // Detour writes straight into the vector, so it needs full size first and is cut to the real
    // count afterwards.
    path.corners.resize(MAX_CORNERS);
    query.findStraightPath(&start->point.x, &end.point.x, polygons.data(), length, &path.corners[0].x, nullptr, nullptr,
                           &count, MAX_CORNERS);
    path.corners.resize(count);
    if (count == 0) return;
    WidenCorners(path.corners);
    CutCorners(path.corners);

    // A goal 1.8 m above the last corner counts as reached, one 0.6 m below it does not.
    const Vec3 rest = to - path.corners.back();
    path.reachesGoal =
        glm::length(Flattened(rest)) <= GOAL_TOLERANCE && rest.y >= -GOAL_TOLERANCE && rest.y <= MAX_GOAL_HEIGHT;
}

void NavQuery::FindIslands() {
    // Detour's public getTile() is the const one, hence the const view.
    const dtNavMesh& tiles = mesh;
    for (int i = 0; i < tiles.getMaxTiles(); ++i) {
        const dtMeshHeader* header = tiles.getTile(i)->header;
        // Unused tiles get an empty list, so that the index here stays Detour's tile index. Island
        // 0 means not yet visited.
        islands.emplace_back(header ? header->polyCount : 0, 0);
    }

    int lastIsland = 0;
    std::vector<dtPolyRef> members;
    // Spreads from the seed over all links. The list of members serves as the queue too, and each
    // polygon gets its number before it is added, so none enters twice. The flags have to wait for
    // the end, when the area of the whole island is known.
    const auto flood = [&](dtPolyRef seed) {
        IslandOf(seed) = ++lastIsland;
        members.assign(1, seed);
        float area = 0;
        for (std::size_t next = 0; next < members.size(); ++next) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* polygon = nullptr;
            mesh.getTileAndPolyByRefUnsafe(members[next], &tile, &polygon);
            area += AreaOf(*tile, *polygon);
            for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                const dtPolyRef neighbour = tile->links[link].ref;
                if (IslandOf(neighbour) != 0) continue;
                IslandOf(neighbour) = lastIsland;
                members.push_back(neighbour);
            }
        }
        // The filter passes over polygons without a flag.
        for (const dtPolyRef member : members) mesh.setPolyFlags(member, area >= MIN_ISLAND_AREA ? 1 : 0);
    };

    for (int i = 0; i < tiles.getMaxTiles(); ++i) {
        for (dtPolyRef polygon = 0; polygon < islands[i].size(); ++polygon) {
            // A reference is the tile's base with the polygon's index in the lowest bits.
            if (islands[i][polygon] == 0) flood(mesh.getPolyRefBase(tiles.getTile(i)) | polygon);
        }
    }
}

int& NavQuery::IslandOf(dtPolyRef polygon) {
    return islands[mesh.decodePolyIdTile(polygon)][mesh.decodePolyIdPoly(polygon)];
}

std::optional<NavQuery::Place> NavQuery::Nearest(Vec3 point, Vec3 range) const {
    Place place;
    query.findNearestPoly(&point.x, &range.x, &filter, &place.polygon, &place.point.x);
    // The search goes by the boxes around the polygons, and so finds some that are further off.
    if (place.polygon == 0 || !Bounds{point, range}.Contains(place.point)) return std::nullopt;
    return place;
}

// Starts from the agent's own place, so there is always an answer, and widens the box from 1 to 4,
// 16 and so on, up to 1024.
NavQuery::Place NavQuery::NearestOnIsland(Vec3 goal, const Place& start) {
    Place best = start;
    for (float range = 1;; range *= 4) {
        // Twice the range in height, because depth below the goal counts half in Remoteness().
        // Whatever lies outside the box is thus more remote than the range, and a best within the
        // range can't be beaten by a wider search.
        const Vec3 extents(range, 2 * range, range);
        int count = 0;
        query.queryPolygons(&goal.x, &extents.x, &filter, polygons.data(), &count, MAX_POLYGONS);
        for (const dtPolyRef polygon : std::span(polygons).first(count)) {
            if (IslandOf(polygon) != IslandOf(start.polygon)) continue;
            Place place{polygon};
            query.closestPointOnPoly(polygon, &goal.x, &place.point.x, nullptr);
            if (Remoteness(place.point, goal) < Remoteness(best.point, goal)) best = place;
        }
        if (Remoteness(best.point, goal) <= range || range > MAX_GOAL_RANGE) return best;
    }
}

/// The mesh comes closer to walls than shoulders do, so each corner moves outwards where there is room.
void NavQuery::WidenCorners(std::vector<Vec3>& corners) const {
    // The first and last corners stay, being the start and the goal.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const std::optional<Place> place = Nearest(corners[i], ON_MESH_RANGE);
        if (!place) continue;
        const Vec3 arriving = Normalized(Flattened(corners[i] - corners[i - 1]));
        const Vec3 leaving = Normalized(Flattened(corners[i + 1] - corners[i]));
        // Points away from the inside of the bend: coming along +x and leaving along +z, the
        // corner moves towards +x and -z.
        const Vec3 wanted = corners[i] + Normalized(arriving - leaving) * (2 * CORNER_ROOM);

        Vec3 reached = corners[i];
        std::array<dtPolyRef, 16> passed{};
        int count = 0;
        query.moveAlongSurface(place->polygon, &corners[i].x, &wanted.x, &filter, &reached.x, passed.data(), &count,
                               passed.size());
        // The move along the surface stops at walls, and half of it is kept to stay clear of the
        // far side: 0.25 m on open ground, 0.15 m where there is only 0.3 m of room.
        const Vec3 halfway = corners[i] + Flattened(reached - corners[i]) / 2.0f;
        if (IsClear(halfway, corners[i - 1]) && IsClear(halfway, corners[i + 1])) corners[i] = halfway;
    }
}

/// The search runs from edge to edge of the polygons, which leaves needless bends on open ground.
void NavQuery::CutCorners(std::vector<Vec3>& corners) const {
    for (std::size_t i = 1; i + 1 < corners.size();) {
        const Vec3 straight = Flattened(corners[i + 1] - corners[i - 1]);
        // How far the corner lies beside the straight line, seen from above. Between (0, 0) and
        // (4, 0), a corner at (2, 1) is a detour of 1 and goes if the line is clear.
        const float detour = std::abs(glm::cross(Normalized(straight), corners[i] - corners[i - 1]).y);
        if (detour > 2 * CORNER_ROOM && IsClear(corners[i - 1], corners[i + 1])) {
            // The index stays, since the next corner has moved into this place and is now measured
            // from the same predecessor.
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool NavQuery::IsClear(Vec3 from, Vec3 to) const {
    const std::optional<Place> start = Nearest(from, ON_MESH_RANGE);
    if (!start) return false;

    const Vec3 end = MoveTowards(to, from, 0.02f);  // a corner itself lies on the mesh's edge
    float share = 0;
    Vec3 wallNormal{0};
    std::array<dtPolyRef, MAX_POLYGONS_IN_LINE> passed{};
    int count = 0;
    const dtStatus status = query.raycast(start->polygon, &from.x, &end.x, &filter, &share, &wallNormal.x,
                                          passed.data(), &count, passed.size());
    // A share below 1 means that a wall was hit. Comparing with plain DT_SUCCESS also turns down a
    // ray that crossed more polygons than fit into the array.
    if (status != DT_SUCCESS || share < 1 || count == 0) return false;

    // The ray knows no height, and may have ended on another storey.
    Vec3 arrived{0};
    // Takes the height of the last polygon that the ray crossed: if the target is a floor 3 m
    // higher, the way is not clear.
    query.closestPointOnPoly(passed[count - 1], &end.x, &arrived.x, nullptr);
    return std::abs(arrived.y - end.y) <= ON_MESH_RANGE.y;
}

}  // namespace engine
