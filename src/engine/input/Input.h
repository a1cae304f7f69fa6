#pragma once

#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/input/InputDevices.h"

namespace engine {

/// Fingers, keyboard, mouse and gamepad, reached as Global<Input>().
///
/// The host, or a test, queues events at any time. They become the state of the next frame in Phase::Devices, and that
/// state holds still until the frame after. Losing focus cancels every finger and releases every button.
class Input final : public Tracked {
public:
    struct Finger {
        int id = 0;
        Vec2 position{0};
    };

    Input();

    /// An event of a keyboard, mouse or gamepad that was never announced also adds that device.
    void Queue(const InputEvent& event) { queue.push_back(event); }

    /// What the fingers did in this frame, in order. Each finger's steps are well-formed, whatever was queued.
    std::span<const TouchEvent> Touches() const { return touches; }
    /// Those that are down now, the oldest first.
    std::span<const Finger> Fingers() const { return fingers; }

    void SetDeviceEnabled(DeviceKind device, bool enabled);

    Keyboard keyboard;
    Mouse mouse;
    Gamepad gamepad;
    Cursor cursor;

    Event<DeviceKind, DeviceChange> onDeviceChanged;
    /// The frame's keys and buttons have been read. Touches queued from here still belong to this frame, which is how
    /// keys become fingers without delay.
    Event<> onDevicesRead;

private:
    void BeginFrame();
    void ApplyQueue();
    void ReleaseEverything();
    void Rest(DeviceKind device);
    /// Announces the device if need be; false while it is disabled.
    bool Hears(DeviceKind device);
    template <class Visitor>
    void WithDevice(DeviceKind device, Visitor visit);
    template <class Button>
    static void SetButton(InputDevice<Button>& device, Button button, bool isDown);

    void Apply(const TouchEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const MouseButtonEvent& event);
    void Apply(const MouseMoveEvent& event);
    void Apply(const GamepadButtonEvent& event);
    void Apply(const GamepadStickEvent& event);
    void Apply(const DeviceEvent& event);

    std::vector<InputEvent> queue;
    std::vector<TouchEvent> touches;
    std::vector<Finger> fingers;
    bool hasLostFocus = false;
};

}  // namespace engine
