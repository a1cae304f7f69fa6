/*
 * Reacts to input devices coming and going by storing a preset in GameConfig; it does not bind the
 * actions to the new device.
 */
#include "game/input/ControlManager.h"

#include "engine/input/Input.h"
#include "game/input/GameInput.h"
#include "game/shell/GameConfig.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(ControlManager);

void ControlManager::OnCreate() {
    Object().KeepAlive();
    Global<Input>().onDeviceChanged.Subscribe(this, &ControlManager::OnDeviceChanged);
}

void ControlManager::OnDeviceChanged(DeviceKind, DeviceChange change) {
    // The devices that are there from the start announce themselves before the settings have been read.
    const Ref<GameConfig> config = GameConfig::Instance();
    if (!config || (change != DeviceChange::Added && change != DeviceChange::Disconnected)) return;

    const bool isAdded = change == DeviceChange::Added;
    // IsValid does more than test: it runs SetControls for Touch, which discards the present
    // bindings and leaves the set empty if there is no touch pad.
    if (GameInput::IsValid()) {
        config->CurrentPreset = isAdded ? ControlSet::Preset::Gamepad : ControlSet::Preset::Keyboard;
        GameInput::SetCursorVisibility(!isAdded);
    } else {
        config->CurrentPreset = isAdded ? ControlSet::Preset::Keyboard : ControlSet::Preset::Gamepad;
    }
}

}  // namespace com::brantov::vorlune
