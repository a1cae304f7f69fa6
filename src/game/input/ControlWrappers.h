/*
 * Adapts device controls to the interfaces that ControlSet binds. The wrappers store no input:
 * each read goes straight to the control, so all of them agree within a frame. They hold plain
 * references, so whatever they wrap must outlive them.
 */
#pragma once

#include "engine/input/InputDevices.h"
#include "game/input/InputSources.h"

namespace com::brantov::vorlune {

/// A key, a mouse button or a gamepad's button.
class ButtonControlWrapper final : public Tracked, public IInputButton {
public:
    explicit ButtonControlWrapper(const ButtonControl& control) : control(control) {}

    bool IsPressed() const override { return control.IsPressed(); }
    bool WasPressedThisFrame() const override { return control.WasPressedThisFrame(); }
    bool WasReleasedThisFrame() const override { return control.WasReleasedThisFrame(); }

private:
    const ButtonControl& control;
};

/// A gamepad's stick.
class StickControlWrapper final : public Tracked, public IInputAxis {
public:
    explicit StickControlWrapper(const VectorControl& control) : control(control) {}

    Vec2 ReadValue() const override { return control.Value(); }
    float ReadNormalizedMagnitude() const override { return 1; }
    bool IsNormalized() const override { return true; }

private:
    const VectorControl& control;
};

/// The mouse's movement.
class DeltaControlWrapper final : public Tracked, public IInputAxis {
public:
    explicit DeltaControlWrapper(const VectorControl& control) : control(control) {}

    Vec2 ReadValue() const override { return control.Value(); }
    float ReadNormalizedMagnitude() const override { return 1; }
    // The value is this frame's movement, so it is scaled by ControlSet::MouseSpeedFactor and not
    // by the frame time: 40 pixels at 0.25 turn the view by 10 degrees at any frame rate.
    bool IsNormalized() const override { return false; }

private:
    const VectorControl& control;
};

/// Four buttons as a stick.
class ButtonMoveInput final : public Tracked, public IInputAxis {
public:
    ButtonMoveInput(const IInputButton& up, const IInputButton& down, const IInputButton& left,
                    const IInputButton& right)
        : up(up), down(down), left(left), right(right) {}

    Vec2 ReadValue() const override {
        // Subtracting the bools gives -1, 0 or 1 per axis, so opposite buttons cancel out. Right
        // and up together give (1, 1), which is normalised to about (0.71, 0.71) to keep diagonals
        // from being faster.
        return Normalized(Vec2(right.IsPressed() - left.IsPressed(), up.IsPressed() - down.IsPressed()));
    }
    float ReadNormalizedMagnitude() const override { return 1; }
    bool IsNormalized() const override { return true; }

private:
    // In ControlSet these refer to wrappers kept in the same vector as this object, so they are
    // dropped together.
    const IInputButton& up;
    const IInputButton& down;
    const IInputButton& left;
    const IInputButton& right;
};

}  // namespace com::brantov::vorlune
