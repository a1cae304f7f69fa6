/*
 * Shapes the land as a grid of heights, draws it in tiles and tells other builders where the
 * ground is. Survey fills `tracks`, `lines` and `heights` once, on the first call of Drop,
 * IsOffRoad or OnBuild, whichever comes first. It asks ShapeAt for the height at each crossing of
 * the lines, and everything later reads these heights through Node. Drop and AddTile split a cell
 * along the same diagonal, so what is dropped lands on the surface that is drawn.
 */
#include "scenery/Landscape.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "scenery/Road.h"

namespace scenery {
namespace {

constexpr int TILE_CELLS = 24;
// For the area alone, without the rings beyond it: 500 by 500 cells, or 1000 m by 1000 m with
// cells of 2 m.
constexpr float MAX_CELLS = 250'000;
/// Of each cell beyond the area, against the one before.
constexpr float CELL_GROWTH = 1.3f;
/// Over this distance the hills die away towards a road or flat.
constexpr float LEVELLING = 16;
// Keeps the ground from flickering through the road's surface.
constexpr float BELOW_ROAD = 0.05f;
constexpr float FAR_HILLS_FROM = 60;

/// In -1..1, with about one hill or hollow for each unit.
float Swell(Vec2 point, int seed) {
    // Rounds down for negative places too, so that the blend stays within 0..1.
    const glm::ivec2 cell = glm::floor(point);
    const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), point - Vec2(cell));
    const auto corner = [&](int x, int y) {
        // A corner's number depends only on its place and the seed, so the cells around it agree
        // and the land has no seams. The long factors keep the products from overflowing an int.
        return Random(static_cast<std::uint64_t>((cell.x + x) * 7919LL + (cell.y + y) * 104'729LL + seed * 1'299'709LL))
            .Range(-1.0f, 1.0f);
    };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

// Without a line to measure from, the offset stays so large that the road counts as out of reach.
struct Beside {
    float offset = std::numeric_limits<float>::max();  ///< to the right of the line
    float height = 0;
};

// Finds the nearest point of the line as seen on the plan. For a stretch from (0, 0) to (0, 10)
// and the point (3, 5), the share is 0.5 and the distance 3, and the sign is that of 10 * 3 - 0 *
// 5, so the offset is 3, to the right.
Beside Locate(std::span<const Vec3> course, Vec2 point) {
    Beside nearest;
    for (std::size_t i = 0; i + 1 < course.size(); ++i) {
        const Vec2 way = OnPlan(course[i + 1] - course[i]);
        const Vec2 from = point - OnPlan(course[i]);
        const float share = Clamp01(glm::dot(from, way) / glm::dot(way, way));
        const float distance = glm::distance(from, way * share);
        if (distance >= std::abs(nearest.offset)) continue;
        nearest = {std::copysign(distance, way.y * from.x - way.x * from.y), Lerp(course[i].y, course[i + 1].y, share)};
    }
    return nearest;
}

/// The cell between two of the lines that holds the value, or else the outermost.
int CellOf(const std::vector<float>& lines, float value) {
    // Leaves the first and last line out of the search, which keeps the answer in range. With
    // lines at 0, 2 and 4, the value -5 gives cell 0, and both 2 and 9 give cell 1.
    return static_cast<int>(std::upper_bound(lines.begin() + 1, lines.end() - 1, value) - lines.begin()) - 1;
}

}  // namespace

REGISTER_COMPONENT(Landscape);

void Landscape::Ditch::Describe(Schema<Ditch>& schema) {
    schema.Field("road", &Ditch::road).Required();
    schema.Field("offset", &Ditch::offset);
    schema.Field("width", &Ditch::width);
    schema.Field("depth", &Ditch::depth);
}

void Landscape::Field::Describe(Schema<Field>& schema) {
    schema.Field("area", &Field::area).Required();
    schema.Field("finish", &Field::finish).Required();
}

void Landscape::Describe(Schema<Landscape>& schema) {
    schema.Field("area", &Landscape::area);
    schema.Field("cell", &Landscape::cell);
    schema.Field("reach", &Landscape::reach);
    schema.Field("hills", &Landscape::hills);
    schema.Field("hillWidth", &Landscape::hillWidth);
    schema.Field("seed", &Landscape::seed);
    schema.Field("finish", &Landscape::finish);
    schema.Field("roads", &Landscape::roads);
    schema.Field("ditches", &Landscape::ditches);
    schema.Field("flats", &Landscape::flats);
    schema.Field("holes", &Landscape::holes);
    schema.Field("fields", &Landscape::fields);
}

Vec3 Landscape::Drop(const Transform& space, Vec3 point) {
    Survey();
    Vec3 own = GetTransform().InverseTransformPoint(space.TransformPoint(point));
    const int column = CellOf(lines[0], own.x);
    const int row = CellOf(lines[1], own.z);
    const Vec3 near = Node(column, row);
    const Vec3 far = Node(column + 1, row + 1);
    const Vec2 within{InverseLerp(near.x, far.x, own.x), InverseLerp(near.z, far.z, own.z)};
    // On the cell's two triangles, which meet along its rising diagonal.
    const float side = within.x > within.y ? Node(column + 1, row).y : Node(column, row + 1).y;
    // Goes from the near corner along one edge and then along the other. With heights of 1 near, 2
    // at the side and 4 far, (0.75, 0.25) gives 1 + 1 * 0.75 + 2 * 0.25 = 2.25.
    own.y = near.y + (side - near.y) * std::max(within.x, within.y) + (far.y - side) * std::min(within.x, within.y);
    return space.InverseTransformPoint(GetTransform().TransformPoint(own));
}

// The margin counts from the road's Reach, not from its middle line. Without roads the answer is
// yes.
bool Landscape::IsOffRoad(const Transform& space, Vec3 point, float margin) {
    Survey();
    const Vec2 own = OnPlan(GetTransform().InverseTransformPoint(space.TransformPoint(point)));
    return std::ranges::all_of(tracks, [&](const Track& track) {
        return std::abs(Locate(track.course, own).offset) > track.road->Reach() + margin;
    });
}

void Landscape::OnBuild() {
    Survey();
    for (int row = 0; row + 1 < std::ssize(lines[1]); row += TILE_CELLS) {
        for (int column = 0; column + 1 < std::ssize(lines[0]); column += TILE_CELLS) AddTile(column, row);
    }
}

void Landscape::Survey() {
    // Filled heights mark the survey as done, so they have to come last, after the tracks and
    // lines they depend on.
    if (!heights.empty()) return;
    if (cell <= 0 || hillWidth < 1) Refuse("A landscape's cell is above 0, and its hills are at least a metre wide");
    if (area.Size().x * area.Size().y > MAX_CELLS * cell * cell) Refuse("The area has too many cells");
    for (const Ditch& ditch : ditches) {
        // ShapeAt looks up the ditch's track and uses it without checking that there is one.
        if (std::ranges::count(roads, ditch.road) == 0) Refuse("A ditch follows one of the landscape's `roads`");
    }
    for (const Ref<Road>& road : roads) {
        Track& track = tracks.emplace_back(Track{road, road->Course()});
        for (Vec3& point : track.course)
            point = GetTransform().InverseTransformPoint(road->GetTransform().TransformPoint(point));
    }

    for (const int axis : {0, 1}) {
        std::vector<float>& cuts = lines[axis];
        const int count = Divisions(area.Size()[axis], cell);
        for (int i = 0; i <= count; ++i)
            cuts.push_back(Lerp(area.min[axis], area.max[axis], static_cast<float>(i) / count));
        // Adds a line on both sides at a time, in widening steps: a cell of 2 m is followed by 2.6
        // and 3.38. The last step may go past `reach`.
        for (float step = cell, beyond = 0; beyond < reach;) {
            step *= CELL_GROWTH;
            beyond += step;
            cuts.insert(cuts.end(), {area.min[axis] - beyond, area.max[axis] + beyond});
        }
        // With lines along their edges, no cell lies partly in a hole or field, so AddTile can
        // judge a cell by its middle.
        for (const Area& hole : holes) cuts.insert(cuts.end(), {hole.min[axis], hole.max[axis]});
        for (const Field& field : fields) cuts.insert(cuts.end(), {field.area.min[axis], field.area.max[axis]});
        // CellOf needs the lines in order, and so does the removal of doubles. Lines less than a
        // millimetre apart become one, as cells between them would be too thin for a sound slope.
        std::ranges::sort(cuts);
        const auto doubles = std::ranges::unique(cuts, [](float a, float b) { return b - a < 0.001f; });
        cuts.erase(doubles.begin(), doubles.end());
    }
    // The order in which Node looks the heights up: all x of one z, then the next z. The cell
    // width is estimated from the growth of the rings: 10 m beyond the area, a cell of 2 m has
    // become about 5 m.
    for (const float z : lines[1]) {
        for (const float x : lines[0])
            heights.push_back(ShapeAt({x, z}, cell + area.DistanceTo({x, z}) * (CELL_GROWTH - 1)));
    }
}

float Landscape::ShapeAt(Vec2 point, float cellWidth) const {
    // 0 up to 60 m beyond the area, then 1 more for every further 60 m: 2 at 180 m.
    const float farness = std::max(0.0f, area.DistanceTo(point) / FAR_HILLS_FROM - 1);
    float height = hills * (Swell(point / hillWidth, seed) + 0.3f * Swell(point / hillWidth * 2.7f, seed + 1) +
                            farness * (0.9f + Swell(point / hillWidth / 3.0f, seed + 2)));
    // At a distance of 0 or less the height is exactly the target. With cells of 2 m it is halfway
    // back to the hills at 9 m and free of the target from 18 m. Later calls work on the result of
    // earlier ones, so a road prevails over a flat.
    const auto level = [&](float distance, float target) {
        height = Lerp(target, height, glm::smoothstep(0.0f, LEVELLING + cellWidth, distance));
    };
    for (const Area& flat : flats) level(flat.DistanceTo(point), 0);
    for (const Area& hole : holes) level(hole.DistanceTo(point), 0);
    for (const Track& track : tracks) {
        const Beside beside = Locate(track.course, point);
        // No cell that reaches under the road may rise above it.
        level(std::abs(beside.offset) - track.road->Reach() - cellWidth * 1.5f, beside.height - BELOW_ROAD);
    }

    // Dug after the levelling, which would otherwise fill the ditches beside a road again.
    for (const Ditch& ditch : ditches) {
        const Beside beside = Locate(std::ranges::find(tracks, ditch.road, &Track::road)->course, point);
        // A ditch 4 m wide is level for 0.3 m on each side of its middle and ends 2 m from it. It
        // has its full depth with cells of 2 m, half of it at 3 m and none at 4 m.
        const float bank = glm::smoothstep(0.15f, 1.0f, std::abs(beside.offset - ditch.offset) * 2 / ditch.width);
        // Coarse cells can't follow it.
        height -= ditch.depth * (1 - bank) * InverseLerp(ditch.width, ditch.width / 2, cellWidth);
    }
    return height;
}

Vec3 Landscape::Node(int column, int row) const {
    // Lets VertexAt ask for neighbours beyond the edge: it gets the edge itself, and takes the
    // slope from one side.
    column = std::clamp(column, 0, static_cast<int>(lines[0].size()) - 1);
    row = std::clamp(row, 0, static_cast<int>(lines[1].size()) - 1);
    return {lines[0][column], heights[row * lines[0].size() + column], lines[1][row]};
}

Vertex Landscape::VertexAt(int column, int row, const Finish& cover) const {
    const Vec3 position = Node(column, row);
    // Taken from the neighbours in the whole grid, not just in the tile, so that the light shows
    // no seam where tiles meet.
    const Vec3 normal = Normalized(
        glm::cross(Node(column, row + 1) - Node(column, row - 1), Node(column + 1, row) - Node(column - 1, row)));
    const float dryness = Swell(OnPlan(position) / 23.0f, seed + 3) + 0.5f * Swell(OnPlan(position) / 6.0f, seed + 4);
    // Dry places gain more red than green, which turns them yellowish. Slopes are darker: a
    // normal.y of 0.8 gives a brightness of 0.88.
    const Vec4 shade = Vec4(1 + 0.1f * dryness, 1 + 0.04f * dryness, 1, 1) * Vec4(Vec3(0.4f + 0.6f * normal.y), 1);
    return {position, normal, OnPlan(position), glm::clamp(cover.color.ToVec4() * shade, 0.0f, 1.0f) * 255.0f,
            cover.surface};
}

Finish Landscape::CoverAt(Vec2 point) const {
    Finish cover = finish;
    for (const Field& field : fields) {
        // Where fields overlap, the last one in the list wins.
        if (field.area.Contains(point)) cover = field.finish;
    }
    return cover;
}

void Landscape::AddTile(int firstColumn, int firstRow) {
    const int endColumn = std::min(firstColumn + TILE_CELLS, static_cast<int>(lines[0].size()) - 1);
    const int endRow = std::min(firstRow + TILE_CELLS, static_cast<int>(lines[1].size()) - 1);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Piece piece;
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const Vec2 middle = OnPlan(Node(column, row) + Node(column + 1, row + 1)) * 0.5f;
            if (holes.Contains(middle)) continue;
            const Finish cover = CoverAt(middle);
            const auto first = static_cast<std::uint32_t>(vertices.size());
            // Each cell has its own four corners, so that covers meet in a sharp edge. Their order
            // puts the shared edge of the two triangles on the diagonal that Drop expects.
            for (const auto& [right, ahead] : {std::pair(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
                vertices.push_back(VertexAt(column + right, row + ahead, cover));
            }
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    if (indices.empty()) return;
    const Mesh mesh(std::move(vertices), indices);
    piece.looks.Append(mesh);
    piece.solid.Append(mesh);
    SceneObject& tile = piece.AttachTo(*this, "Land");
    // Has to follow AttachTo, which gives the tile the landscape's own tag.
    tile.SetTag("Soft");
    // Gentle slopes would only shade themselves in stripes.
    tile.GetComponent<Renderer>()->SetShadowMode(ShadowMode::Off);
}

}  // namespace scenery
