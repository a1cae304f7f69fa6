#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace engine {

/// An object's rectangle on a canvas, in canvas units with y up. An object without one covers its parent.
///
///     UiRect: {anchor: TopRight, size: [120, 120], margin: 40}
///
/// The transform's x and y add to the offset, and its scale and roll apply about the pivot, to the children too.
/// Whatever is read here is worked out on the spot, so it is right at any time, also in OnCreate.
class UiRect final : public Component {
public:
    /// The sides that take their length from the object's Label or LayoutGroup, with `size` as the least.
    enum class Fit { None, Width, Height, Both };

    static void Describe(Schema<UiRect>& schema);
    /// The object's own, which is added if there is none.
    static UiRect& Of(SceneObject& object);

    /// Without one it is Center if there is a size, and otherwise Fill.
    Anchor GetAnchor() const;
    void SetAnchor(Anchor value) { anchor = value; }
    /// The part of the parent that it is anchored in, in fractions.
    void SetArea(const Rect& fractions) { area = {fractions.min, fractions.max}; }
    /// From the anchor to the pivot.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { offset = value; }
    /// In fractions of its size; the anchor's point unless the file says otherwise.
    Vec2 Pivot() const { return pivot.value_or(PointOf(GetAnchor())); }

    /// As it is laid out, before any scale.
    Vec2 Size() const { return GetPlacement().rect.Size(); }
    /// A side that stretches ignores this.
    void SetSize(Vec2 value) { size = value; }

    Placement GetPlacement() const;
    /// In pixels; the box around it if it is turned.
    Rect ScreenRect() const { return GetPlacement().ScreenBounds(); }
    bool ContainsScreenPoint(Vec2 pixel) const;
    /// Relative to the pivot.
    Vec2 ScreenToLocal(Vec2 pixel) const { return GetPlacement().ToLocal(pixel); }
    Vec2 ScreenPosition() const { return GetPlacement().origin; }
    /// Changes the offset so that the pivot lies on that pixel.
    void SetScreenPosition(Vec2 pixel);
    /// Of the pivot, on a canvas that stands in the world.
    Vec3 WorldPosition() const;

private:
    friend class Layout;

    std::optional<Anchor> anchor;
    Vec2 size{0};
    std::optional<Vec2> pivot;
    Vec2 offset{0};
    Insets margin;
    Vec4 area{0, 0, 1, 1};
    Fit fit = Fit::None;
    float grow = 0;           ///< its share of the room that is left over in the parent's LayoutGroup
    bool isFloating = false;  ///< the parent's LayoutGroup leaves it alone
    float reach = 0;          ///< how far outside it a finger still hits
    Rect slot;                ///< what the parent's LayoutGroup last gave it
};

}  // namespace engine
