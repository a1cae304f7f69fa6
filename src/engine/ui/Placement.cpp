/*
 * Gives each anchor its point and the axes it stretches along, reads insets from data, and finds
 * the upright screen box round a placement. The point and the stretch are separate answers, so an
 * edge such as TopEdge has both: the top middle, and a stretch across.
 */
#include "engine/ui/Placement.h"

#include "engine/scene/DataNode.h"

namespace engine {

Vec2 PointOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Left:
        case Anchor::LeftEdge: return {0, 0.5f};
        case Anchor::Right:
        case Anchor::RightEdge: return {1, 0.5f};
        case Anchor::Top:
        case Anchor::TopEdge: return {0.5f, 1};
        case Anchor::Bottom:
        case Anchor::BottomEdge: return {0.5f, 0};
        case Anchor::TopLeft: return {0, 1};
        case Anchor::TopRight: return {1, 1};
        case Anchor::BottomLeft: return {0, 0};
        case Anchor::BottomRight: return {1, 0};
        // Center, Fill and both bands share the middle.
        default: return {0.5f, 0.5f};
    }
}

glm::bvec2 StretchOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {true, true};
        case Anchor::TopEdge:
        case Anchor::BottomEdge:
        case Anchor::HorizontalBand: return {true, false};
        case Anchor::LeftEdge:
        case Anchor::RightEdge:
        case Anchor::VerticalBand: return {false, true};
        default: return {false, false};
    }
}

Insets Insets::FromData(const DataNode& node, const ReadContext&) {
    if (node.IsScalar()) {
        const float all = node.Float();
        return {all, all, all, all};
    }
    const std::vector<DataNode> items = node.Items();
    // The horizontal number comes first: [10, 20] leaves 10 at the left and right, 20 at the top
    // and bottom.
    if (items.size() == 2) return {items[0].Float(), items[0].Float(), items[1].Float(), items[1].Float()};
    if (items.size() == 4) return {items[0].Float(), items[1].Float(), items[2].Float(), items[3].Float()};
    node.Refuse("expected one number, [horizontal, vertical] or [left, right, top, bottom]");
}

Rect Placement::ScreenBounds() const {
    const Vec2 center = ToScreen(rect.Center());
    const Vec2 half = rect.Size() * 0.5f;
    // Taking absolute values adds up how far both axes reach, whichever way they point. Half sizes
    // of 50 and 10, turned by a quarter, give extents of 10 and 50.
    const Vec2 extents = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y;
    return {center - extents, center + extents};
}

}  // namespace engine
