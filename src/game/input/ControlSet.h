#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/Prelude.h"
#include "game/input/InputSources.h"

namespace engine {
enum class GamepadButton;
}

namespace com::brantov::vorlune {

class GameConfig;

/// Binds the game's actions to the controls of one preset. An action without a binding reads as resting.
class ControlSet final : public Tracked {
public:
    enum class Preset { None, Gamepad, Keyboard, Touch };

    // clang-format off
    enum class Action {
        Ok, Back, Pickup, Interact, Inventory, Objectives, ToggleSCBA, ToggleHeadlight, ToggleCrouch, RunMode,
        UseItem, UseItemAlt, Up, Down, Left, Right, Select, Menu,
        Count
    };
    // clang-format on

    /// Degrees per pixel, for a Look that is not normalised.
    static constexpr float MouseSpeedFactor = 0.25f;

    /// The touch pad is laid out like a gamepad, so this table serves both.
    static GamepadButton GamepadBinding(Action action);

    /// Replaces every binding. A preset whose device is missing leaves the set empty.
    void SetControls(Preset newPreset);
    /// Binds Look, and the two buttons that move with it, for the swipe area or for the stick.
    void SetControlStyle(bool swiping);
    void Reset();
    /// Whether the installed preset's device is still there.
    bool GetDeviceValidity() const;

    Preset ActivePreset() const { return activePreset; }
    bool SupportsPointers() const { return activePreset == Preset::Touch || activePreset == Preset::Keyboard; }

    const IInputButton& Button(Action action) const;
    const IInputAxis& Look() const;
    const IInputAxis& Move() const;

    const IInputButton& Ok() const { return Button(Action::Ok); }
    const IInputButton& Back() const { return Button(Action::Back); }
    const IInputButton& Pickup() const { return Button(Action::Pickup); }
    const IInputButton& Interact() const { return Button(Action::Interact); }
    const IInputButton& Inventory() const { return Button(Action::Inventory); }
    const IInputButton& Objectives() const { return Button(Action::Objectives); }
    const IInputButton& ToggleSCBA() const { return Button(Action::ToggleSCBA); }
    const IInputButton& ToggleHeadlight() const { return Button(Action::ToggleHeadlight); }
    const IInputButton& ToggleCrouch() const { return Button(Action::ToggleCrouch); }
    const IInputButton& RunMode() const { return Button(Action::RunMode); }
    const IInputButton& UseItem() const { return Button(Action::UseItem); }
    const IInputButton& UseItemAlt() const { return Button(Action::UseItemAlt); }
    const IInputButton& Up() const { return Button(Action::Up); }
    const IInputButton& Down() const { return Button(Action::Down); }
    const IInputButton& Left() const { return Button(Action::Left); }
    const IInputButton& Right() const { return Button(Action::Right); }
    const IInputButton& Select() const { return Button(Action::Select); }
    const IInputButton& Menu() const { return Button(Action::Menu); }

private:
    Ref<IInputButton>& Binding(Action action) { return buttons[static_cast<std::size_t>(action)]; }
    template <class Wrapper, class... Args>
    Wrapper& Wrap(const Args&... args);
    void InstallTouch();
    void InstallKeyboard();
    void InstallGamepad();

    Preset activePreset = Preset::None;
    std::array<Ref<IInputButton>, static_cast<std::size_t>(Action::Count)> buttons;
    Ref<IInputAxis> look;
    Ref<IInputAxis> move;
    std::vector<std::unique_ptr<Tracked>> wrappers;  // the touch pad's controls need none
    Ref<GameConfig> followedConfig;
};

}  // namespace com::brantov::vorlune
