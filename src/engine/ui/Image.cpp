/*
 * Paints in two stages: Paint first works out which part the fill leaves, by shrinking the
 * rectangle or by setting cuts on the painter, and PaintWhole then draws the content. PaintWhole
 * builds the ink and chooses between nine slices, one quad or a plain shape, with the outline on
 * top. Cuts are state held by the painter, so whoever sets them here clears them before returning,
 * or they would clip what is painted next.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Painter.h"

namespace engine {

REGISTER_COMPONENT(Image);

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>();
    schema.Field("picture", &Image::picture);
    schema.Field("scaling", &Image::scaling);
    schema.Field("slice", &Image::slice);
    schema.Field("pixelsPerUnit", &Image::pixelsPerUnit);
    schema.Field("radius", &Image::radius);
    schema.Field("circle", &Image::circle);
    schema.Field("thickness", &Image::thickness);
    schema.Field("softness", &Image::softness);
    schema.Field("outline", &Image::outline);
    schema.Field("outlineColor", &Image::outlineColor);
    schema.Field("bottomColor", &Image::bottomColor);
    schema.Field("rightColor", &Image::rightColor);
    schema.Field("fillMode", &Image::fillMode);
    schema.Field("fill", &Image::fill);
}

void Image::SetOutline(float width, Color lineColor) {
    outline = width;
    outlineColor = lineColor;
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    if (fill <= 0) return;
    if (fill >= 1) return PaintWhole(painter, rect);
    if (fillMode == FillMode::Radial) return PaintSector(painter, rect);

    const int axis = fillMode == FillMode::FromLeft || fillMode == FillMode::FromRight ? 0 : 1;
    const bool startsAtMin = fillMode == FillMode::FromLeft || fillMode == FillMode::FromBottom;
    Rect filled = rect;
    Vec2& front = startsAtMin ? filled.max : filled.min;
    // The front is the edge that moves with the fill. FromRight at 0.25 in a rectangle from x 0 to
    // 200 moves the left edge to 150 and leaves 150 to 200.
    front[axis] = Lerp(rect.min[axis], rect.max[axis], startsAtMin ? fill : 1 - fill);
    // A plain bar keeps its round end; a picture is cut.
    if (!picture) return PaintWhole(painter, filled);

    // The direction handed to Cut points to the side that stays. The full rectangle is still
    // painted, so the picture keeps its size while the front passes over it.
    Vec2 backwards(0);
    backwards[axis] = startsAtMin ? -1 : 1;
    painter.Cut(front, backwards);
    PaintWhole(painter, rect);
    painter.ClearCuts();
}

void Image::PaintSector(Painter& painter, const Rect& rect) const {
    // Two cuts can bound no more than half a turn.
    const auto clockwiseAt = [](float turns) { return Vec2(std::cos(turns * 2 * PI), -std::sin(turns * 2 * PI)); };
    // Each pass paints up to half a turn. A fill of 0.75 paints the right half with one cut, then
    // the lower left quarter with two; a fill of 0.25 ends after the first pass.
    for (const float start : {0.0f, 0.5f}) {
        if (fill <= start) break;
        painter.Cut(rect.Center(), clockwiseAt(start));
        if (fill < start + 0.5f) painter.Cut(rect.Center(), -clockwiseAt(fill));
        PaintWhole(painter, rect);
        painter.ClearCuts();
    }
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    Ink ink{GetColor()};
    if (bottomColor) ink = {GetColor(), *bottomColor, {0, rect.max.y}, {0, rect.min.y}};
    // Replaces the downward gradient if both colours are set.
    if (rightColor) ink = {GetColor(), *rightColor, {rect.min.x, 0}, {rect.max.x, 0}};

    if (picture && slice != Insets()) {
        PaintSlices(painter, rect, ink);
    } else if (picture) {
        PaintPicture(painter, rect, ink);
    } else if (ink.from.a > 0 || ink.to.a > 0) {
        painter.DrawShape({rect, Radius(rect.Size()), thickness, softness}, ink);
    }
    // The outline goes with the shape when code fades that out.
    if (outline > 0 && Alpha() > 0) painter.DrawShape({rect, Radius(rect.Size()), outline}, {outlineColor});
}

void Image::PaintPicture(Painter& painter, const Rect& rect, const Ink& ink) const {
    // For a square picture in a 200 by 100 rectangle the ratio is 2 to 1 between the axes. Contain
    // draws it 100 by 100 in the middle; Cover fills the rectangle and shows the full width but
    // only the middle half of the height; Stretch changes neither value.
    const Vec2 ratio = rect.Size() / picture->NominalSize();
    Vec2 size = rect.Size();
    Vec2 shown(1);
    if (scaling == Scaling::Contain) size = picture->NominalSize() * std::min(ratio.x, ratio.y);
    if (scaling == Scaling::Cover) shown = ratio / std::max(ratio.x, ratio.y);
    // Asks for the pixels that the whole picture would cover, including what Cover crops away.
    const Texture& texture = sharp.For(picture, size / shown * painter.PixelsPerUnit());
    painter.DrawQuad({rect.Center() - size * 0.5f, rect.Center() + size * 0.5f}, ink, &texture,
                     {0.5f - shown * 0.5f, 0.5f + shown * 0.5f});
}

void Image::PaintSlices(Painter& painter, const Rect& rect, const Ink& ink) const {
    const Vec2 low(slice.left, slice.bottom);
    const Vec2 high(slice.right, slice.top);
    // Borders that would overlap share the room.
    const Vec2 scale = glm::min(Vec2(1 / std::max(pixelsPerUnit, 1e-3f)), rect.Size() / glm::max(low + high, 1e-3f));
    // Each axis has its own scale. Borders of 30 and 30 in a width of 40 shrink to 20 each, and
    // the middle column is left with no width.
    const std::array<Vec2, 4> points{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array<Vec2, 4> uvs{Vec2(0), low / picture->NominalSize(), 1.0f - high / picture->NominalSize(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            painter.DrawQuad(cell(points), ink, picture.get(), cell(uvs));
        }
    }
}

}  // namespace engine
