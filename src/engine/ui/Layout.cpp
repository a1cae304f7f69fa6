/*
 * Computes placements on demand, from the root down to the object asked for. Each parent is
 * arranged before its child is placed, because Arrange writes the slots in the members' UiRects
 * that PlaceChild reads. Preferred sizes come up the other way, from labels and nested groups.
 * Measuring a nested group writes its members' slots too, so these hold real positions only after
 * that group has been arranged in its own rectangle. The y axis points up, so columns and grids
 * are filled from max.y downwards.
 */
#include "engine/ui/Layout.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

/// Its outermost canvas, or the top of its tree if it is on none.
const SceneObject& RootOf(const SceneObject& object) {
    // The climb begins with the object itself and does not stop at the first canvas, so the last
    // one met is the outermost.
    const SceneObject* top = &object;
    const SceneObject* canvas = nullptr;
    for (Ref<Transform> step = object.GetTransform(); step; step = step->Parent()) {
        top = &step->Object();
        if (top->GetComponent<Canvas>()) canvas = top;
    }
    return canvas ? *canvas : *top;
}

Placement PlaceBelow(const SceneObject& root, const Placement& rootPlacement, const SceneObject& object) {
    // Ends the recursion; the object must be the root or lie below it, or the climb would run past
    // the top of the tree.
    if (&object == &root) return rootPlacement;
    const SceneObject& parent = object.GetTransform().Parent()->Object();
    const Placement parentPlacement = PlaceBelow(root, rootPlacement, parent);
    Layout::Arrange(parent, parentPlacement);
    return Layout::PlaceChild(object, parentPlacement);
}

// Puts the pivot at (0, 0): 100 by 40 with a pivot of (0, 0.5) runs from (0, -20) to (100, 20).
Rect AroundPivot(Vec2 size, Vec2 pivot) {
    return {-size * pivot, size * (1.0f - pivot)};
}

// A point of 0 lines up the lower edges and 1 the upper ones. A size larger than the room sticks
// out by the same shares.
Rect Aligned(Vec2 size, const Rect& room, Vec2 point) {
    const Vec2 min = room.min + (room.Size() - size) * point;
    return {min, min + size};
}

// Needs an object that has a parent. Without an enabled group the object falls back to its
// anchors.
bool IsArrangedByParent(const SceneObject& object) {
    const Ref<LayoutGroup> group = object.GetTransform().Parent()->Object().GetComponent<LayoutGroup>();
    return group && group->Enabled() && object.IsActiveSelf();
}

}  // namespace

Placement Layout::Place(const SceneObject& object) {
    const SceneObject& root = RootOf(object);
    return PlaceBelow(root, PlaceRoot(root), object);
}

Placement Layout::PlaceRoot(const SceneObject& root) {
    const Ref<Canvas> canvas = root.GetComponent<Canvas>();
    if (!canvas || canvas->GetSpace() == Canvas::Space::Screen) {
        const Vec2 screen(Global<Device>().screenSize);
        const float scale = canvas ? canvas->ScaleFactor() : 1;
        // A 1920 by 1080 screen at a scale of 2 gives a rectangle of 960 by 540 units around the
        // middle of the screen.
        return {AroundPivot(screen / scale, Vec2(0.5f)), glm::mat2(scale), screen * 0.5f};
    }

    const Ref<UiRect> rect = root.GetComponent<UiRect>();
    // Zero axes squeeze everything into one point. They stay that way if there is no camera or the
    // root is not in front of it.
    Placement placement{.axes = glm::mat2(0)};
    if (rect) placement.rect = AroundPivot(rect->size, rect->Pivot());
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return placement;

    // Projecting two far-apart points, not the unit axes, keeps the rounding out of the scale.
    constexpr float SPAN = 1000;
    const auto project = [&](Vec3 local) {
        return camera->WorldToScreenPoint(root.GetTransform().TransformPoint(local));
    };
    const Vec3 origin = project(Vec3(0));
    if (origin.z <= 0) return placement;
    placement.origin = Vec2(origin);
    // An axis is the pixels crossed per local unit: 1000 units that span 500 pixels give a length
    // of 0.5.
    placement.axes = {Vec2(project(RIGHT * SPAN) - origin) / SPAN, Vec2(project(UP * SPAN) - origin) / SPAN};
    return placement;
}

Vec3 Layout::WorldPosition(const SceneObject& object) {
    const SceneObject& root = RootOf(object);
    // Runs the same layout in the root's own units instead of pixels, so the origin that comes out
    // is a point on the root's plane, and its transform can take that into the world.
    const Placement flat{.rect = PlaceRoot(root).rect};
    return root.GetTransform().TransformPoint(Vec3(PlaceBelow(root, flat, object).origin, 0));
}

Placement Layout::PlaceChild(const SceneObject& child, const Placement& parent) {
    Rect box = parent.rect;
    Vec2 pivot(0.5f);
    const Transform& transform = child.GetTransform();
    // The transform's position is added to what the anchors or the slot give; it does not replace
    // them.
    Vec2 shift(transform.LocalPosition());
    if (const Ref<UiRect> rect = child.GetComponent<UiRect>()) {
        const bool hasSlot = !rect->isFloating && IsArrangedByParent(child);
        box = hasSlot ? rect->margin.Shrink(rect->slot) : AnchoredRect(*rect, parent.rect);
        pivot = rect->Pivot();
        shift += rect->offset;
    }

    // Margins wider than the box would make the size negative.
    const Vec2 size = glm::max(box.Size(), Vec2(0));
    const Vec3 scale = transform.LocalScale();
    const Vec2 right(transform.LocalRotation() * RIGHT);
    // The columns are the turned x axis and the one a quarter turn further, each with its scale. A
    // turn of 90 degrees gives (0, 1) and (-1, 0).
    const glm::mat2 pose(right * scale.x, Vec2(-right.y, right.x) * scale.y);
    // The pivot becomes the child's origin, so it turns and scales about that point.
    return {AroundPivot(size, pivot), parent.axes * pose, parent.ToScreen(box.min + size * pivot + shift)};
}

Rect Layout::AnchoredRect(const UiRect& rect, const Rect& parent) {
    const Rect area{parent.min + parent.Size() * Vec2(rect.area.x, rect.area.y),
                    parent.min + parent.Size() * Vec2(rect.area.z, rect.area.w)};
    const Rect room = rect.margin.Shrink(area);
    const Anchor anchor = rect.GetAnchor();
    const glm::bvec2 stretch = StretchOf(anchor);

    // PreferredSize counts the margins in, but the room has already lost them.
    Vec2 size = PreferredSize(rect, area.Size().x, stretch.x) - rect.margin.Total();
    const bool fitsHeight = rect.fit == UiRect::Fit::Height || rect.fit == UiRect::Fit::Both;
    // Height that follows the content is capped by the room, unless the room has no height to
    // give.
    if (stretch.y || (fitsHeight && size.y > room.Size().y && room.Size().y > 0)) size.y = room.Size().y;

    // On a stretched axis the size equals the room, so using the pivot for both points cancels out
    // and min lands on the room's edge.
    const Vec2 point = glm::mix(PointOf(anchor), rect.Pivot(), stretch);
    const Vec2 min = room.min + room.Size() * point - size * rect.Pivot();
    return {min, min + size};
}

Vec2 Layout::PreferredSize(const UiRect& rect, float width, bool isWidthGiven) {
    const Vec2 margins = rect.margin.Total();
    Vec2 size = rect.size;
    if (isWidthGiven) size.x = width - margins.x;

    const bool fitsWidth = !isWidthGiven && (rect.fit == UiRect::Fit::Width || rect.fit == UiRect::Fit::Both);
    const bool fitsHeight = rect.fit == UiRect::Fit::Height || rect.fit == UiRect::Fit::Both;
    if (fitsWidth || fitsHeight) {
        const Vec2 content = ContentSize(rect.Object(), fitsWidth ? width - margins.x : size.x);
        // Grows with the content between the rectangle's own size and the width on offer. With a
        // size of 100, a width of 300 and margins of 20, content of 350 gives 280 and content of
        // 50 gives 100.
        if (fitsWidth) size.x = std::max(size.x, std::min(content.x, width - margins.x));
        if (fitsHeight) size.y = std::max(size.y, content.y);
    }
    return size + margins;
}

Vec2 Layout::ContentSize(const SceneObject& object, float width) {
    if (const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>()) {
        // A trial run in a room without height: only the returned size matters here, and it does
        // not depend on that height.
        return ArrangeGroup(*group, {Vec2(0), Vec2(width, 0)});
    }
    const Ref<Label> label = object.GetComponent<Label>();
    return label ? label->Measure(width) : Vec2(0);
}

void Layout::Arrange(const SceneObject& object, const Placement& placement) {
    const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>();
    if (group && group->Enabled()) ArrangeGroup(*group, placement.rect);
}

// Both passes of an arrangement go through here, so they see the same members in the same order.
template <class Visitor>
void Layout::ForEachMember(const LayoutGroup& group, Visitor visit) {
    for (const Transform* child : group.GetTransform().Children()) {
        if (!child->Object().IsActiveSelf()) continue;
        const Ref<UiRect> rect = child->Object().GetComponent<UiRect>();
        if (rect && !rect->isFloating) visit(*rect);
    }
}

Vec2 Layout::ArrangeGroup(const LayoutGroup& group, const Rect& room) {
    const Rect inner = group.padding.Shrink(room);
    const bool isGrid = group.direction == LayoutGroup::Direction::Grid;
    return (isGrid ? ArrangeGrid(group, inner) : ArrangeLine(group, inner)) + group.padding.Total();
}

Vec2 Layout::ArrangeLine(const LayoutGroup& group, const Rect& room) {
    const bool isRow = group.direction == LayoutGroup::Direction::Row;
    const int along = isRow ? 0 : 1;
    const int across = 1 - along;
    const Vec2 space = glm::max(room.Size(), Vec2(0));

    Vec2 wanted(0);
    float totalGrow = 0;
    float gap = 0;
    ForEachMember(group, [&](UiRect& member) {
        Vec2 size = PreferredSize(member, space.x, false);
        if (!isRow) {
            // The widest member is noted before stretching, or the column would report the room's
            // width as its own wish. A stretched member is then measured again, as its text may
            // need fewer lines.
            wanted.x = std::max(wanted.x, size.x);
            if (group.stretch) size = PreferredSize(member, space.x, true);
        }
        // Until the second pass gives it a position, the slot only carries the size over.
        member.slot = {Vec2(0), size};
        // The exchange yields 0 for the first member and the spacing from then on, so three
        // members get two gaps.
        wanted[along] += std::exchange(gap, group.spacing) + size[along];
        totalGrow += member.grow;
    });

    const float leftOver = space[along] - wanted[along];
    // Two members of 200 in a room of 300 are squeezed by 0.75 to 150 each. With 100 left over
    // instead, grow values of 1 and 3 add 25 and 75.
    const float squeeze = leftOver < 0 ? space[along] / wanted[along] : 1;
    const float perGrow = leftOver > 0 && totalGrow > 0 ? leftOver / totalGrow : 0;
    Vec2 blockSize = space;
    blockSize[along] = wanted[along] * squeeze + perGrow * totalGrow;
    const Rect block = Aligned(blockSize, room, PointOf(group.align));

    float passed = 0;
    ForEachMember(group, [&](UiRect& member) {
        Vec2 size = member.slot.Size();
        size[along] = size[along] * squeeze + perGrow * member.grow;
        if (isRow) {
            // Height is measured only now that the width is final, because a label that was
            // squeezed may wrap into more lines.
            size.y = PreferredSize(member, size.x, true).y;
            wanted.y = std::max(wanted.y, size.y);
        }
        if (group.stretch) size[across] = space[across];

        Vec2 min = Aligned(size, block, PointOf(group.align)).min;
        // Alignment decides the position across the line; along it, the distance already passed
        // does. A column counts down from the top.
        min[along] = isRow ? block.min.x + passed : block.max.y - passed - size.y;
        member.slot = {min, min + size};
        passed += size[along] + group.spacing * squeeze;
    });
    return wanted;
}

Vec2 Layout::ArrangeGrid(const LayoutGroup& group, const Rect& room) {
    int count = 0;
    Vec2 largest(0);
    ForEachMember(group, [&](UiRect& member) {
        largest = glm::max(largest, PreferredSize(member, room.Size().x / group.columns, false));
        ++count;
    });

    // Rounds up, so seven members in three columns take three rows; more rows are kept if the
    // group asks for them.
    const Vec2 cells(group.columns, std::max(group.rows, (count + group.columns - 1) / group.columns));
    const Vec2 gaps = (cells - 1.0f) * group.spacing;
    const Vec2 cell = glm::max((room.Size() - gaps) / cells, Vec2(0));
    int index = 0;
    ForEachMember(group, [&](UiRect& member) {
        // In three columns the member with index 4 goes to column 1 of row 1, both counted from 0.
        const Vec2 steps = Vec2(index % group.columns, index / group.columns) * (cell + group.spacing);
        const Vec2 min(room.min.x + steps.x, room.max.y - steps.y - cell.y);
        member.slot = {min, min + cell};
        ++index;
    });
    // Reports what the largest member would like in each cell, not the cells that the room
    // allowed.
    return largest * cells + gaps;
}

bool Layout::IsHit(const SceneObject& object, const Placement& placement, Vec2 pixel) {
    const Ref<UiRect> rect = object.GetComponent<UiRect>();
    const float reach = rect ? rect->reach : 0;
    // The reach is added in local units, so it scales with the object.
    const Rect target{placement.rect.min - reach, placement.rect.max + reach};
    return !placement.IsDegenerate() && target.Contains(placement.ToLocal(pixel));
}

}  // namespace engine
