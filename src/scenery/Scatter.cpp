/*
 * Strews prefabs, grass tufts or distant trees and buildings over areas, with a layout that
 * follows from the seed. ChooseSpots draws the spots first, and the OnBuild of each kind then goes
 * on with the same Random to vary what it puts there. Adding, dropping or reordering a draw
 * therefore changes what comes after it. Scatter makes objects of its own for the spots, while
 * Meadow and Backdrop merge their shapes into tiles.
 */
#include "scenery/Scatter.h"

#include <numeric>

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "scenery/Landscape.h"

namespace scenery {
namespace {

constexpr int MAX_COUNT = 20'000;
constexpr int TRIES_FOR_EACH = 20;
constexpr float LEAST_ROAD_MARGIN = 0.4f;
constexpr float MEADOW_TILE = 6;
constexpr float BACKDROP_TILE = 70;

constexpr std::array<Color, 4> LEAVES{
    {{0.36f, 0.55f, 0.25f}, {0.44f, 0.61f, 0.27f}, {0.3f, 0.49f, 0.25f}, {0.52f, 0.62f, 0.27f}}};
constexpr std::array<Color, 5> WALLS{
    {{0.94f, 0.9f, 0.8f}, {0.92f, 0.8f, 0.6f}, {0.85f, 0.87f, 0.86f}, {0.88f, 0.72f, 0.62f}, {0.76f, 0.8f, 0.84f}}};
constexpr std::array<Color, 3> ROOFS{{{0.68f, 0.32f, 0.23f}, {0.55f, 0.29f, 0.22f}, {0.33f, 0.35f, 0.39f}}};

/// Seen from both sides, and lit much like the ground, so that a meadow does not look speckled.
void AddBlade(std::vector<Vertex>& vertices, Vec3 foot, Vec3 across, Vec3 tip, Color color) {
    // Clamped to 1 before it is scaled to bytes, as brightening the tip can push a channel beyond
    // that.
    const auto add = [&](Vec3 position, float brightness) {
        vertices.push_back(
            {.position = position, .color = glm::min(Shaded(color, brightness).ToVec4(), 1.0f) * 255.0f});
    };
    // The same triangle twice with opposite winding, which makes six vertices for a blade. Meadow
    // sizes its indices by that.
    for (const float side : {-1.0f, 1.0f}) {
        add(foot - across * side, 0.85f);
        add(tip, 1.25f);
        add(foot + across * side, 0.85f);
    }
}

void AddTree(Shapes& shapes, const Mat4& place, Random& random) {
    // Positions are relative to the tree, so its scale and rotation apply to the offsets too.
    const auto moveTo = [&](Vec3 at) { shapes.transform = place * Compose(at, NO_ROTATION); };
    moveTo(Vec3(0));
    // Starts 1 m below the ground, so that the trunk leaves no gap on a slope.
    shapes.Paint(Color{0.4f, 0.31f, 0.23f}).Lathe(std::array{Vec2(0.3f, -1), Vec2(0.2f, 4)}, 4);
    if (random.Value() < 0.3f) {
        shapes.Paint({0.2f, 0.39f, 0.26f}, Surface::Foliage);
        // Three cones, each starting below the tip of the one before: from 1.4 to 6.4, from 4 to
        // 8.8 and from 6.6 to 11.2.
        for (const float tier : {0.0f, 1.0f, 2.0f}) {
            shapes.Lathe(std::array{Vec2(2.7f - tier * 0.65f, 1.4f + tier * 2.6f), Vec2(0, 6.4f + tier * 2.4f)}, 7);
        }
        return;
    }
    shapes.Paint(random.Pick(LEAVES), Surface::Foliage);
    moveTo({0, 5.8f, 0});
    shapes.Sphere({2.9f, 3, 2.9f}, 7, 0.13f, random.Range(0, 100));
    for (const float side : {-1.0f, 1.0f}) {
        moveTo({1.9f * side, 4 + 0.4f * side, 0.5f});
        shapes.Sphere({2.1f, 1.8f, 2.2f}, 6, 0.13f, random.Range(0, 100));
    }
}

// Up to two floors make a house with a pitched roof, more a block with a flat one. The walls begin
// 2 m below the ground to meet uneven terrain.
void AddBuilding(Shapes& shapes, const Mat4& place, int floors, Random& random) {
    constexpr float FLOOR_HEIGHT = 2.9f;
    const bool isHouse = floors <= 2;
    const Vec2 half = isHouse ? Vec2(random.Range(4.5f, 6.5f), 4.2f) : Vec2(random.Range(7.0f, 12.0f), 6);
    const float top = floors * FLOOR_HEIGHT + 0.5f;
    shapes.transform = place;
    shapes.Paint(random.Pick(WALLS), Surface::Plaster).BoxBetween(AtHeight(-half, -2), AtHeight(half, top));
    if (isHouse) {
        const float eaves = half.y + 0.5f;
        // The quarter turn lays the extrusion along the house's length, with the profile across
        // it.
        shapes.transform = place * Compose(UP * top, AngleAxis(90, UP));
        shapes.Extrusion(std::array{Vec2(-half.y, 0), Vec2(half.y, 0), Vec2(0, 3)}, half.x * 2);
        shapes.Paint(random.Pick(ROOFS), Surface::RoofTile);
        // The roof's underside runs about 5 cm inside the gable body, which closes the seam. It
        // overhangs by 0.5 at the eaves and by 0.4 at either end.
        shapes.Extrusion(std::array{Vec2(-eaves, -0.4f), Vec2(0, 2.95f), Vec2(eaves, -0.4f), Vec2(eaves, -0.15f),
                                    Vec2(0, 3.2f), Vec2(-eaves, -0.15f)},
                         half.x * 2 + 0.8f);
        shapes.Paint(ROOFS[1]).BoxBetween({0.6f, 2, 1}, {1.2f, 3.9f, 1.7f});
    } else {
        shapes.Paint(ROOFS[2]).BoxBetween(AtHeight(-half - 0.2f, top), AtHeight(half + 0.2f, top + 0.4f));
    }

    // Each wall is laid out as if it faced the same way and then turned by quarter turns, so even
    // walls have the length of `half.x` and odd ones that of `half.y`.
    for (int wall = 0; wall < 4; ++wall) {
        const float length = half[wall % 2] * 2;
        const int columns = static_cast<int>(length / 2.8f);
        // Counts through the windows floor by floor. A wall of length 10 has 3 columns, at -3.33,
        // 0 and 3.33 from its middle.
        for (int i = 0; i < columns * floors; ++i) {
            const int floor = i / columns;
            const Vec3 at(length * ((i % columns + 0.5f) / columns - 0.5f), 1.8f + floor * FLOOR_HEIGHT,
                          -half[1 - wall % 2]);
            const Mat4 side = place * Compose(Vec3(0), AngleAxis(90.0f * wall, UP));
            // The frame lies 5 cm in front of the wall and the glass 10 cm, so that no two
            // surfaces share a plane.
            shapes.transform = side * Compose(at - FORWARD * 0.05f, NO_ROTATION);
            if (isHouse) shapes.Paint(Color{0.97f, 0.96f, 0.93f}).Quad({1.45f, 1.55f});
            shapes.transform = side * Compose(at - FORWARD * 0.1f, NO_ROTATION);
            shapes.Paint({0.22f, 0.29f, 0.35f}, Surface::DarkGlass).Quad({isHouse ? 1.15f : 1.6f, 1.3f});
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Scatter);
REGISTER_COMPONENT(Meadow);
REGISTER_COMPONENT(Backdrop);

void Strewn::Describe(Schema<Strewn>& schema) {
    schema.Field("area", &Strewn::area).Required();
    schema.Field("except", &Strewn::except);
    schema.Field("count", &Strewn::count);
    schema.Field("spacing", &Strewn::spacing);
    schema.Field("scale", &Strewn::scale);
    schema.Field("seed", &Strewn::seed);
    schema.Field("ground", &Strewn::ground);
}

// Draws random points and drops those that break a rule, until there are enough or the tries run
// out. The limit on tries ends the search where the area is too full.
std::vector<Strewn::Spot> Strewn::ChooseSpots(Random& random) const {
    if (area.empty() || count < 0 || count > MAX_COUNT) Refuse("It needs an area, and a count from 0 to 20000");
    std::vector<float> sizesSoFar;
    float total = 0;
    // Running totals, by which a part is chosen in proportion to its size. Parts of 30 and 10 give
    // 30 and 40; a draw of 0.8 becomes 32 and falls to the second.
    for (const Area& part : area) sizesSoFar.push_back(total += part.Size().x * part.Size().y);

    std::vector<Spot> spots;
    for (int tries = count * TRIES_FOR_EACH; tries > 0 && std::ssize(spots) < count; --tries) {
        const Area& part = area[std::ranges::lower_bound(sizesSoFar, random.Value() * total) - sizesSoFar.begin()];
        const Vec2 within{random.Value(), random.Value()};
        const Vec3 point = AtHeight(part.min + part.Size() * within, 0);
        const auto isNear = [&](const Spot& other) {
            // Compares on the plan, as earlier spots may have been dropped to the ground's height
            // while the point is still at 0.
            return SqrLength(Flattened(other.position) - point) < spacing * spacing;
        };
        if (except.Contains(OnPlan(point)) || (spacing > 0 && std::ranges::any_of(spots, isNear))) continue;
        // The margin has a lower limit, so that even with no spacing nothing stands right at a
        // road.
        if (ground && !ground->IsOffRoad(GetTransform(), point, std::max(spacing / 2, LEAST_ROAD_MARGIN))) continue;
        // Braces evaluate from left to right, which fixes that the rotation is drawn before the
        // scale.
        spots.push_back({ground ? ground->Drop(GetTransform(), point) : point,
                         AngleAxis(random.Range(0.0f, 360.0f), UP), random.Range(scale.x, scale.y)});
    }
    return spots;
}

void Scatter::Describe(Schema<Scatter>& schema) {
    schema.Extends<Strewn>();
    schema.Field("prefabs", &Scatter::prefabs).Required();
}

void Scatter::OnBuild() {
    if (prefabs.empty()) Refuse("There is nothing to scatter");
    Random random(seed);
    // A copy is much quicker to make than an instance.
    std::vector<Ref<SceneObject>> originals(prefabs.size());
    for (const Spot& spot : ChooseSpots(random)) {
        const int kind = random.Range(0, static_cast<int>(prefabs.size()));
        SceneObject& object =
            originals[kind] ? originals[kind]->Clone(GetTransform()) : prefabs[kind].Instantiate(GetTransform());
        // The latest object serves as the original for the next of its kind. Its pose and scale
        // come along in the copy, so both are set anew for every object.
        originals[kind] = object;
        object.GetTransform().SetLocalPose(spot.position, spot.rotation);
        object.GetTransform().SetLocalScale(Vec3(spot.scale));
    }
}

void Meadow::Describe(Schema<Meadow>& schema) {
    schema.Extends<Strewn>();
    schema.Field("color", &Meadow::color);
    schema.Field("height", &Meadow::height);
    schema.Field("flowers", &Meadow::flowers);
    schema.Field("flowering", &Meadow::flowering);
}

void Meadow::OnBuild() {
    constexpr int BLADES = 5;
    // Simply counts up, since no blades share vertices. All tufts use the same list.
    std::vector<std::uint32_t> indices(BLADES * 6);
    std::iota(indices.begin(), indices.end(), 0);
    Random random(seed);
    Tiles tiles(MEADOW_TILE);
    for (const Spot& spot : ChooseSpots(random)) {
        std::vector<Vertex> blades;
        for (int i = 0; i < BLADES; ++i) {
            const Quat turn = AngleAxis(360.0f * i / BLADES, UP);
            // Tips differ in height and lean, and the turn spreads the blades evenly round the
            // tuft.
            const Vec3 tip{0, random.Range(0.6f, 1.0f), random.Range(0.2f, 0.6f)};
            AddBlade(blades, turn * FORWARD * height * 0.08f, turn * RIGHT * height * 0.07f, turn * tip * height,
                     color);
        }
        Shapes& shapes = tiles.At(spot.position).looks;
        shapes.Place(spot.position, spot.rotation, Vec3(spot.scale)).Append(Mesh(std::move(blades), indices));
        // The spots are already chosen, so changing the flowers leaves the tufts where they are.
        // Without any flowers this draw is skipped, which alters the blades of later tufts.
        if (flowers.empty() || random.Value() >= flowering) continue;
        // Still in the tuft's placement. The stalk rises a tenth above the tallest possible blade.
        shapes.Paint(color).Lathe(std::array{Vec2(0.007f, 0), Vec2(0, height * 1.1f)}, 3);
        shapes.Paint(random.Pick(flowers));
        shapes.Lathe(std::array{Vec2(0, height * 0.92f), Vec2(height * 0.13f, height * 1.04f), Vec2(0, height * 1.1f)},
                     6);
    }
    for (const Ref<SceneObject>& tile : tiles.AttachTo(*this, "Tufts")) {
        tile->GetComponent<Renderer>()->SetShadowMode(ShadowMode::Off);
    }
}

void Backdrop::Describe(Schema<Backdrop>& schema) {
    schema.Extends<Strewn>();
    schema.Field("kind", &Backdrop::kind);
}

void Backdrop::OnBuild() {
    // The share of spots that get a building. At 0 the test below holds for any draw, so woods are
    // all trees.
    const float builtUp = kind == Skyline::Woods ? 0 : kind == Skyline::Village ? 0.4f : 0.7f;
    Random random(seed);
    Tiles tiles(BACKDROP_TILE);
    for (const Spot& spot : ChooseSpots(random)) {
        Shapes& shapes = tiles.At(spot.position).looks;
        if (random.Value() >= builtUp) {
            AddTree(shapes, Compose(spot.position, spot.rotation, Vec3(spot.scale)), random);
            continue;
        }
        // Buildings stand in one of two directions at right angles, and take neither the spot's
        // rotation nor its scale.
        const Quat squared = AngleAxis(90.0f * random.Range(0, 2), UP);
        // The upper bound is excluded: villages get one or two floors, and so houses, while towns
        // get three to seven, and so blocks.
        AddBuilding(shapes, Compose(spot.position, squared),
                    kind == Skyline::Town ? random.Range(3, 8) : random.Range(1, 3), random);
    }
    tiles.AttachTo(*this, "Distance");
}

}  // namespace scenery
