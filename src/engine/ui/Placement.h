#pragma once

#include "engine/core/Math.h"

namespace engine {

class DataNode;
class ReadContext;

/// Where something lies within a larger rectangle. The edges and bands stretch along their length, Fill both ways.
enum class Anchor {
    Fill,
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    LeftEdge,
    RightEdge,
    TopEdge,
    BottomEdge,
    HorizontalBand,
    VerticalBand
};

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PointOf(Anchor anchor);
glm::bvec2 StretchOf(Anchor anchor);

/// Room kept free inside a rectangle. Files write one number, [horizontal, vertical] or [left, right, top, bottom].
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static Insets FromData(const DataNode& node, const ReadContext& context);

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    bool operator==(const Insets&) const = default;
};

/// A rectangle in its own units, with its pivot at the origin, and the way from those units to screen pixels.
struct Placement {
    Rect rect;
    glm::mat2 axes{1};
    Vec2 origin{0};

    Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
    /// Something scaled to nothing has no inside.
    bool IsDegenerate() const { return glm::determinant(axes) == 0; }
    Vec2 ToLocal(Vec2 pixel) const { return IsDegenerate() ? Vec2(0) : glm::inverse(axes) * (pixel - origin); }
    /// Pixels to the unit, along each of its axes.
    Vec2 Scale() const { return {glm::length(axes[0]), glm::length(axes[1])}; }
    Rect ScreenBounds() const;
};

}  // namespace engine
