#pragma once

#include <optional>

#include "host/KeyHints.h"
#include "host/PadFingers.h"

namespace com::brantov::vorlune {

/// Turns keys and mouse into fingers, so that a desktop plays the game through its touch pad.
///
/// While the pad can be used, W A S D hold the left stick, the mouse works the look control and the other keys press
/// their buttons. Otherwise the left mouse button is one finger, and Escape taps the widget that is tagged "Cancel".
class DesktopFingers final : public Tracked {
public:
    /// At a look speed of 1.
    static constexpr float DEGREES_PER_PIXEL = 0.12f;

    DesktopFingers();

    bool WantsMouseCaptured() const { return isOnPad; }

private:
    void Update();
    void WorkPad();
    void WorkMenus();
    void Look(Vec2 degrees);
    void ScaleLookControl(float factor);
    void NoteDeviceInUse();

    std::optional<PadFingers> fingers;
    KeyHints keyHints;
    Ref<VirtualGamepad> boostedPad;
    Vec2 plainSensitivity{1};  // of its stick and of its swipe area
    std::optional<ControlSet::Action> lastPressed;
    bool isOnPad = false;
    bool isKeyboardInUse = true;
};

}  // namespace com::brantov::vorlune
