/*
 * Builds one mesh out of a height grid and the tufts on it, and answers height queries from the
 * same grid. OnBuild checks the fields before it calls Rebuild; code that sets them and calls
 * Rebuild by itself must keep the same rules. LocalHeight places the ground's points and the
 * tufts' feet and also serves SampleHeight, so that all of them agree.
 */
#include "engine/render/Terrain.h"

#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

void AddTuft(MeshBuilder& builder, Vec3 foot, const DetailPrototype& kind, Random& random) {
    constexpr int BLADES = 3;
    const float width = random.Range(kind.minWidth, kind.maxWidth);
    const float height = random.Range(kind.minHeight, kind.maxHeight);
    const float yaw = random.Range(0.0f, 360.0f);
    builder.Paint(kind.color);
    for (int blade = 0; blade < BLADES; ++blade) {
        // The blades share one foot and stand 120 degrees apart: with a yaw of 50 they are turned
        // by 50, 170 and 290.
        builder.Place(foot, FromEuler({20, yaw + 360.0f * blade / BLADES, 0}));
        // The profile narrows from a sixth of the width at the foot to a point at the full height.
        builder.Lathe(std::array{Vec2(width / 6, 0), Vec2(0, height)}, 3);
    }
}

}  // namespace

REGISTER_COMPONENT(Terrain);

void DetailPrototype::Describe(Schema<DetailPrototype>& schema) {
    schema.Field("prototype", &DetailPrototype::prototype);
    schema.Field("minWidth", &DetailPrototype::minWidth);
    schema.Field("maxWidth", &DetailPrototype::maxWidth);
    schema.Field("minHeight", &DetailPrototype::minHeight);
    schema.Field("maxHeight", &DetailPrototype::maxHeight);
    schema.Field("color", &DetailPrototype::color);
    schema.Field("layer", &DetailPrototype::layer);
}

void Terrain::Describe(Schema<Terrain>& schema) {
    schema.Extends<Renderer>();
    schema.Field("size", &Terrain::size);
    schema.Field("heights", &Terrain::heights);
    schema.Field("color", &Terrain::color);
    schema.Field("surface", &Terrain::surface);
    schema.Field("detailWidth", &Terrain::detailWidth);
    schema.Field("detailHeight", &Terrain::detailHeight);
    schema.Field("detailDensity", &Terrain::detailDensity);
    schema.Field("detailPrototypes", &Terrain::detailPrototypes);
}

float Terrain::SampleHeight(Vec3 worldPoint) const {
    // Only the position enters, so the result holds for an object that is neither turned nor
    // scaled.
    const Vec3 corner = GetTransform().Position();
    return corner.y + LocalHeight({worldPoint.x - corner.x, worldPoint.z - corner.z});
}

int Terrain::DetailCount(int prototype, int row, int column) const {
    if (prototype < 0 || prototype >= std::ssize(detailPrototypes)) return 0;
    const auto& layer = detailPrototypes[prototype].layer;
    // Rows may differ in length, so the column is checked against its own row, and only once that
    // row is known to exist.
    return row >= 0 && row < std::ssize(layer) && column >= 0 && column < std::ssize(layer[row]) ? layer[row][column]
                                                                                                 : 0;
}

void Terrain::Rebuild() {
    const auto groundAt = [this](Vec2 point) { return Vec3(point.x, LocalHeight(point), point.y); };
    // x counts columns and y counts rows. Without heights, the four corners are enough for flat
    // ground.
    const glm::ivec2 grid = heights.empty() ? glm::ivec2(2) : glm::ivec2(heights.front().size(), heights.size());
    std::vector<Vec3> points;
    for (int i = 0; i < grid.x * grid.y; ++i) {
        // With 3 columns, 2 rows and a size of (10, 10), i = 4 is column 1 of row 1 and lies at
        // (5, 10). The division is why each side needs two points.
        points.push_back(groundAt(Vec2(i % grid.x, i / grid.x) / Vec2(grid - 1) * size));
    }
    MeshBuilder builder;
    builder.Paint(color, surface).Grid(points, grid.x);

    Random random;
    const Vec2 cell = size / Vec2(detailWidth, detailHeight);
    for (int kind = 0; kind < std::ssize(detailPrototypes); ++kind) {
        for (int i = 0; i < detailWidth * detailHeight; ++i) {
            const int row = i / detailWidth;
            const int column = i % detailWidth;
            for (int left = DetailCount(kind, row, column); left > 0; --left) {
                // Tested for each tuft, not for each cell: at a density of 0.25 about a quarter of
                // them stay. A skipped tuft draws fewer random numbers than a shown one, so
                // another density may also move the tufts after it.
                if (random.Value() >= detailDensity) continue;
                const Vec2 within{random.Value(), random.Value()};
                AddTuft(builder, groundAt((Vec2(column, row) + within) * cell), detailPrototypes[kind], random);
            }
        }
    }
    SetMesh(builder.Build());
}

void Terrain::OnBuild() {
    if (size.x <= 0 || size.y <= 0 || detailWidth <= 0 || detailHeight <= 0) Refuse("A terrain's sizes are above 0");
    for (const std::vector<float>& row : heights) {
        // A single row is refused here. No rows at all pass, since the loop then has nothing to
        // check, and give flat ground.
        if (heights.size() < 2 || row.size() < 2 || row.size() != heights.front().size()) {
            Refuse("The heights are at least two rows of one length, with at least two numbers each");
        }
    }
    Rebuild();
}

float Terrain::LocalHeight(Vec2 point) const {
    if (heights.empty()) return 0;
    const glm::ivec2 last(heights.front().size() - 1, heights.size() - 1);
    const Vec2 at = glm::clamp(point / size, 0.0f, 1.0f) * Vec2(last);
    // On the far edge `at` is the last index itself. Going one cell back keeps the + 1 neighbours
    // in range, and `within` is then 1.
    const glm::ivec2 cell = glm::min(glm::ivec2(at), last - 1);
    const Vec2 within = at - Vec2(cell);
    // On the mesh's two triangles, which meet along the cell's rising diagonal.
    const float near = heights[cell.y][cell.x];
    const float far = heights[cell.y + 1][cell.x + 1];
    // The larger fraction tells which triangle the point is on. With near 0, side 2, far 3 and
    // `within` (0.75, 0.5) the height is 2 * 0.75 + 1 * 0.5 = 2. On the diagonal the side cancels
    // out, so the triangles meet without a step.
    const float side = within.x > within.y ? heights[cell.y][cell.x + 1] : heights[cell.y + 1][cell.x];
    return near + (side - near) * std::max(within.x, within.y) + (far - side) * std::min(within.x, within.y);
}

}  // namespace engine
