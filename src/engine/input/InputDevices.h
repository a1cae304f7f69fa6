#pragma once

#include <array>
#include <optional>

#include "engine/input/InputEvent.h"

namespace engine {

/// A key or a button. One that is tapped within a frame reports both edges in that frame.
class ButtonControl {
public:
    bool IsPressed() const { return isPressed; }
    bool WasPressedThisFrame() const { return wentDown; }
    bool WasReleasedThisFrame() const { return cameUp; }

private:
    friend class Input;

    bool isPressed = false;
    bool wentDown = false;
    bool cameUp = false;
};

/// A stick's deflection, or how far the mouse moved in this frame.
class VectorControl {
public:
    Vec2 Value() const { return value; }

private:
    friend class Input;

    Vec2 value{0};
};

/// A device and its controls last for the whole run. While it is absent or disabled they rest.
template <class Button>
class InputDevice {
public:
    bool IsPresent() const { return isPresent; }
    bool IsEnabled() const { return isEnabled; }
    const ButtonControl& operator[](Button button) const { return buttons[static_cast<std::size_t>(button)]; }

private:
    friend class Input;

    std::array<ButtonControl, static_cast<std::size_t>(Button::Count)> buttons;
    bool isPresent = false;
    bool isEnabled = true;
};

class Keyboard : public InputDevice<Key> {};

class Mouse : public InputDevice<MouseButton> {
public:
    /// In pixels from the bottom left.
    Vec2 Position() const { return position; }
    const VectorControl& Delta() const { return delta; }

    void Warp(Vec2 to) {
        position = to;
        pendingWarp = to;
    }
    /// For the host, which moves the real pointer.
    std::optional<Vec2> TakeWarp() { return std::exchange(pendingWarp, std::nullopt); }

private:
    friend class Input;

    Vec2 position{0};
    VectorControl delta;
    std::optional<Vec2> pendingWarp;
};

/// All gamepads that are plugged in act as this one.
class Gamepad : public InputDevice<GamepadButton> {
public:
    const VectorControl& Stick(GamepadStick stick) const { return sticks[static_cast<std::size_t>(stick)]; }

    /// Each 0..1.
    void SetMotorSpeeds(float low, float high) { motorSpeeds = {Clamp01(low), Clamp01(high)}; }
    /// Stills the motors and remembers their speeds.
    void PauseHaptics() { isHapticsPaused = true; }
    void ResumeHaptics() { isHapticsPaused = false; }
    void ResetHaptics() {
        motorSpeeds = Vec2(0);
        isHapticsPaused = false;
    }
    /// What the low and the high motor are to do now.
    Vec2 Rumble() const { return isHapticsPaused ? Vec2(0) : motorSpeeds; }

private:
    friend class Input;

    std::array<VectorControl, static_cast<std::size_t>(GamepadStick::Count)> sticks;
    Vec2 motorSpeeds{0};
    bool isHapticsPaused = false;
};

/// How the game wants the mouse pointer.
struct Cursor {
    enum class Lock { None, Confined, Locked };

    Lock lock = Lock::None;
    bool isVisible = true;
};

}  // namespace engine
