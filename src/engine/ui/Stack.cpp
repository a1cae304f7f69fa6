/*
 * Walks down from each outermost canvas, lays out every object it reaches and records it as a
 * sheet, then sorts the sheets back to front. Tint, order and whether fingers pass through are
 * handed from parent to child on the way. Hit tests read the sorted list from its end, so the
 * frontmost object wins. Find returns a pointer into that list, good only until the next Take.
 */
#include "engine/ui/Stack.h"

#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

constexpr Vec4 UNUSABLE_TINT{1, 1, 1, 0.38f};
constexpr Vec4 PRESSED_TINT{0.76f, 0.76f, 0.76f, 1};
constexpr Vec4 HOVERED_TINT{1.22f, 1.22f, 1.22f, 1};

Vec4 TintOf(const Selectable& control, const SceneObject* hovered) {
    // The order decides: a control switched off looks faint even while pressed or hovered.
    if (!control.IsInteractable()) return UNUSABLE_TINT;
    if (control.IsPressed()) return PRESSED_TINT;
    return &control.Object() == hovered ? HOVERED_TINT : Vec4(1);
}

bool StopsFingers(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        if (!component->Enabled()) return false;
        // A picture answers by BlocksPointer alone. One component that stops fingers is enough for
        // the object.
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) return graphic->BlocksPointer();
        const auto* handler = dynamic_cast<const IPointerHandler*>(component.get());
        return handler && handler->TakesPointer();
    });
}

}  // namespace

void Stack::Take(const Registry<Canvas>& canvases, const SceneObject* hovered) {
    sheets.clear();
    for (const Canvas& canvas : canvases) {
        const Ref<Transform> parent = canvas.GetTransform().Parent();
        // A canvas inside another is reached by the outer one's walk; starting here as well would
        // record it twice.
        if (parent && parent->Object().GetComponentInParent<Canvas>()) continue;
        Add({&canvas.Object(), Layout::Place(canvas.Object())}, hovered);
    }
    // Sequence breaks ties, as this sort doesn't keep equal elements in place. An inner canvas of
    // order 5 comes in front of all sheets of order 0, wherever it stands in the tree.
    std::ranges::sort(sheets, {}, [](const Sheet& sheet) { return std::pair(sheet.order, sheet.sequence); });
}

void Stack::Add(Sheet sheet, const SceneObject* hovered) {
    const SceneObject& object = *sheet.object;
    // Leaves out the children too, which lie in the same collapsed space.
    if (sheet.placement.IsDegenerate()) return;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            // Tested before the general check for disabled components, because a disabled canvas
            // hides its whole branch, not just itself.
            if (!canvas->Enabled()) return;
            sheet.order = canvas->Order();
        } else if (!component->Enabled()) {
            continue;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            sheet.tint.a *= group->Alpha();
            // Once a group lets fingers through, no group further in can take that back.
            sheet.letsFingersThrough |= !group->BlocksPointer();
        } else if (const auto* control = dynamic_cast<const Selectable*>(component.get())) {
            sheet.tint *= TintOf(*control, hovered);
        }
    }
    // Numbered before its children, so a parent lies behind them within the same order.
    sheet.sequence = static_cast<int>(sheets.size());
    sheets.push_back(sheet);

    // Must come before PlaceChild, which relies on it.
    Layout::Arrange(object, sheet.placement);
    for (const Transform* child : object.GetTransform().Children()) {
        if (!child->Object().IsActive()) continue;
        Sheet inner = sheet;
        inner.object = &child->Object();
        inner.placement = Layout::PlaceChild(child->Object(), sheet.placement);
        Add(inner, hovered);
    }
}

const Stack::Sheet* Stack::Find(const SceneObject& object) const {
    const auto found = std::ranges::find(sheets, &object, &Sheet::object);
    return found == sheets.end() ? nullptr : &*found;
}

SceneObject* Stack::HitTest(Vec2 pixel) const {
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
        if (sheet->letsFingersThrough || !StopsFingers(*sheet->object)) continue;
        if (Layout::IsHit(*sheet->object, sheet->placement, pixel)) return sheet->object;
    }
    return nullptr;
}

std::optional<Vec2> Stack::FindPressPoint(const Sheet& sheet) const {
    const Rect screen{Vec2(0), Vec2(Global<Device>().screenSize)};
    const Rect& rect = sheet.placement.rect;
    // A sheet far larger than the screen, as a scrim is, may show only round what covers its middle.
    const Rect bounds = sheet.placement.ScreenBounds();
    // The last pixel is left off so that points stay inside the screen.
    const Rect shown{glm::max(bounds.min, screen.min), glm::min(bounds.max, screen.max - 1.0f)};
    constexpr std::array FRACTIONS{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    // Tries up to 25 points spread over the rectangle, middle first, then as many over its part on
    // the screen. A point counts only if HitTest finds this very object there, so one that is
    // fully covered gives nothing.
    for (const bool isWhereItShows : {false, true}) {
        for (const float y : FRACTIONS) {
            for (const float x : FRACTIONS) {
                const Vec2 pixel = isWhereItShows ? shown.min + shown.Size() * Vec2(x, y)
                                                  : sheet.placement.ToScreen(rect.min + rect.Size() * Vec2(x, y));
                if (screen.Contains(pixel) && HitTest(pixel) == sheet.object) return pixel;
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine
