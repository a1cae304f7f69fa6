/*
 * Follows each finger from its first touch to its last. The object under the first touch is held:
 * it gets the down, drag, up and click calls, even when the finger has moved off it. Separately,
 * MoveOver tracks what the finger is over now and sends the enter and exit calls.
 */
#include "engine/ui/Fingers.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

Fingers::Listeners::Listeners(Ref<SceneObject> met) : object(met) {
    if (!object) return;
    int count = 0;
    for (const std::unique_ptr<Component>& component : object->Components()) {
        auto* handler = dynamic_cast<IPointerHandler*>(component.get());
        // Disabled handlers are left out, and so are those past the first four.
        if (handler && component->Enabled() && count < CAPACITY) handlers[count++] = handler;
    }
}

void Fingers::Listeners::Call(void (IPointerHandler::*method)(const PointerEvent&), const PointerEvent& event) const {
    for (const Ref<IPointerHandler>& handler : handlers) {
        if (handler) Guarded([&] { (*handler.*method)(event); });
    }
}

void Fingers::Route(const TouchEvent& touch, Ref<SceneObject> under) {
    if (touch.phase == TouchEvent::Phase::Began) {
        Finger& finger = fingers.emplace_back(Finger{{touch.finger, touch.position, Vec2(0), touch.position}});
        finger.held = Listeners(under);
        MoveOver(finger, under);
        finger.held.Call(&IPointerHandler::OnPointerDown, finger.event);
        return;
    }

    const auto finger = std::ranges::find(fingers, touch.finger, [](const Finger& each) { return each.event.finger; });
    // A finger whose beginning was not routed here has no entry, and its steps are dropped.
    if (finger == fingers.end()) return;
    // The exchange stores the new position and yields the old: from (10, 10) to (13, 10) the delta
    // is (3, 0).
    finger->event.delta = touch.position - std::exchange(finger->event.position, touch.position);
    if (touch.phase == TouchEvent::Phase::Moved) {
        MoveOver(*finger, under);
        finger->held.Call(&IPointerHandler::OnDrag, finger->event);
        return;
    }

    finger->held.Call(&IPointerHandler::OnPointerUp, finger->event);
    // A touch that ends any other way, or over another object, still gets its up call but no
    // click.
    if (touch.phase == TouchEvent::Phase::Ended && under == finger->held.object) {
        finger->held.Call(&IPointerHandler::OnPointerClick, finger->event);
    }
    // Sends the last exit while the finger's entry still exists.
    MoveOver(*finger, nullptr);
    fingers.erase(finger);
}

void Fingers::MoveOver(Finger& finger, Ref<SceneObject> object) {
    if (object == finger.over.object) return;
    finger.over.Call(&IPointerHandler::OnPointerExit, finger.event);
    finger.over = Listeners(object);
    finger.over.Call(&IPointerHandler::OnPointerEnter, finger.event);
}

}  // namespace engine
