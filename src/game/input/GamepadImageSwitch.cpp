/*
 * Swaps the picture of one UI image for the variant that fits the connected controller. The same
 * handler serves the preset at creation and later changes announced by GameInput.
 */
#include "game/input/GamepadImageSwitch.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/input/GameInput.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(GamepadImageSwitch);

void GamepadImageSwitch::Describe(Schema<GamepadImageSwitch>& schema) {
    schema.Field("m_button", &GamepadImageSwitch::m_button);
    schema.Field("SteamDeckButton", &GamepadImageSwitch::SteamDeckButton);
    schema.Field("XBOXButton", &GamepadImageSwitch::XBOXButton);
    schema.Field("PS5Button", &GamepadImageSwitch::PS5Button);
    schema.Field("PS4Button", &GamepadImageSwitch::PS4Button);
}

void GamepadImageSwitch::OnCreate() {
    // The event reports only later changes, so the preset already installed is applied by hand.
    InvokeImageSwitch(GameInput::GetControlSet().ActivePreset());
    GameInput::OnInputChanged().Subscribe(this, &GamepadImageSwitch::InvokeImageSwitch);
}

void GamepadImageSwitch::InvokeImageSwitch(ControlSet::Preset currentInput) {
    // Under other presets the image keeps the picture it has; nothing is restored when Gamepad is
    // left.
    if (!m_button || currentInput != ControlSet::Preset::Gamepad) return;
    switch (GameInput::GetControllerType()) {
        case ControllerType::PS5: return m_button->SetPicture(PS5Button);
        case ControllerType::PS4: return m_button->SetPicture(PS4Button);
        case ControllerType::STEAMDECK: return m_button->SetPicture(SteamDeckButton);
        case ControllerType::XBOX:
        // An unrecognised controller shares the XBOX pictures.
        case ControllerType::GENERIC: return m_button->SetPicture(XBOXButton);
        // With no known controller the picture is left alone. Having no default lets compilers
        // warn about a family that is not handled.
        case ControllerType::NONE: return;
    }
}

}  // namespace com::brantov::vorlune
