#pragma once

#include "game/Prelude.h"
#include "game/input/ControlSet.h"

namespace com::brantov::vorlune {

/// Of the variants of one prompt, shows the one for the installed preset. Each is optional.
class InputPrompt final : public Component {
public:
    static void Describe(Schema<InputPrompt>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void DynamicSwitch(ControlSet::Preset currentInput);

    Ref<SceneObject> m_keyBoard;
    Ref<SceneObject> m_gamepad;
    Ref<SceneObject> m_touch;
};

}  // namespace com::brantov::vorlune
