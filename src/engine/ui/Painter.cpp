/*
 * Breaks what an object shows into quads in its own units and passes them through Emit, which
 * trims them to the cuts in force, moves them to the screen, tints them and adds them to the list
 * as triangles. A shape that is round, soft, hollow or turned becomes rings of quads, one inside
 * the other, with alpha falling off at its edges. Cuts hold until ClearCuts, so they must be set
 * before the drawing that they trim.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int MAX_CORNER_STEPS = 24;
constexpr int SOFT_EDGE_BANDS = 6;

/// A quad with up to two corners cut off.
struct Polygon {
    // A straight cut adds at most one corner to a convex polygon, so a quad has at most six after
    // two cuts.
    std::array<OverlayVertex, 8> corners;
    int count = 0;

    void Add(const OverlayVertex& corner) { corners[count++] = corner; }

    Polygon Cut(Vec2 point, Vec2 normal) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const OverlayVertex& a = corners[i];
            const OverlayVertex& b = corners[(i + 1) % count];
            const float sideA = glm::dot(a.position - point, normal);
            const float sideB = glm::dot(b.position - point, normal);
            if (sideA >= 0) kept.Add(a);
            if ((sideA >= 0) == (sideB >= 0)) continue;
            // The two sides differ here, so the divisor can't be 0. Distances of 3 and -1 put the
            // new corner 3/4 of the way from a to b.
            const float t = sideA / (sideA - sideB);
            kept.Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
        return kept;
    }
};

float ShortHalf(const Rect& rect) {
    return std::min(rect.Size().x, rect.Size().y) / 2;
}

/// The point of the outline, `inset` inside the edge, that faces along `normal` at the corner `side`.
Vec2 OutlinePoint(const Shape& shape, float inset, Vec2 side, Vec2 normal) {
    // At an inset of half the short side the outline collapses onto a line, which lets a ring fill
    // the middle: a 100 by 40 box ends as points 30 left and right of its centre. Until the inset
    // uses up the radius, the arcs keep one centre.
    inset = std::min(inset, ShortHalf(shape.rect));
    const float radius = std::max(shape.radius - inset, 0.0f);
    return shape.rect.Center() + side * (shape.rect.Size() * 0.5f - inset - radius) + normal * radius;
}

}  // namespace

Color Ink::At(Vec2 point) const {
    const Vec2 run = end - start;
    // Ink without a run has one colour, and projecting onto it would divide by zero.
    return run == Vec2(0) ? from : Lerp(from, to, glm::dot(point - start, run) / glm::dot(run, run));
}

Painter::Painter(OverlayList& list, GlyphAtlas& atlas, const Placement& placement, Vec4 tint)
    : list(list), atlas(atlas), placement(placement), tint(tint), pixelsPerUnit(placement.Scale().y) {}

void Painter::Cut(Vec2 point, Vec2 normal) {
    cuts.at(cutCount++) = {point, normal};
}

void Painter::DrawShape(const Shape& given, const Ink& ink) {
    const float half = ShortHalf(given.rect);
    if (half <= 0) return;
    // An upright plain box needs no fading rings, so one quad does.
    if (given.radius <= 0 && given.thickness <= 0 && given.softness <= 0 && placement.axes[0].y == 0) {
        DrawQuad(given.rect, ink, nullptr);
        return;
    }

    Shape shape = given;
    shape.radius = std::clamp(shape.radius, 0.0f, half);
    const float pixel = 1 / pixelsPerUnit;
    const float edge = std::max(shape.softness, pixel);
    const int bands = shape.softness > 0 ? SOFT_EDGE_BANDS : 1;
    for (int band = 0; band < bands; ++band) {
        const Vec2 through = Vec2(band, band + 1) / static_cast<float>(bands);
        // The fade is centred on the outline, half outside and half inside. A softness of 12 makes
        // six bands, the first from inset -6 to -4 with alpha rising from 0 to about 0.07; without
        // softness a single band spans one pixel.
        DrawBand(shape, ink, (through - 0.5f) * edge, glm::smoothstep(0.0f, 1.0f, through));
    }

    if (shape.thickness > 0 && shape.thickness < half) {
        // The hole's edge fades over one pixel around the thickness, but may not begin before the
        // outer fade has ended.
        const float inner = std::max(shape.thickness - pixel / 2, edge / 2);
        DrawBand(shape, ink, {edge / 2, inner}, {1, 1});
        DrawBand(shape, ink, {inner, inner + pixel}, {1, 0});
    } else {
        DrawBand(shape, ink, {edge / 2, half}, {1, 1});
    }
}

void Painter::DrawBand(const Shape& shape, const Ink& ink, Vec2 insets, Vec2 alphas) {
    const float widestRadius = (shape.radius + shape.softness / 2) * pixelsPerUnit;
    // Larger arcs get more steps, by the root of their radius in pixels: 16 gives 6 steps, 64
    // gives 12.
    const int steps = std::clamp(static_cast<int>(std::sqrt(widestRadius) * 1.5f), 1, MAX_CORNER_STEPS);
    const auto spoke = [&](int index) {
        constexpr std::array<Vec2, 4> SIDES{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        // A corner has steps + 1 spokes. Its last one faces the same way as the first of the next
        // corner, so the quad between those two is the straight side.
        const int corner = index / (steps + 1) % 4;
        const float angle = (corner + static_cast<float>(index % (steps + 1)) / steps) * PI / 2;
        std::array<OverlayVertex, 2> ends;
        for (int end = 0; end < 2; ++end) {
            const Vec2 point = OutlinePoint(shape, insets[end], SIDES[corner], {std::cos(angle), std::sin(angle)});
            const Color color = ink.At(point);
            ends[end] = {point, Vec2(0), color.WithAlpha(color.a * alphas[end])};
        }
        return ends;
    };

    auto previous = spoke(0);
    // Runs one spoke past the last, which wraps round to corner 0 and closes the ring.
    for (int index = 1; index <= 4 * (steps + 1); ++index) {
        const auto next = spoke(index);
        Emit({previous[0], next[0], next[1], previous[1]}, nullptr);
        previous = next;
    }
}

void Painter::DrawQuad(const Rect& rect, const Ink& ink, const Texture* texture, const Rect& uv) {
    const auto corner = [&](glm::bvec2 isMax) {
        const Vec2 point = glm::mix(rect.min, rect.max, isMax);
        return OverlayVertex{point, glm::mix(uv.min, uv.max, isMax), ink.At(point)};
    };
    Emit({corner({false, false}), corner({true, false}), corner({true, true}), corner({false, true})}, texture);
}

void Painter::DrawGlyph(Font& font, char32_t character, Vec2 pen, float fontSize, Color color) {
    const GlyphAtlas::Entry& glyph = atlas.Find(font, character, fontSize * pixelsPerUnit);
    if (!glyph.page) return;
    DrawQuad({pen + glyph.box.min * fontSize, pen + glyph.box.max * fontSize}, {color}, glyph.page, glyph.uv);
}

float Painter::SnapHeight(float y) const {
    if (placement.axes[0].y != 0) return y;
    // Rounds on the screen and solves back: with origin 10 and 2 pixels to the unit, 3.3 lands at
    // 16.6, goes to 17 and returns as 3.5. On a turned object no height follows a pixel row, hence
    // the early return.
    return (std::round(placement.ToScreen({0, y}).y) - placement.origin.y) / placement.axes[1].y;
}

void Painter::Emit(std::array<OverlayVertex, 4> quad, const Texture* texture) {
    Polygon polygon;
    for (const OverlayVertex& corner : quad) polygon.Add(corner);
    // Cuts are in the object's units, so they must come before ToScreen.
    for (int i = 0; i < cutCount; ++i) polygon = polygon.Cut(cuts[i].point, cuts[i].normal);

    for (OverlayVertex& corner : std::span(polygon.corners).first(polygon.count)) {
        corner.position = placement.ToScreen(corner.position);
        // A tint may exceed 1 to lighten, so the product is capped.
        corner.color = Color::From(glm::min(corner.color.ToVec4() * tint, 1.0f));
    }
    // Drawing what nobody would see costs as much as drawing what they would.
    const auto corners = std::span(polygon.corners).first(polygon.count);
    // This also holds for a polygon with no corners left, which ends here.
    if (std::ranges::all_of(corners, [](const OverlayVertex& corner) { return corner.color.a <= 0; })) return;
    // A fan from the first corner covers the polygon because it is convex; five corners give three
    // triangles.
    for (int i = 2; i < polygon.count; ++i) {
        list.AddTriangles(std::array{polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]}, texture);
    }
}

}  // namespace engine
