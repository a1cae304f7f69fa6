/*
 * Plays the part of a finger or a key by queueing input events and running a frame after each, so
 * that the engine handles them one by one. Taps by name first look for a pixel where the object
 * can be pressed.
 */
#include "support/FingerTest.h"

#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

std::optional<Vec2> FindPressPoint(std::string_view name) {
    for (const Ref<IPointerHandler>& handler : FindAllOfType<IPointerHandler>()) {
        const SceneObject& object = handler.As<Component>()->Object();
        if (object.Name() != name) continue;
        // Several objects may share the name; one without a reachable pixel is passed over for the
        // next.
        if (const std::optional<Vec2> pixel = Global<Ui>().FindPressPoint(object)) return pixel;
    }
    return std::nullopt;
}

}  // namespace

void FingerTest::Touch(TouchEvent::Phase phase, Vec2 pixel, int finger) {
    Global<Input>().Queue(TouchEvent{finger, phase, pixel});
    Step();
}

void FingerTest::TapAt(Vec2 pixel) {
    Touch(TouchEvent::Phase::Began, pixel);
    Touch(TouchEvent::Phase::Ended, pixel);
}

void FingerTest::Tap(std::string_view name) {
    const std::optional<Vec2> pixel = FindPressPoint(name);
    if (!pixel) throw std::runtime_error(fmt::format("No finger can reach '{}'", name));
    TapAt(*pixel);
}

bool FingerTest::CanTap(std::string_view name) {
    return FindPressPoint(name).has_value();
}

void FingerTest::PressKey(Key key) {
    // Down and up get a frame each, so the press is seen before the release.
    for (const bool isDown : {true, false}) {
        Global<Input>().Queue(KeyEvent{key, isDown});
        Step();
    }
}

Vec2 FingerTest::PointIn(std::string_view name, Vec2 fractions) {
    const Rect rect = Layout::Place(Object(name)).ScreenBounds();
    // A rectangle from (100, 50) of size (200, 80) gives (200, 90) for the default halves.
    return rect.min + rect.Size() * fractions;
}

}  // namespace engine
