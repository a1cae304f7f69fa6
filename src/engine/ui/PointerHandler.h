#pragma once

#include "engine/core/Math.h"

namespace engine {

/// In screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< since this finger's last event
    Vec2 pressPosition{0};
};

/// For a component that fingers can press: its object's rectangle is hit while it is enabled, with or without a
/// picture.
///
/// The calls come before the frame's updates. A finger stays with the object that it came down on until it lifts, even
/// if that is hidden meanwhile, so every down is followed by its up.
class IPointerHandler {
public:
    /// While false, new fingers go through it.
    virtual bool TakesPointer() const { return true; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// For every move while down, inside the rectangle or not.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, if the finger lifted over the object that it came down on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// Any finger, wherever it came down. Lifting counts as leaving.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~IPointerHandler() = default;
};

}  // namespace engine
