#pragma once

#include "engine/ui/Placement.h"

namespace engine {

class Canvas;
class LayoutGroup;
class SceneObject;
class UiRect;

/// Works out where rectangles lie. Nothing is kept from one question to the next, so nothing can be stale, and a run
/// without a picture pays only for what it asks.
class Layout {
public:
    /// From its outermost canvas down.
    static Placement Place(const SceneObject& object);

    /// For a walk down the tree: call Arrange on an object, then PlaceChild on each of its children.
    static void Arrange(const SceneObject& object, const Placement& placement);
    static Placement PlaceChild(const SceneObject& child, const Placement& parent);

    static bool IsHit(const SceneObject& object, const Placement& placement, Vec2 pixel);
    /// Of its pivot, given that its outermost canvas stands in the world.
    static Vec3 WorldPosition(const SceneObject& object);

private:
    static Placement PlaceRoot(const SceneObject& root);
    static Rect AnchoredRect(const UiRect& rect, const Rect& parent);

    /// With its margins. It may be up to `width` wide, and must be if `isWidthGiven`.
    static Vec2 PreferredSize(const UiRect& rect, float width, bool isWidthGiven);
    static Vec2 ContentSize(const SceneObject& object, float width);

    /// Each gives the children their slots in `room`, and returns the size that they would rather have.
    static Vec2 ArrangeGroup(const LayoutGroup& group, const Rect& room);
    static Vec2 ArrangeLine(const LayoutGroup& group, const Rect& room);
    static Vec2 ArrangeGrid(const LayoutGroup& group, const Rect& room);

    template <class Visitor>
    static void ForEachMember(const LayoutGroup& group, Visitor visit);
};

}  // namespace engine
