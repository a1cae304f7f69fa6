/*
 * Sweeps a road tunnel's cross-section along a middle line that runs straight and may then bend,
 * and closes it off for drawing. The build first turns niches and openings into recesses, because
 * they give stations, jambs and mouths. It then cuts the length at stations, lays quads between
 * the frames of each two neighbours, and adds lamps, the far wall and the portal. Points of the
 * section are [across, up] from the middle of the road, and a frame places them anywhere along the
 * tunnel. Geometry is collected by tile and attached near the end.
 */
#include "scenery/Tunnel.h"

#include "engine/render/Enclosure.h"
#include "engine/scene/ComponentType.h"
#include "scenery/Cutout.h"

namespace scenery {
namespace {

/// Also the length of a dash between lanes.
constexpr float STEP = 3;
constexpr float TILE_WIDTH = 24;
constexpr int VAULT_SEGMENTS = 12;
/// Of the lining, whose outside keeps the sun out.
constexpr float SHELL = 0.5f;
/// How far from a wall an opening may be written.
constexpr float WALL_REACH = 0.6f;
// Stations closer than this become one, so the jambs are matched to theirs with the same
// tolerance.
constexpr float TOUCHING = 0.01f;
constexpr float LINE_WIDTH = 0.15f;
constexpr float LINE_LIFT = 0.012f;
constexpr float LAMP_LENGTH = 1.5f;
constexpr Vec2 LAMP_SIZE{0.34f, 0.1f};
/// Where the lamps hang on the vault, from its springing.
constexpr float LAMP_ANGLE = 62;
constexpr float PORTAL_FOOTING = 1.5f;
/// The bend is closed off in straight stretches of up to this length.
constexpr float ENCLOSED_STEP = 12;
/// How far the closed-off space reaches beyond the walls, the vault and the road.
constexpr float ENCLOSED_MARGIN = 0.1f;
constexpr Vec2 COPING{0.8f, 0.35f};
constexpr Finish KERB{{0.72f, 0.71f, 0.68f}, Surface::Concrete};
constexpr Finish LINE{{0.91f, 0.9f, 0.85f}, Surface::Plain};
constexpr Finish CONCRETE{{0.6f, 0.59f, 0.56f}, Surface::Concrete};

/// One face of the cross-section, from `from` to `to`, each [across, up]. Air lies to the left as one goes.
struct Edge {
    Vec2 from;
    Vec2 to;
    Finish finish;
};

Vec3 At(const Mat4& frame, Vec2 point) {
    return Vec3(frame * Vec4(point.x, point.y, 0, 1));
}

/// Four corners in order round the edge, turned to face along `normal`.
void Quad(Piece& piece, const Finish& finish, std::array<Vec3, 4> corners, Vec3 normal) {
    // Swapping two opposite corners reverses the way round and so turns the face over.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[3] - corners[0]), normal) < 0)
        std::swap(corners[1], corners[3]);
    piece.looks.Paint(finish).Polygon(corners);
    piece.solid.Polygon(corners);
}

}  // namespace

REGISTER_COMPONENT(Tunnel);

void Tunnel::Describe(Schema<Tunnel>& schema) {
    schema.Field("length", &Tunnel::length);
    schema.Field("straight", &Tunnel::straight);
    schema.Field("curve", &Tunnel::curve);
    schema.Field("lanes", &Tunnel::lanes);
    schema.Field("laneWidth", &Tunnel::laneWidth);
    schema.Field("walkways", &Tunnel::walkways);
    schema.Field("kerb", &Tunnel::kerb);
    schema.Field("wallHeight", &Tunnel::wallHeight);
    schema.Field("vault", &Tunnel::vault);
    schema.Field("panelHeight", &Tunnel::panelHeight);
    schema.Field("road", &Tunnel::road);
    schema.Field("paving", &Tunnel::paving);
    schema.Field("panels", &Tunnel::panels);
    schema.Field("lining", &Tunnel::lining);
    schema.Field("lampColor", &Tunnel::lampColor);
    schema.Field("lampSpacing", &Tunnel::lampSpacing);
    schema.Field("niches", &Tunnel::niches);
    schema.Field("niche", &Tunnel::niche);
    schema.Field("passage", &Tunnel::passage);
    schema.Field("portal", &Tunnel::portal);
}

// The axes are right, up and ahead, with the middle of the road at the origin. `curve` is the
// bend's signed radius and its centre lies at x = `curve`, so a positive one bends towards +x.
// With `straight` 50 and `curve` 100, a quarter turn ends at 50 + 157.1 m: the middle is then at
// (100, 0, 150), and ahead is +x.
Mat4 Tunnel::FrameAt(float along) const {
    Vec3 ahead = FORWARD;
    Vec3 middle{0, 0, along};
    if (curve != 0 && along > straight) {
        const float turn = (along - straight) / curve;
        ahead = {std::sin(turn), 0, std::cos(turn)};
        middle = {curve * (1 - std::cos(turn)), 0, straight + curve * std::sin(turn)};
    }
    Mat4 frame(Mat3(glm::cross(UP, ahead), UP, ahead));
    frame[3] = Vec4(middle, 1);
    return frame;
}

// Measured outwards on both sides, so callers multiply by the side where they need a position. Two
// lanes of 3.5 m and a walkway of 1 m put the wall at 4.5.
float Tunnel::WallAt(float side) const {
    return static_cast<float>(lanes) * laneWidth / 2 + (side < 0 ? walkways.x : walkways.y);
}

// Gathers niches and openings, in order along the tunnel. A recess's height counts from the road,
// though it stands on the kerb, and an opening's recess is the kind without a back.
std::vector<Tunnel::Recess> Tunnel::Recesses() const {
    std::vector<Recess> recesses;
    for (const Vec2& spot : niches) {
        const float side = spot.y < 0 ? -1.0f : 1.0f;
        recesses.push_back({spot.x - niche.x / 2, spot.x + niche.x / 2, side, kerb + niche.y, niche.z, false});
    }
    for (const Ref<Opening>& opening : Object().GetComponentsInChildren<Opening>(Inactive::Include)) {
        const Vec3 point = opening->PositionIn(*this);
        float along = point.z;
        float across = point.x;
        if (curve != 0 && along > straight) {
            // Undoes FrameAt: the angle round the bend's centre gives the length along, and the
            // distance from the centre gives the place across. With `curve` 100, a point 95.5 m
            // from the centre is 100 - 95.5 = 4.5 m across, on the right.
            const Vec3 fromCentre = point - Vec3(curve, 0, straight);
            along = straight + Atan2(fromCentre.z / curve, -fromCentre.x / curve) * curve;
            across = curve - std::copysign(glm::length(Flattened(fromCentre)), curve);
        }
        const float side = across < 0 ? -1.0f : 1.0f;
        if (std::abs(std::abs(across) - WallAt(side)) > WALL_REACH)
            opening->Refuse("The opening is on no wall of the tunnel");
        const Mat4 frame = FrameAt(along);
        opening->PlaceIn(*this, At(frame, {side * WallAt(side), kerb}), Vec3(frame[0]) * -side, passage);
        recesses.push_back(
            {along - opening->size.x / 2, along + opening->size.x / 2, side, kerb + opening->size.y, passage, true});
    }
    std::ranges::sort(recesses, {}, &Recess::from);
    for (std::size_t i = 0; i < recesses.size(); ++i) {
        const Recess& recess = recesses[i];
        if (recess.from < 0 || recess.to >= length)
            Refuse(fmt::format("A niche at {0} m is not in the tunnel", recess.from));
        if (recess.height >= wallHeight) Refuse("A niche is higher than the walls");
        // Sorted by `from`, a later recess can overlap only by starting before this one ends.
        // Recesses on opposite sides may face each other.
        for (const Recess& later : std::span(recesses).subspan(i + 1)) {
            if (later.side == recess.side && later.from < recess.to)
                Refuse(fmt::format("Two niches overlap at {0} m", later.from));
        }
    }
    return recesses;
}

void Tunnel::OnBuild() {
    if (length <= 0 || lanes < 1 || laneWidth <= 0 || wallHeight <= kerb || vault < 0)
        Refuse("A tunnel's length, lanes, lane width and walls are above 0");
    const float carriageway = static_cast<float>(lanes) * laneWidth / 2;
    // Keeps the bend's centre well outside the walls, as the sections would fold over each other
    // there: with a wall at 4.5 m, the radius is at least 9 m.
    if (curve != 0 && std::abs(curve) < 2 * std::max(WallAt(-1), WallAt(1)))
        Refuse(fmt::format("A tunnel's curve of {0} m is tighter than it is wide", curve));
    const std::vector<Recess> recesses = Recesses();

    std::vector<float> stations;
    const int steps = Divisions(length, STEP);
    for (int step = 0; step <= steps; ++step) stations.push_back(length * static_cast<float>(step) / steps);
    // A recess's edges are stations too, so that each stretch is either in a recess or beside it.
    for (const Recess& recess : recesses) stations.insert(stations.end(), {recess.from, recess.to});
    std::ranges::sort(stations);
    // `unique` compares neighbours only, hence the sort. Of two stations within 1 cm the first
    // stays, so a recess may begin at a station slightly off its edge.
    stations.erase(std::unique(stations.begin(), stations.end(), [](float a, float b) { return b - a < TOUCHING; }),
                   stations.end());

    // The vault from the right springing over to the left.
    std::vector<Vec2> arch;
    // Half an ellipse whose two halves are as wide as their own sides, so it meets both walls even
    // where the walkways differ. The first point is the top of the right wall, and the seventh the
    // crown at `wallHeight + vault`.
    for (int i = 0; i <= VAULT_SEGMENTS; ++i) {
        const float angle = glm::pi<float>() * static_cast<float>(i) / VAULT_SEGMENTS;
        const float across = std::cos(angle);
        arch.emplace_back(across * WallAt(across), wallHeight + vault * std::sin(angle));
    }

    Tiles tiles(TILE_WIDTH);
    const auto wall = [&](std::vector<Edge>& edges, float x, float from, float to) {
        // Splits a wall at the top of its panels, going up or down. With panels to 2.5 m, a wall
        // from 4 down to 0.2 gives lining to 2.5 and panels below. Where the split falls on an
        // end, that part has no length and is left out.
        const float split = std::clamp(panelHeight, std::min(from, to), std::max(from, to));
        if (split != from) edges.push_back({{x, from}, {x, split}, from < panelHeight ? panels : lining});
        if (split != to) edges.push_back({{x, split}, {x, to}, to > panelHeight ? lining : panels});
    };
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const float from = stations[i];
        const float to = stations[i + 1];
        const Mat4 start = FrameAt(from);
        const Mat4 end = FrameAt(to);
        Piece& piece = tiles.At(Vec3(start[3]));
        const auto recessAt = [&](float side) -> const Recess* {
            // The middle decides, as a recess's edge may lie up to TOUCHING away from the station.
            const float middle = (from + to) / 2;
            for (const Recess& recess : recesses) {
                if (recess.side == side && recess.from < middle && middle < recess.to) return &recess;
            }
            return nullptr;
        };

        // Round the section the way that keeps the air on the left: down the left wall, across, up the right one.
        std::vector<Edge> edges;
        const float left = -WallAt(-1);
        const float right = WallAt(1);
        // Down to the recess, in along its ceiling, down its back and out along its floor. Without
        // a back it stays open to what lies behind.
        if (const Recess* recess = recessAt(-1)) {
            wall(edges, left, wallHeight, recess->height);
            const float back = left - recess->depth;
            edges.push_back({{left, recess->height}, {back, recess->height}, lining});
            if (!recess->isOpen) wall(edges, back, recess->height, kerb);
            edges.push_back({{back, kerb}, {left, kerb}, paving});
        } else {
            wall(edges, left, wallHeight, kerb);
        }
        edges.push_back({{left, kerb}, {-carriageway, kerb}, paving});
        edges.push_back({{-carriageway, kerb}, {-carriageway, 0}, KERB});
        edges.push_back({{-carriageway, 0}, {carriageway, 0}, road});
        edges.push_back({{carriageway, 0}, {carriageway, kerb}, KERB});
        edges.push_back({{carriageway, kerb}, {right, kerb}, paving});
        if (const Recess* recess = recessAt(1)) {
            const float back = right + recess->depth;
            edges.push_back({{right, kerb}, {back, kerb}, paving});
            if (!recess->isOpen) wall(edges, back, kerb, recess->height);
            edges.push_back({{back, recess->height}, {right, recess->height}, lining});
            wall(edges, right, recess->height, wallHeight);
        } else {
            wall(edges, right, kerb, wallHeight);
        }
        for (std::size_t j = 0; j + 1 < arch.size(); ++j) edges.push_back({arch[j], arch[j + 1], lining});

        for (const Edge& edge : edges) {
            // The first side runs along the tunnel and the next along the edge, so the face turns
            // to the left of the edge: for the road, which goes towards +x, that is up.
            const std::array corners{At(start, edge.from), At(end, edge.from), At(end, edge.to), At(start, edge.to)};
            piece.looks.Paint(edge.finish).Polygon(corners);
            piece.solid.Polygon(corners);
        }
        // The outside of the lining, which only the sun sees.
        std::vector<Vec2> shell{{left - SHELL, 0}};
        for (auto point = arch.rbegin(); point != arch.rend(); ++point)
            shell.push_back(*point + Normalized(*point - Vec2(0, wallHeight)) * SHELL);
        shell.push_back({right + SHELL, 0});
        for (std::size_t j = 0; j + 1 < shell.size(); ++j) {
            piece.looks.Paint(CONCRETE).Polygon(
                {At(start, shell[j]), At(end, shell[j]), At(end, shell[j + 1]), At(start, shell[j + 1])});
        }

        // Solid edge lines, and dashes between the lanes.
        std::vector<float> lines{-carriageway + 0.25f, carriageway - 0.25f};
        // Every other stretch has dashes, counted by index, so the stations of a recess shorten
        // the dashes beside it.
        if (i % 2 == 0) {
            for (int lane = 1; lane < lanes; ++lane)
                lines.push_back(-carriageway + static_cast<float>(lane) * laneWidth);
        }
        for (const float line : lines) {
            const Vec2 a{line - LINE_WIDTH / 2, LINE_LIFT};
            const Vec2 b{line + LINE_WIDTH / 2, LINE_LIFT};
            piece.looks.Paint(LINE).Polygon({At(start, a), At(end, a), At(end, b), At(start, b)});
        }

        // The jambs where a wall stands back.
        for (const Recess& recess : recesses) {
            for (const float station : {recess.from, recess.to}) {
                if (std::abs(station - from) > TOUCHING) continue;
                const Mat4 frame = station == recess.from ? start : FrameAt(station);
                const float face = recess.side * WallAt(recess.side);
                const float back = face + recess.side * recess.depth;
                // The jamb at `from` faces ahead and the one at `to` faces back, each into the
                // recess.
                Quad(piece, lining,
                     {At(frame, {face, kerb}), At(frame, {back, kerb}), At(frame, {back, recess.height}),
                      At(frame, {face, recess.height})},
                     Vec3(frame[2]) * (station == recess.from ? 1.0f : -1.0f));
            }
        }
    }
    // The rows of lamps, one each side of the crown.
    const int lamps = Divisions(length, lampSpacing);
    for (const float side : {-1.0f, 1.0f}) {
        // Both angles start from the right springing, so the left row is at 180 - 62 = 118
        // degrees.
        const float angle = glm::radians(side < 0 ? 180 - LAMP_ANGLE : LAMP_ANGLE);
        const float across = std::cos(angle) * WallAt(side);
        const Vec2 spot{across, wallHeight + vault * std::sin(angle) - LAMP_SIZE.y};
        for (int lamp = 0; lamp < lamps; ++lamp) {
            // Each lamp is in the middle of its equal share: 10 on 100 m stand at 5, 15 and so on
            // to 95.
            const float along = (static_cast<float>(lamp) + 0.5f) * length / lamps;
            Piece& piece = tiles.At(Vec3(FrameAt(along)[3]));
            piece.looks.Paint(lampColor, Surface::Emissive);
            piece.looks.Beam(At(FrameAt(along - LAMP_LENGTH / 2), spot), At(FrameAt(along + LAMP_LENGTH / 2), spot),
                             LAMP_SIZE);
        }
    }

    // The far end is shut; the portal's wall holds back the hill round the near one.
    Piece& far = tiles.At(Vec3(FrameAt(length)[3]));
    const Mat4 last = FrameAt(length);
    const Vec2 corner{WallAt(1) + SHELL, wallHeight + vault + SHELL};
    // As large as the outside of the lining, so it shuts the shell too, and turned back towards
    // the entrance.
    Quad(far, lining,
         {At(last, {-WallAt(-1) - SHELL, 0}), At(last, {corner.x, 0}), At(last, corner),
          At(last, {-WallAt(-1) - SHELL, corner.y})},
         -Vec3(last[2]));
    if (portal.x > 0) {
        const Mat4 first = FrameAt(0);
        Piece& near = tiles.At(Vec3(first[3]));
        const float top = portal.y;
        const float bottom = -PORTAL_FOOTING;
        const Vec3 out = -Vec3(first[2]);
        for (const float side : {-1.0f, 1.0f}) {
            const float inner = side * WallAt(side);
            const float outer = side * std::max(portal.x / 2, WallAt(side) + SHELL);
            Quad(near, CONCRETE,
                 {At(first, {inner, bottom}), At(first, {outer, bottom}), At(first, {outer, top}),
                  At(first, {inner, top})},
                 out);
        }
        for (std::size_t j = 0; j + 1 < arch.size(); ++j) {
            Quad(near, CONCRETE,
                 {At(first, arch[j]), At(first, arch[j + 1]), At(first, {arch[j + 1].x, top}),
                  At(first, {arch[j].x, top})},
                 out);
        }
        near.looks.Paint(KERB);
        near.looks.transform = first * glm::translate(Mat4(1), Vec3(0, top, -COPING.x / 2 + 0.1f));
        near.looks.Box({portal.x + 0.4f, COPING.y, COPING.x});
        near.looks.transform = Mat4(1);
    }
    tiles.AttachTo(*this, "Tube");
    Enclose(recesses);
}

// Covers the tunnel with boxes, one for the straight and a row of them round the bend, and gives
// it a mouth at the near end and at each opening. The far end has none, being shut.
void Tunnel::Enclose(const std::vector<Recess>& recesses) {
    // Across, from the outside of the lining or the back of the deepest recess on the left to that on the right.
    Vec2 reach{WallAt(-1) + SHELL, WallAt(1) + SHELL};
    for (const Recess& recess : recesses) {
        float& side = recess.side < 0 ? reach.x : reach.y;
        side = std::max(side, WallAt(recess.side) + recess.depth);
    }
    const float top = wallHeight + vault + SHELL;
    std::vector<float> stations{0};
    const float bend = curve == 0 ? length : std::min(straight, length);
    if (bend > 0) stations.push_back(bend);
    const int steps = Divisions(length - bend, ENCLOSED_STEP);
    for (int step = 1; step <= steps; ++step)
        stations.push_back(bend + (length - bend) * static_cast<float>(step) / static_cast<float>(steps));

    Enclosure& enclosure = Object().AddComponent<Enclosure>();
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const float from = stations[i];
        const float to = stations[i + 1];
        const float turn = curve == 0 || from < bend ? 0 : (to - from) / std::abs(curve);
        // A chord of the bend strays from it by its sagitta, and the next one meets it at an angle.
        const float sagitta = (to - from) * turn / 8;
        // The ends are lengthened by half the turn times the reach, which fills the wedge that
        // opens between two boxes on the outside of the bend: 5 * 0.12 / 2 = 0.3 m for a reach of
        // 5 m.
        const Vec3 half{(reach.x + reach.y) / 2 + sagitta + ENCLOSED_MARGIN, top / 2 + ENCLOSED_MARGIN,
                        (to - from) / 2 + std::max(reach.x, reach.y) * turn / 2 + ENCLOSED_MARGIN};
        // Moved across by half the difference of the two sides, because `half` is centred and they
        // may be unequal.
        enclosure.spaces.push_back(FrameAt((from + to) / 2) *
                                   glm::translate(Mat4(1), Vec3((reach.y - reach.x) / 2, top / 2, 0)) *
                                   glm::scale(Mat4(1), half));
    }
    const float span = (WallAt(-1) + WallAt(1)) / 2 + ENCLOSED_MARGIN;
    const float rise = (wallHeight + vault) / 2 + ENCLOSED_MARGIN;
    const Mat4 first = FrameAt(0);
    // The half-axes' cross product points out of the tunnel, here back through the portal and
    // below through the wall of the opening.
    enclosure.mouths.push_back({At(first, {(WallAt(1) - WallAt(-1)) / 2, rise}), -Vec3(first[0]) * span, UP * rise});
    for (const Recess& recess : recesses) {
        if (!recess.isOpen) continue;
        const Mat4 frame = FrameAt((recess.from + recess.to) / 2);
        const float height = (recess.height - kerb) / 2;
        enclosure.mouths.push_back({At(frame, {recess.side * WallAt(recess.side), kerb + height}),
                                    Vec3(frame[2]) * (-recess.side * (recess.to - recess.from) / 2), UP * height});
    }
}

}  // namespace scenery
