/*
 * Builds fences, hedges and walls out of a row of bays, and one plain collider for each stretch.
 * OnBuild cuts every side of the line into bays, drops their ends onto the landscape if one is
 * named, and hands each bay to AddStretch, which measures it again and splits it further if the
 * slope made it much longer. The helpers all draw through the one Shapes that a Bay refers to, so
 * they share its paint and `transform`. AddStretch therefore paints anew before each bay and
 * clears the transform after the last one.
 */
#include "scenery/Fence.h"

#include "engine/scene/ComponentType.h"
#include "scenery/Landscape.h"

namespace scenery {
namespace {

struct Usual {
    float height;
    float thickness;
    // Also the length of a bay for hedges and walls, which have no posts, and so how closely any
    // style follows the ground.
    float postSpacing;
    Finish finish;
};

constexpr float TILE_WIDTH = 12;
constexpr Color STEEL{0.66f, 0.69f, 0.72f};

constexpr Usual UsualFor(FenceStyle style) {
    switch (style) {
        case FenceStyle::Picket: return {1, 0.08f, 2, {{0.95f, 0.94f, 0.9f}, Surface::Plain}};
        case FenceStyle::Boards: return {1.8f, 0.08f, 2, {{0.6f, 0.43f, 0.28f}, Surface::Planks}};
        case FenceStyle::Paddock: return {1.2f, 0.1f, 2.5f, {{0.55f, 0.42f, 0.3f}, Surface::Wood}};
        case FenceStyle::Bars: return {1.9f, 0.06f, 2.5f, {{0.2f, 0.33f, 0.27f}, Surface::Plain}};
        case FenceStyle::Railing: return {1, 0.05f, 1.5f, {{0.25f, 0.27f, 0.3f}, Surface::Plain}};
        case FenceStyle::GuardRail: return {0.75f, 0.14f, 4, {STEEL, Surface::Metal}};
        case FenceStyle::Hedge: return {1.7f, 0.9f, 3, {{0.3f, 0.5f, 0.23f}, Surface::Foliage}};
        case FenceStyle::Wall: return {1, 0.24f, 6, {{0.68f, 0.65f, 0.6f}, Surface::Stone}};
        case FenceStyle::Invisible: break;
    }
    // Invisible draws nothing, so its long bays only decide how often it is dropped onto the
    // ground.
    return {6, 0.3f, 50, {}};
}

/// From one post to the next.
struct Bay {
    void Rail(float y, Vec2 size, float bevel = 0) const { shapes.Beam(from + UP * y, to + UP * y, size, bevel); }

    void Post(Vec3 foot, float width, float top) const {
        // Reaches 0.1 below the foot, so that no gap shows on a slope: with a top of 1.04 the box
        // is 1.14 high around 0.47, from -0.1 to 1.04.
        shapes.Place(foot + UP * (top / 2 - 0.05f), Facing()).Box({width, top + 0.1f, width});
    }

    /// Places the builder at each of a row of evenly spread points, and calls `add`.
    template <class Add>
    void Row(float spacing, Add add) const {
        // The points lie in the middle of their shares, so that the spacing runs on across a post
        // into the next bay. A level bay of 2 m with a spacing of 0.18 gets 11 points about 0.182
        // apart, the first 0.091 from the end.
        const int count = Divisions(glm::length(Flattened(to - from)), spacing);
        for (int i = 0; i < count; ++i) {
            shapes.Place(Lerp(from, to, (i + 0.5f) / count), Facing());
            add();
        }
    }

    /// With x along the fence.
    Quat Facing() const { return LookRotation(glm::cross(to - from, UP)); }

    Shapes& shapes;
    Vec3 from;
    Vec3 to;
};

void AddBars(const Bay& bay, float spacing, float width, float bottom, float top) {
    // With four sides the radius is half the diagonal of a square bar: 0.7 of the width gives
    // sides of 0.99 of it.
    const std::array profile{Vec2(width * 0.7f, bottom), Vec2(width * 0.7f, top)};
    bay.Row(spacing, [&] { bay.shapes.Lathe(profile, 4); });
}

/// A clipped hedge whose sides and top swell a little. The swell follows the place, so that bays join up.
void AddHedge(const Bay& bay, float height, float thickness) {
    // From one foot over the top to the other, as shares of thickness and height. It stays open
    // below, where the ground hides it.
    constexpr std::array<Vec2, 8> SECTION{{{-0.42f, 0},
                                           {-0.5f, 0.3f},
                                           {-0.48f, 0.82f},
                                           {-0.28f, 1},
                                           {0.28f, 1},
                                           {0.48f, 0.82f},
                                           {0.5f, 0.3f},
                                           {0.42f, 0}}};
    const Vec3 along = Normalized(Flattened(bay.to - bay.from));
    const Vec3 across = glm::cross(UP, along);
    const int steps = Divisions(glm::distance(bay.from, bay.to), 0.75f);
    std::vector<Vec3> points;
    std::vector<Color> colors;
    for (int step = 0; step <= steps; ++step) {
        for (const Vec2 corner : SECTION) {
            const Vec3 point = Lerp(bay.from, bay.to, static_cast<float>(step) / steps) +
                               across * corner.x * thickness + UP * corner.y * height;
            const float swell =
                std::sin(glm::dot(point, Vec3(5.3f, 7.1f, 4.7f))) * std::sin(point.x * 1.9f - point.z * 2.3f);
            // Moves points only within the plane of their section, so that the end sections stay
            // flat enough to be closed by a polygon. As x is at most 0.5, doubling it lets the
            // sides swell as far as the top, up to 0.06.
            points.push_back(point + (across * corner.x * 2.0f + UP * corner.y) * swell * 0.06f);
            colors.push_back(Shaded(bay.shapes.color, 0.8f + 0.28f * corner.y + 0.09f * swell));
        }
    }
    MeshBuilder skin;
    skin.Paint(bay.shapes.color, bay.shapes.surface).Grid(points, SECTION.size(), colors);
    const std::shared_ptr<const Mesh> grid = skin.Build();
    // A grid's pattern lies level, which would streak down the sides.
    std::vector<Vertex> vertices(grid->Vertices().begin(), grid->Vertices().end());
    // Along the hedge, and then up the sides and across the top in one measure, so that the
    // pattern keeps its scale on both.
    for (Vertex& vertex : vertices) {
        vertex.uv = {glm::dot(vertex.position, along), vertex.position.y + glm::dot(vertex.position, across)};
    }
    bay.shapes.transform = Mat4(1);
    bay.shapes.Append(Mesh(std::move(vertices), grid->Indices()));
    // Both end sections run the same way round, so one is turned over to make the two caps face
    // away from each other. This has to follow the grid, which needs the points in their first
    // order.
    std::ranges::reverse(points.end() - SECTION.size(), points.end());
    bay.shapes.Polygon(std::span(points).first(SECTION.size()));
    bay.shapes.Polygon(std::span(points).last(SECTION.size()));
}

void AddBay(const Bay& bay, FenceStyle style, float height, float thickness) {
    Shapes& shapes = bay.shapes;
    switch (style) {
        case FenceStyle::Picket: {
            const std::array<Vec2, 5> picket{
                {{-0.045f, 0.06f}, {0.045f, 0.06f}, {0.045f, height - 0.06f}, {0, height}, {-0.045f, height - 0.06f}}};
            bay.Row(0.18f, [&] { shapes.Extrusion(picket, 0.04f); });
            // Thinner than the pickets, which are 0.04 deep.
            for (const float share : {0.25f, 0.72f}) bay.Rail(height * share, {0.025f, 0.07f});
            break;
        }
        case FenceStyle::Boards:
            // For a height of 1.8 the boards reach from 0.05 to 1.75, and the capping lies on them
            // from 1.75 to 1.79.
            bay.Rail(height / 2, {0.03f, height - 0.1f});
            bay.Rail(height - 0.03f, {0.07f, 0.04f});
            break;
        case FenceStyle::Paddock:
            for (const float share : {0.3f, 0.6f, 0.9f}) bay.Rail(height * share, {0.04f, 0.11f});
            break;
        case FenceStyle::Bars:
            AddBars(bay, 0.16f, 0.02f, 0.05f, height);
            for (const float y : {0.15f, height - 0.15f}) bay.Rail(y, {0.035f, 0.04f});
            break;
        case FenceStyle::Railing:
            // The bars end inside the handrail, whose underside is at height - 0.025.
            AddBars(bay, 0.15f, 0.02f, 0.1f, height - 0.02f);
            bay.Rail(0.1f, {0.03f, 0.03f});
            bay.Rail(height, {0.065f, 0.05f}, 0.012f);
            break;
        case FenceStyle::GuardRail:
            // A flat band with two ridges that stand out 0.045 further on each side. At a height
            // of 0.75 the band reaches from 0.44 to 0.74, and the ridges lie around 0.68 and 0.5.
            bay.Rail(height - 0.16f, {thickness + 0.01f, 0.3f});
            for (const float drop : {0.07f, 0.25f}) bay.Rail(height - drop, {thickness + 0.1f, 0.1f}, 0.04f);
            break;
        case FenceStyle::Hedge: AddHedge(bay, height, thickness); break;
        case FenceStyle::Wall:
            // The body ends 0.06 below the full height to leave room for the coping, which juts
            // out 0.03 on each side.
            bay.Rail((height - 0.06f) / 2, {thickness, height - 0.06f});
            shapes.Paint({0.76f, 0.74f, 0.7f}, Surface::Concrete);
            bay.Rail(height - 0.03f, {thickness + 0.06f, 0.06f}, 0.012f);
            break;
        case FenceStyle::Invisible: break;
    }
}

constexpr bool HasPosts(FenceStyle style) {
    return style != FenceStyle::Hedge && style != FenceStyle::Wall && style != FenceStyle::Invisible;
}

// Counts by the usual spacing of the style: a hedge of 7 m, at 3 m each, gets two bays of 3.5 m.
int BayCount(Vec3 from, Vec3 to, FenceStyle style) {
    return Divisions(glm::distance(from, to), UsualFor(style).postSpacing);
}

}  // namespace

REGISTER_COMPONENT(Fence);

void Fence::Describe(Schema<Fence>& schema) {
    schema.Field("points", &Fence::points).Required();
    schema.Field("closed", &Fence::closed);
    schema.Field("style", &Fence::design, &Design::style);
    schema.Field("height", &Fence::design, &Design::height);
    schema.Field("finish", &Fence::design, &Design::finish);
    schema.Field("thickness", &Fence::design, &Design::thickness);
    schema.Field("ground", &Fence::ground);
}

void Fence::AddStretch(Piece& piece, Vec3 from, Vec3 to, const Design& design) {
    const Usual usual = UsualFor(design.style);
    const float height = design.height.value_or(usual.height);
    // Whatever the style, this is also the width of its posts and of the collider.
    const float thickness = design.thickness.value_or(usual.thickness);
    const int count = BayCount(from, to, design.style);
    for (int i = 0; i < count; ++i) {
        const Bay bay{piece.looks, Lerp(from, to, static_cast<float>(i) / count), Lerp(from, to, (i + 1.0f) / count)};
        // Needed for every bay, as the coping of a wall leaves its own paint behind.
        piece.looks.Paint(design.finish.value_or(usual.finish));
        if (HasPosts(design.style)) {
            // Each bay sets the post at its far end, so only the first needs one at its start.
            if (i == 0) bay.Post(bay.from, thickness, height + 0.04f);
            bay.Post(bay.to, thickness, height + 0.04f);
        }
        AddBay(bay, design.style, height, thickness);
    }
    piece.looks.transform = Mat4(1);
    // A beam lies around its line, so the line is raised by half the height to make the collider
    // stand on the ground.
    piece.solid.Beam(from + UP * height * 0.5f, to + UP * height * 0.5f, {thickness, height});
}

void Fence::OnBuild() {
    if (points.size() < 2) Refuse("A fence needs at least two points");
    const auto grounded = [this](Vec3 point) {
        // Drop replaces the point's height by that of the ground, and the height given is added on
        // top: 0.2 over ground at -0.4 gives -0.2.
        return ground ? ground->Drop(GetTransform(), point) + UP * point.y : point;
    };
    Tiles tiles(TILE_WIDTH);
    // A closed fence has one more side, from the last point back to the first, which the remainder
    // below finds. Four points make three sides, or four if closed.
    for (std::size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
        const Vec3 start = points[i];
        const Vec3 end = points[(i + 1) % points.size()];
        // Such a side has no direction for its parts to face. A closed fence must therefore not
        // repeat its first point at the end.
        if (OnPlan(start) == OnPlan(end)) Refuse("Two points of a fence lie in one place");
        const int count = BayCount(start, end, design.style);
        for (int bay = 0; bay < count; ++bay) {
            const Vec3 from = grounded(Lerp(start, end, static_cast<float>(bay) / count));
            // A bay belongs wholly to the tile in which it starts, even if it ends in the next.
            AddStretch(tiles.At(from), from, grounded(Lerp(start, end, (bay + 1.0f) / count)), design);
        }
    }
    tiles.AttachTo(*this, "Stretch");
}

}  // namespace scenery
