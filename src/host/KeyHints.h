#pragma once

#include <array>
#include <vector>

#include "game/Prelude.h"
#include "game/input/ControlSet.h"
#include "game/input/VirtualGamepad.h"

namespace com::brantov::vorlune {

/// The pad's buttons that a key or a mouse button presses. The other actions share these buttons, or are the stick's.
inline constexpr std::array KEYED_BUTTONS{ControlSet::Action::Interact,     ControlSet::Action::Pickup,
                                          ControlSet::Action::Inventory,    ControlSet::Action::Objectives,
                                          ControlSet::Action::ToggleSCBA,   ControlSet::Action::ToggleHeadlight,
                                          ControlSet::Action::ToggleCrouch, ControlSet::Action::UseItem,
                                          ControlSet::Action::UseItemAlt,   ControlSet::Action::Menu};

/// Dresses the touch pad for a desk: each control shows its key, and the look control, which would only tremble with
/// the mouse, is hidden.
class KeyHints {
public:
    /// Call it in every frame: it follows a new pad, a change of look style and the buttons that come and go.
    void SetAreShown(bool areShown);

private:
    struct Hint {
        Ref<SceneObject> cap;
        Ref<virtualTouchGamepad::VirtualButton> button;
    };

    void Dress(const VirtualGamepad& pad);
    void Undress();

    Ref<VirtualGamepad> dressedPad;
    Ref<virtualTouchGamepad::VirtualButton> dressedSouth;  // tells the look style
    std::vector<Hint> hints;
};

}  // namespace com::brantov::vorlune
