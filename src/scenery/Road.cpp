/*
 * Sweeps a flat cross-section along a smoothed line to make a road's visible and solid shapes.
 * OnBuild gathers the bands of the cross-section, takes the middle line from Course, and lays a
 * four-cornered polygon for each band between neighbouring points of that line. The polygons
 * gather in tiles, which are attached to the component at the end. Course also holds the checks of
 * the points and the width.
 */
#include "scenery/Road.h"

#include "engine/scene/ComponentType.h"

namespace scenery {
namespace {

/// Also the length of a dash.
constexpr float STEP = 3;
constexpr float TILE_WIDTH = 48;
constexpr float KERB_WIDTH = 0.16f;
constexpr float LINE_WIDTH = 0.12f;
// Keeps the paint out of the plane of the carriageway, where the two would flicker.
constexpr float LINE_LIFT = 0.012f;
constexpr float SKIRT = 0.15f;
constexpr Finish KERB{{0.79f, 0.78f, 0.75f}, Surface::Concrete};
constexpr Finish SHOULDER{{0.6f, 0.56f, 0.48f}, Surface::Gravel};
constexpr Finish LINE{{0.91f, 0.9f, 0.85f}, Surface::Plain};

/// A band along the road between two points of its cross-section, each to the right of the middle line and up.
struct Band {
    Vec2 left;
    Vec2 right;
    Finish finish;
    bool isPaint = false;
    bool isDashed = false;
};

Band Line(float offset, bool isDashed) {
    return {{offset - LINE_WIDTH / 2, LINE_LIFT}, {offset + LINE_WIDTH / 2, LINE_LIFT}, LINE, true, isDashed};
}

}  // namespace

REGISTER_COMPONENT(Road);

void Road::Describe(Schema<Road>& schema) {
    schema.Field("points", &Road::points).Required();
    schema.Field("width", &Road::width);
    schema.Field("finish", &Road::finish);
    schema.Field("pavements", &Road::pavements);
    schema.Field("paving", &Road::paving);
    schema.Field("shoulder", &Road::shoulder);
    schema.Field("centerLine", &Road::centerLine);
    schema.Field("edgeLines", &Road::edgeLines);
}

std::vector<Vec3> Road::Course() const {
    if (points.size() < 2) Refuse("A road needs at least two points");
    if (width <= 0) Refuse("A road's width is above 0");
    // The direction halfway between those of the two adjoining stretches. Curves on both sides of
    // a point share it, so they meet without a kink; an end point has one stretch to go by.
    const auto headingAt = [this](std::size_t i) {
        const Vec3 before = i > 0 ? Normalized(points[i] - points[i - 1]) : Vec3(0);
        return Normalized(before + (i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : Vec3(0)));
    };
    std::vector<Vec3> course{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float length = glm::distance(points[i], points[i + 1]);
        if (length == 0) Refuse("Two points of a road lie in one place");
        // A cubic Bézier curve from point to point. Its inner control points lie a third of the
        // distance along the headings.
        const std::array hull{points[i], points[i] + headingAt(i) * length / 3.0f,
                              points[i + 1] - headingAt(i + 1) * length / 3.0f, points[i + 1]};
        // Narrow roads get finer steps: a width of 6.5 asks for steps of 3, a path of width 2 for
        // steps of 1.
        const int steps = Divisions(length, std::min(STEP, width / 2));
        // Starts at 1, as the point for 0 is already the last in `course`.
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float rest = 1 - t;
            course.push_back(rest * rest * (rest * hull[0] + 3 * t * hull[1]) +
                             t * t * (3 * rest * hull[2] + t * hull[3]));
        }
    }
    return course;
}

void Road::OnBuild() {
    const float edge = width / 2;
    std::vector<Band> bands{{{-edge, 0}, {edge, 0}, finish}};
    if (centerLine != Marking::None) bands.push_back(Line(0, centerLine == Marking::Dashed));
    for (const float side : {-1.0f, 1.0f}) {
        // Takes a band for the right side and mirrors it for the left. Mirroring swaps which end
        // is on the left, so the ends change places to keep the polygons facing the same way.
        const auto add = [&](Vec2 inner, Vec2 outer, const Finish& bandFinish) {
            inner.x *= side;
            outer.x *= side;
            bands.push_back({side < 0 ? outer : inner, side < 0 ? inner : outer, bandFinish});
        };
        if (edgeLines) bands.push_back(Line(side * (edge - 0.25f), false));
        if (const float pavement = side < 0 ? pavements.x : pavements.y; pavement > 0) {
            // With a width of 6.5 and a pavement of 2, the kerb rises from 3.25 to 3.28, its top
            // runs to 3.41 and the paving to 5.25, where a skirt drops below the carriageway.
            add({edge, 0}, {edge + 0.03f, KERB_HEIGHT}, KERB);
            add({edge + 0.03f, KERB_HEIGHT}, {edge + KERB_WIDTH, KERB_HEIGHT}, KERB);
            add({edge + KERB_WIDTH, KERB_HEIGHT}, {edge + pavement, KERB_HEIGHT}, paving);
            add({edge + pavement, KERB_HEIGHT}, {edge + pavement, -SKIRT}, KERB);
        } else if (shoulder > 0) {
            add({edge, 0}, {edge + shoulder, -SKIRT / 2}, SHOULDER);
        }
    }

    const std::vector<Vec3> course = Course();
    // Takes the heading from the point before to the point after, so that neighbouring stretches
    // share their corners. The cross product with UP is horizontal, which keeps the road level
    // from side to side on a slope.
    const auto at = [&](std::size_t i, Vec2 offset) {
        const Vec3 heading = course[std::min(i + 1, course.size() - 1)] - course[i > 0 ? i - 1 : 0];
        return course[i] + Normalized(glm::cross(UP, heading)) * offset.x + UP * offset.y;
    };
    Tiles tiles(TILE_WIDTH);
    for (std::size_t i = 0; i + 1 < course.size(); ++i) {
        Piece& piece = tiles.At(course[i]);
        for (const Band& band : bands) {
            // Dashes fill the even steps and leave the odd ones bare.
            if (band.isDashed && i % 2 == 1) continue;
            const std::array corners{at(i, band.left), at(i + 1, band.left), at(i + 1, band.right), at(i, band.right)};
            piece.looks.Paint(band.finish).Polygon(corners);
            if (!band.isPaint) piece.solid.Polygon(corners);
        }
    }
    tiles.AttachTo(*this, "Stretch");
}

}  // namespace scenery
