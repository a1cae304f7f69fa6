/*
 * Turns queued events into the state of keyboard, mouse, gamepad and touches when the FrameLoop
 * reaches its Devices phase. BeginFrame clears what belongs to the last frame, applies the queue,
 * and lets go of everything if focus was lost. Then it raises onDevicesRead and applies what
 * listeners have queued meanwhile. Events for buttons, sticks and the mouse pass through Hears,
 * which notes that the device is present and drops them while it is disabled.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

namespace {
constexpr DeviceKind ALL_DEVICES[] = {DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Gamepad};
}

Input::Input() {
    Global<FrameLoop>().On(Phase::Devices).Subscribe(this, &Input::BeginFrame);
    // The loss is only noted here. BeginFrame acts on it after clearing the old flags, so `cameUp`
    // can be seen in that frame. The |= keeps the loss even if focus returns before then.
    Global<Device>().onFocusChanged.Subscribe(this, [this](bool focused) { hasLostFocus |= !focused; });
}

template <class Visitor>
void Input::WithDevice(DeviceKind device, Visitor visit) {
    switch (device) {
        case DeviceKind::Keyboard: return visit(keyboard);
        case DeviceKind::Mouse: return visit(mouse);
        case DeviceKind::Gamepad: return visit(gamepad);
    }
}

template <class Button>
void Input::SetButton(InputDevice<Button>& device, Button button, bool isDown) {
    ButtonControl& control = device.buttons.at(static_cast<std::size_t>(button));
    // A repeated "down" gives no second `wentDown`. A press and release within one frame leave
    // both flags set and `isPressed` false.
    if (control.isPressed == isDown) return;
    control.isPressed = isDown;
    (isDown ? control.wentDown : control.cameUp) = true;
}

void Input::SetDeviceEnabled(DeviceKind device, bool enabled) {
    bool wasEnabled = false;
    WithDevice(device, [&](auto& state) { wasEnabled = std::exchange(state.isEnabled, enabled); });
    if (wasEnabled == enabled) return;
    // Events of a disabled device are dropped, so a held button would otherwise stay pressed.
    if (!enabled) Rest(device);
    onDeviceChanged.Raise(device, enabled ? DeviceChange::Enabled : DeviceChange::Disabled);
}

void Input::BeginFrame() {
    touches.clear();
    // Moves are summed up over a frame, so the sum starts again at 0.
    mouse.delta.value = Vec2(0);
    for (const DeviceKind device : ALL_DEVICES) {
        WithDevice(device, [](auto& state) {
            for (ButtonControl& button : state.buttons) button.wentDown = button.cameUp = false;
        });
    }

    ApplyQueue();
    // Comes after the queue, so that a press still waiting there is released too.
    if (std::exchange(hasLostFocus, false)) ReleaseEverything();
    onDevicesRead.Raise();
    // What the listeners queued counts in this same frame.
    ApplyQueue();
}

void Input::ApplyQueue() {
    // By index and by copy, as a listener may queue more.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        std::visit([this](auto event) { Apply(event); }, queue[i]);
    }
    queue.clear();
}

// Each cancel goes through Apply, which removes the finger, so the loop ends, and adds the event
// to `touches` for the game to see.
void Input::ReleaseEverything() {
    while (!fingers.empty()) Apply(TouchEvent{fingers.back().id, TouchEvent::Phase::Canceled, fingers.back().position});
    for (const DeviceKind device : ALL_DEVICES) Rest(device);
}

void Input::Rest(DeviceKind device) {
    WithDevice(device, [](auto& state) {
        // Only a button that was held comes up; the |= keeps a release already seen in this frame.
        for (ButtonControl& button : state.buttons) button.cameUp |= std::exchange(button.isPressed, false);
    });
    if (device == DeviceKind::Mouse) mouse.delta = {};
    if (device == DeviceKind::Gamepad) gamepad.sticks = {};
}

bool Input::Hears(DeviceKind device) {
    // An event proves that its device is there, so the first one raises Added before it takes
    // effect itself, even if the device is disabled.
    Apply(DeviceEvent{device, true});
    bool isEnabled = false;
    WithDevice(device, [&](const auto& state) { isEnabled = state.isEnabled; });
    return isEnabled;
}

void Input::Apply(const TouchEvent& event) {
    const auto finger = std::ranges::find(fingers, event.finger, &Finger::id);
    const bool isDown = finger != fingers.end();
    if (event.phase == TouchEvent::Phase::Began) {
        // Its lift got lost.
        if (isDown) Apply(TouchEvent{event.finger, TouchEvent::Phase::Canceled, finger->position});
        // If the finger was still down, the cancel has erased its entry: `finger` must not be used
        // any more, and the id is listed only once.
        fingers.push_back({event.finger, event.position});
    } else if (!isDown) {
        // Such as the real lift of a finger that ReleaseEverything has already canceled.
        return;
    } else if (event.phase == TouchEvent::Phase::Moved) {
        finger->position = event.position;
    } else {
        fingers.erase(finger);
    }
    touches.push_back(event);
}

void Input::Apply(const KeyEvent& event) {
    if (!Hears(DeviceKind::Keyboard)) return;
    SetButton(keyboard, event.key, event.isDown);
    // Shift follows both keys, so releasing the left one while the right is held keeps it pressed.
    SetButton(keyboard, Key::Shift, keyboard[Key::LeftShift].IsPressed() || keyboard[Key::RightShift].IsPressed());
}

void Input::Apply(const MouseButtonEvent& event) {
    if (Hears(DeviceKind::Mouse)) SetButton(mouse, event.button, event.isDown);
}

void Input::Apply(const MouseMoveEvent& event) {
    if (!Hears(DeviceKind::Mouse)) return;
    mouse.position = event.position;
    // Moves of (2, 0) and (3, 1) in one frame give (5, 1), while the position is just the latest.
    mouse.delta.value += event.delta;
}

void Input::Apply(const GamepadButtonEvent& event) {
    if (Hears(DeviceKind::Gamepad)) SetButton(gamepad, event.button, event.isDown);
}

void Input::Apply(const GamepadStickEvent& event) {
    if (Hears(DeviceKind::Gamepad)) gamepad.sticks.at(static_cast<std::size_t>(event.stick)).value = event.value;
}

void Input::Apply(const DeviceEvent& event) {
    bool wasPresent = false;
    WithDevice(event.device, [&](auto& state) { wasPresent = std::exchange(state.isPresent, event.isConnected); });
    if (wasPresent == event.isConnected) return;
    // A device that is gone can't report its releases, so they are made here, before the listeners
    // hear of it.
    if (!event.isConnected) Rest(event.device);
    onDeviceChanged.Raise(event.device, event.isConnected ? DeviceChange::Added : DeviceChange::Disconnected);
}

}  // namespace engine
