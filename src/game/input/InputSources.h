#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Something that an action can be bound to: a button of the touch pad, a key, a gamepad's button.
class IInputButton {
public:
    virtual ~IInputButton() = default;

    virtual bool IsPressed() const = 0;
    virtual bool WasPressedThisFrame() const = 0;
    virtual bool WasReleasedThisFrame() const = 0;
};

/// The same for moving and looking.
class IInputAxis {
public:
    virtual ~IInputAxis() = default;

    virtual Vec2 ReadValue() const = 0;
    /// The deflection; 1 for a source that has none.
    virtual float ReadNormalizedMagnitude() const = 0;
    /// True for a rate, which the reader multiplies by the frame time; false for this frame's raw movement.
    virtual bool IsNormalized() const = 0;
};

}  // namespace com::brantov::vorlune
