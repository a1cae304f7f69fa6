#pragma once

#include <array>
#include <optional>

#include "engine/render/DrawLists.h"
#include "engine/ui/Placement.h"

namespace engine {

class Font;
class GlyphAtlas;

/// One colour, or one that runs into another across a rectangle.
struct Ink {
    Color from;
    Color to = from;
    Vec2 start{0};
    Vec2 end{0};

    Color At(Vec2 point) const;
};

/// A box with round corners, in canvas units.
struct Shape {
    Rect rect;
    float radius = 0;
    float thickness = 0;  ///< above 0 it is hollow
    float softness = 0;   ///< the edge always fades over at least a pixel
};

/// Turns what one object shows, in its own units, into triangles on the screen.
class Painter {
public:
    /// `tint` multiplies every colour.
    Painter(OverlayList& list, GlyphAtlas& atlas, const Placement& placement, Vec4 tint);

    /// Keeps of all that follows only the side of the line through `point` that `normal` points to. At most two hold.
    void Cut(Vec2 point, Vec2 normal);
    void ClearCuts() { cutCount = 0; }

    void DrawShape(const Shape& shape, const Ink& ink);
    void DrawQuad(const Rect& rect, const Ink& ink, const Texture* texture, const Rect& uv = {{0, 0}, {1, 1}});
    void DrawGlyph(Font& font, char32_t character, Vec2 pen, float fontSize, Color color);
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The nearest height that lies between two rows of pixels.
    float SnapHeight(float y) const;

private:
    struct HalfPlane {
        Vec2 point;
        Vec2 normal;
    };

    void DrawBand(const Shape& shape, const Ink& ink, Vec2 insets, Vec2 alphas);
    void Emit(std::array<OverlayVertex, 4> quad, const Texture* texture);

    OverlayList& list;
    GlyphAtlas& atlas;
    Placement placement;
    Vec4 tint;
    float pixelsPerUnit;
    std::array<HalfPlane, 2> cuts{};
    int cutCount = 0;
};

}  // namespace engine
