#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SharpPicture.h"

namespace engine {

class Texture;
struct Ink;

/// A picture tinted by the colour, or without one a plain shape: a box, a rounded box, a disc or a ring.
///
///     Image: {picture: icons/back.svg}
///     Image: {color: ui_panel, radius: 24, outline: 2, outlineColor: ui_line}
///     Image: {circle: true, thickness: 10, fillMode: Radial, fill: 0.25}
class Image final : public Graphic {
public:
    /// How a picture meets a rectangle of another shape.
    enum class Scaling { Contain, Cover, Stretch };
    /// Which part a `fill` below 1 leaves. Radial runs clockwise from the top.
    enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Radial };

    static void Describe(Schema<Image>& schema);

    const Asset<Texture>& Picture() const { return picture; }
    void SetPicture(Asset<Texture> value) { picture = std::move(value); }
    float Fill() const { return fill; }
    void SetFill(float value) { fill = Clamp01(value); }
    /// Picture pixels to the canvas unit in the border of a sliced picture: below 1 the border grows wider.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    void SetPixelsPerUnit(float value) { pixelsPerUnit = value; }
    /// Of its corners, in a rectangle of that size.
    float Radius(Vec2 size) const { return circle ? std::min(size.x, size.y) / 2 : radius; }
    void SetRadius(float value) { radius = value; }
    void SetOutline(float width, Color lineColor);

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintPicture(Painter& painter, const Rect& rect, const Ink& ink) const;
    void PaintSlices(Painter& painter, const Rect& rect, const Ink& ink) const;
    void PaintSector(Painter& painter, const Rect& rect) const;

    Asset<Texture> picture;
    mutable SharpPicture sharp;
    Scaling scaling = Scaling::Contain;
    Insets slice;  ///< the border that does not stretch, in the picture's pixels
    float pixelsPerUnit = 1;

    float radius = 0;
    bool circle = false;  ///< as round as it can be: a disc, or a pill
    float thickness = 0;  ///< above 0 the shape is hollow
    float softness = 0;   ///< the width over which the edge fades, for shadows and glows
    float outline = 0;
    Color outlineColor;
    std::optional<Color> bottomColor;  ///< the colour runs into this one downwards
    std::optional<Color> rightColor;   ///< or into this one to the right

    FillMode fillMode = FillMode::FromLeft;
    float fill = 1;
};

}  // namespace engine
