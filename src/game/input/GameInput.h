#pragma once

#include "game/Prelude.h"
#include "game/input/ControlSet.h"

namespace com::brantov::vorlune {

enum class ControllerType { PS5, PS4, XBOX, STEAMDECK, GENERIC, NONE };

/// The actions as the game reads them. What opens or toggles something fires on release; beginning an interaction and
/// opening the inventory fire on press; the rest act while held. All readers of a frame see the same edges.
class GameInput {
public:
    using InputChangedCallback = Event<ControlSet::Preset>;

    static ControlSet& GetControlSet() { return Global<ControlSet>(); }
    /// For a change of preset. The game stays with Touch, so it never raises this itself.
    static InputChangedCallback& OnInputChanged();

    /// Binds the actions to the present touch pad; false without one. Test it before reading any action.
    static bool IsValid();

    static Vec2 Look() { return GetControlSet().Look().ReadValue(); }
    static Vec2 Move() { return GetControlSet().Move().ReadValue(); }
    static float NormalizedLookMagnitude() { return GetControlSet().Look().ReadNormalizedMagnitude(); }
    static float NormalizedMoveMagnitude() { return GetControlSet().Move().ReadNormalizedMagnitude(); }

    static bool BeginInteract() { return GetControlSet().Interact().WasPressedThisFrame(); }
    static bool OpenInventory() { return GetControlSet().Inventory().WasPressedThisFrame(); }

    static bool OkHold() { return GetControlSet().Ok().IsPressed(); }
    static bool InteractHold() { return GetControlSet().Interact().IsPressed(); }
    static bool ShowInventory() { return GetControlSet().Inventory().IsPressed(); }
    static bool RunMode() { return GetControlSet().RunMode().IsPressed(); }
    static bool UseItem() { return GetControlSet().UseItem().IsPressed(); }
    static bool UseItemAlt() { return GetControlSet().UseItemAlt().IsPressed(); }

    static bool Ok() { return GetControlSet().Ok().WasReleasedThisFrame(); }
    static bool Back() { return GetControlSet().Back().WasReleasedThisFrame(); }
    static bool Pickup() { return GetControlSet().Pickup().WasReleasedThisFrame(); }
    static bool Interact() { return GetControlSet().Interact().WasReleasedThisFrame(); }
    static bool OpenObjectives() { return GetControlSet().Objectives().WasReleasedThisFrame(); }
    static bool ToggleSCBA() { return GetControlSet().ToggleSCBA().WasReleasedThisFrame(); }
    static bool ToggleHeadlight() { return GetControlSet().ToggleHeadlight().WasReleasedThisFrame(); }
    static bool ToggleCrouch() { return GetControlSet().ToggleCrouch().WasReleasedThisFrame(); }
    static bool Up() { return GetControlSet().Up().WasReleasedThisFrame(); }
    static bool Down() { return GetControlSet().Down().WasReleasedThisFrame(); }
    static bool Left() { return GetControlSet().Left().WasReleasedThisFrame(); }
    static bool Right() { return GetControlSet().Right().WasReleasedThisFrame(); }
    static bool Select() { return GetControlSet().Select().WasReleasedThisFrame(); }
    static bool Menu() { return GetControlSet().Menu().WasReleasedThisFrame(); }

    /// Only the Keyboard preset ever shows the cursor. Resetting puts it in the middle of the screen.
    static void SetCursorVisibility(bool isVisible, bool resetMousePosition = false);
    static ControllerType GetControllerType() { return ControllerType::NONE; }
};

}  // namespace com::brantov::vorlune
