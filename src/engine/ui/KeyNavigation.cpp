/*
 * Turns key presses into a request and finds the control that it leads to. First and Next accept a
 * control only through ControlOf, which wants it usable and with a point on its sheet that can be
 * pressed. Read and Next both use a NavigationDirection as an index into ARROWS, so the two orders
 * must stay the same.
 */
#include "engine/ui/KeyNavigation.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/ui/Stack.h"

namespace engine {
namespace {

struct Arrow {
    Key key;
    GamepadButton button;
    Vec2 heading;
};

/// In the order of NavigationDirection.
constexpr std::array<Arrow, 4> ARROWS{{{Key::Up, GamepadButton::DpadUp, {0, 1}},
                                       {Key::Down, GamepadButton::DpadDown, {0, -1}},
                                       {Key::Left, GamepadButton::DpadLeft, {-1, 0}},
                                       {Key::Right, GamepadButton::DpadRight, {1, 0}}}};

/// A control straight ahead wins over one that is nearer but off to the side.
constexpr float SIDEWAYS_COST = 3;

}  // namespace

KeyRequest KeyRequest::Read(const Input& input) {
    const auto wentDown = [&](Key key, GamepadButton button) {
        return input.keyboard[key].WasPressedThisFrame() || input.gamepad[button].WasPressedThisFrame();
    };
    KeyRequest request{.submits = wentDown(Key::Enter, GamepadButton::South)};
    for (int i = 0; i < std::ssize(ARROWS); ++i) {
        // If several arrows go down in one frame, the last in the table wins, so Right beats Left.
        if (wentDown(ARROWS[i].key, ARROWS[i].button)) request.move = static_cast<NavigationDirection>(i);
    }
    return request;
}

Ref<Selectable> KeyNavigation::ControlOf(Ref<SceneObject> object) const {
    const Ref<Selectable> control = object ? object->GetComponent<Selectable>() : nullptr;
    if (!control || !control->IsUsable()) return {};
    const Stack::Sheet* sheet = stack.Find(*object);
    return sheet && stack.FindPressPoint(*sheet) ? control : nullptr;
}

Ref<Selectable> KeyNavigation::First() const {
    for (const Stack::Sheet& sheet : stack.Sheets()) {
        if (const Ref<Selectable> control = ControlOf(sheet.object)) return control;
    }
    return {};
}

Ref<Selectable> KeyNavigation::Next(const Selectable& from, NavigationDirection direction) const {
    // A neighbour named by hand goes first, but one out of reach falls through to the search by
    // position.
    if (const Ref<Selectable> named = from.Neighbour(direction); named && ControlOf(named->Object())) return named;

    const Vec2 heading = ARROWS[static_cast<int>(direction)].heading;
    const Rect start = stack.Find(from.Object())->placement.ScreenBounds();
    Ref<Selectable> best;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const Stack::Sheet& sheet : stack.Sheets()) {
        const Rect bounds = sheet.placement.ScreenBounds();
        const Vec2 between = bounds.Center() - start.Center();
        const float ahead = glm::dot(between, heading);
        const Vec2 gap = glm::abs(between) - (bounds.Size() + start.Size()) * 0.5f;
        // Sideways, only the clear space between the edges counts, and overlap costs nothing.
        // Heading right, a level control 200 ahead costs 200, while one 100 ahead with a gap of 50
        // above costs 250 and loses.
        const float cost = ahead + std::max(heading.x == 0 ? gap.x : gap.y, 0.0f) * SIDEWAYS_COST;
        // Drops the starting control itself and whatever lies behind it. On equal cost the earlier
        // sheet stays, and reach is looked up only for a control that would take the lead.
        if (ahead < 1 || cost >= bestCost) continue;
        if (const Ref<Selectable> control = ControlOf(sheet.object)) {
            best = control;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace engine
