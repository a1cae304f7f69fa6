#pragma once

#include <variant>

#include "engine/core/Math.h"

namespace engine {

/// Keys go by their place on a US keyboard, so W A S D sit together on every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Tab, Enter, Escape, Backspace, LeftCtrl, LeftShift, RightShift, Up, Down, Left, Right,
    Shift,  ///< either one; it follows the two and is never sent itself
    Count
};

enum class GamepadButton {
    South, East, West, North, DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, LeftStick, RightStick, Select, Start,
    Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };
enum class GamepadStick { Left, Right, Count };
enum class DeviceKind { Keyboard, Mouse, Gamepad };
enum class DeviceChange { Added, Disconnected, Enabled, Disabled };

/// One step in the life of a finger: Began, any number of Moved, then Ended or Canceled.
struct TouchEvent {
    /// Canceled is a lift that nobody meant, such as losing focus; it clicks nothing.
    enum class Phase { Began, Moved, Ended, Canceled };

    /// Any number that no other finger has while this one is down.
    int finger = 0;
    Phase phase = Phase::Began;
    /// In pixels from the bottom left.
    Vec2 position{0};
};

struct KeyEvent {
    Key key = Key::A;
    bool isDown = false;
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool isDown = false;
};

/// In pixels, y up. A captured mouse has a delta and stays where it is.
struct MouseMoveEvent {
    Vec2 position{0};
    Vec2 delta{0};
};

struct GamepadButtonEvent {
    GamepadButton button = GamepadButton::South;
    bool isDown = false;
};

/// At most of unit length, y up.
struct GamepadStickEvent {
    GamepadStick stick = GamepadStick::Left;
    Vec2 value{0};
};

struct DeviceEvent {
    DeviceKind device = DeviceKind::Gamepad;
    bool isConnected = false;
};

using InputEvent = std::variant<TouchEvent, KeyEvent, MouseButtonEvent, MouseMoveEvent, GamepadButtonEvent,
                                GamepadStickEvent, DeviceEvent>;

}  // namespace engine
