/*
 * Toggles up to three scene objects so that the one for the active preset shows. It follows preset
 * changes only while enabled.
 */
#include "game/input/InputPrompt.h"

#include "game/input/GameInput.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(InputPrompt);

void InputPrompt::Describe(Schema<InputPrompt>& schema) {
    schema.Field("m_keyBoard", &InputPrompt::m_keyBoard);
    schema.Field("m_gamepad", &InputPrompt::m_gamepad);
    schema.Field("m_touch", &InputPrompt::m_touch);
}

void InputPrompt::OnEnable() {
    // Changes made while the prompt was disabled were not heard, so the current preset is applied
    // on each enabling.
    DynamicSwitch(GameInput::GetControlSet().ActivePreset());
    GameInput::OnInputChanged().Subscribe(this, &InputPrompt::DynamicSwitch);
}

void InputPrompt::OnDisable() {
    GameInput::OnInputChanged().Unsubscribe(this);
}

void InputPrompt::DynamicSwitch(ControlSet::Preset currentInput) {
    // Each variant is compared separately, so the None preset hides all of them.
    if (m_keyBoard) m_keyBoard->SetActive(currentInput == ControlSet::Preset::Keyboard);
    if (m_gamepad) m_gamepad->SetActive(currentInput == ControlSet::Preset::Gamepad);
    if (m_touch) m_touch->SetActive(currentInput == ControlSet::Preset::Touch);
}

}  // namespace com::brantov::vorlune
