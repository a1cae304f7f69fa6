#pragma once

#include "game/Prelude.h"
#include "game/input/ControlSet.h"

namespace engine {
class Label;
}

namespace com::brantov::vorlune {

/// Under the Gamepad preset, replaces "GAMEPAD" in a text by the name of the controller's family.
class GamepadTextSwitch final : public Component {
public:
    static void Describe(Schema<GamepadTextSwitch>& schema);

    /// Call it after giving the text a new content.
    void SwitchSprite();

private:
    void OnCreate() override;
    void InvokeTextSwitch(ControlSet::Preset currentInput);

    Ref<Label> m_text;
};

}  // namespace com::brantov::vorlune
