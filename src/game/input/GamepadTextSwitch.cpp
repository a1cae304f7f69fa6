/*
 * Fills in the controller's name in a label's text, either on a preset change or when SwitchSprite
 * is called.
 */
#include "game/input/GamepadTextSwitch.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/input/GameInput.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(GamepadTextSwitch);

namespace {

constexpr std::string_view PLACEHOLDER = "GAMEPAD";

std::string_view NameOf(ControllerType family) {
    switch (family) {
        case ControllerType::PS5: return "PS5";
        case ControllerType::PS4: return "PS4";
        case ControllerType::STEAMDECK: return "Steamdeck";
        // GENERIC and NONE also read as XBOX, so the placeholder never stays visible under the
        // Gamepad preset.
        default: return "XBOX";
    }
}

}  // namespace

void GamepadTextSwitch::Describe(Schema<GamepadTextSwitch>& schema) {
    schema.Field("m_text", &GamepadTextSwitch::m_text);
}

void GamepadTextSwitch::SwitchSprite() {
    InvokeTextSwitch(GameInput::GetControlSet().ActivePreset());
}

void GamepadTextSwitch::OnCreate() {
    GameInput::OnInputChanged().Subscribe(this, &GamepadTextSwitch::InvokeTextSwitch);
}

// Under PS5, "Use the GAMEPAD" becomes "Use the PS5". The placeholder is used up by this, so a
// second call changes nothing until the label gets a new text containing it.
void GamepadTextSwitch::InvokeTextSwitch(ControlSet::Preset currentInput) {
    if (!m_text || currentInput != ControlSet::Preset::Gamepad) return;
    std::string text = m_text->Text();
    ReplaceAll(text, PLACEHOLDER, NameOf(GameInput::GetControllerType()));
    m_text->SetText(text);
}

}  // namespace com::brantov::vorlune
