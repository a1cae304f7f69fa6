/*
 * Holds the shared event for preset changes, the touch pad binding and the cursor's state.
 */
#include "game/input/GameInput.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace com::brantov::vorlune {

GameInput::InputChangedCallback& GameInput::OnInputChanged() {
    // The local type gives this event a global of its own, apart from any other Event with the
    // same argument.
    struct PresetChanges : InputChangedCallback {};
    return Global<PresetChanges>();
}

bool GameInput::IsValid() {
    GetControlSet().SetControls(ControlSet::Preset::Touch);
    return GetControlSet().GetDeviceValidity();
}

void GameInput::SetCursorVisibility(bool isVisible, bool resetMousePosition) {
    Input& input = Global<Input>();
    if (resetMousePosition && input.mouse.IsPresent()) input.mouse.Warp(Global<Device>().screenSize / 2);
    // The preset is read at the time of the call, so a later change of preset does not update the
    // cursor.
    input.cursor.isVisible = isVisible && GetControlSet().ActivePreset() == ControlSet::Preset::Keyboard;
}

}  // namespace com::brantov::vorlune
