#pragma once

#include "game/Prelude.h"
#include "game/input/ControlSet.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace com::brantov::vorlune {

/// Under the Gamepad preset, shows a button as the controller's family draws it.
class GamepadImageSwitch final : public Component {
public:
    static void Describe(Schema<GamepadImageSwitch>& schema);

private:
    void OnCreate() override;
    void InvokeImageSwitch(ControlSet::Preset currentInput);

    Ref<Image> m_button;
    Asset<Texture> SteamDeckButton;
    Asset<Texture> XBOXButton;
    Asset<Texture> PS5Button;
    Asset<Texture> PS4Button;
};

}  // namespace com::brantov::vorlune
