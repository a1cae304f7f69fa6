/*
 * Maps each action to a button source and Look and Move to axis sources, for one preset at a time.
 * SetControls clears the set, checks that the device is there and runs the matching install
 * routine. The touch pad supplies sources of its own, while keyboard, mouse and gamepad controls
 * are put into wrappers that the set owns until the next Reset. Readers go through Button, Look
 * and Move, which fall back to a shared resting object, so they need no null test.
 */
#include "game/input/ControlSet.h"

#include "game/input/ControlWrappers.h"
#include "game/input/KeyboardTable.h"
#include "game/input/VirtualGamepad.h"
#include "game/input/VirtualJoystick.h"
#include "game/input/VirtualSwiping.h"
#include "game/shell/GameConfig.h"

namespace com::brantov::vorlune {

namespace {

// One stateless object serves as both button and axis. Its magnitude is 0, unlike the fixed 1 of
// the device wrappers, so a missing binding cannot pass for full deflection.
class Unbound final : public IInputButton, public IInputAxis {
public:
    bool IsPressed() const override { return false; }
    bool WasPressedThisFrame() const override { return false; }
    bool WasReleasedThisFrame() const override { return false; }
    Vec2 ReadValue() const override { return Vec2(0); }
    float ReadNormalizedMagnitude() const override { return 0; }
    bool IsNormalized() const override { return true; }
};

const Unbound UNBOUND;

bool HasDevice(ControlSet::Preset preset) {
    const Input& input = Global<Input>();
    switch (preset) {
        case ControlSet::Preset::Touch: return VirtualGamepad::IsValid();
        case ControlSet::Preset::Keyboard: return input.keyboard.IsPresent() && input.mouse.IsPresent();
        case ControlSet::Preset::Gamepad: return input.gamepad.IsPresent();
        // None ends up here, so SetControls(None) just empties the set and GetDeviceValidity is
        // false after a Reset.
        default: return false;
    }
}

template <class Visitor>
void ForEachAction(Visitor visit) {
    // Relies on the enumerators running from 0 without gaps and on Count staying last: with 18
    // actions, i goes from 0 (Ok) to 17 (Menu).
    for (int i = 0; i < static_cast<int>(ControlSet::Action::Count); ++i) visit(static_cast<ControlSet::Action>(i));
}

}  // namespace

// Several actions share a button, so one press of DpadUp shows up as both Inventory and Up, and
// the reader has to know which one applies. An action added to the enum needs a case here, or
// installing the Gamepad preset throws.
GamepadButton ControlSet::GamepadBinding(Action action) {
    switch (action) {
        case Action::Ok:
        case Action::Interact: return GamepadButton::South;
        case Action::Back:
        case Action::Pickup: return GamepadButton::East;
        case Action::Inventory:
        case Action::Up: return GamepadButton::DpadUp;
        case Action::Objectives:
        case Action::Down: return GamepadButton::DpadDown;
        case Action::Left: return GamepadButton::DpadLeft;
        case Action::Right: return GamepadButton::DpadRight;
        case Action::ToggleSCBA: return GamepadButton::West;
        case Action::ToggleCrouch: return GamepadButton::North;
        case Action::ToggleHeadlight: return GamepadButton::RightShoulder;
        case Action::RunMode: return GamepadButton::RightTrigger;
        case Action::UseItem: return GamepadButton::LeftTrigger;
        case Action::UseItemAlt: return GamepadButton::LeftShoulder;
        case Action::Select: return GamepadButton::Select;
        case Action::Menu: return GamepadButton::Start;
        case Action::Count: break;
    }
    throw std::invalid_argument("Not an action");
}

void ControlSet::SetControls(Preset newPreset) {
    Reset();
    if (!HasDevice(newPreset)) return;
    // Must be set before the install routines run, because SetControlStyle, called from
    // InstallTouch, returns early unless the active preset is Touch.
    activePreset = newPreset;
    if (newPreset == Preset::Touch) InstallTouch();
    if (newPreset == Preset::Keyboard) InstallKeyboard();
    if (newPreset == Preset::Gamepad) InstallGamepad();
}

void ControlSet::SetControlStyle(bool swiping) {
    // This also runs as a handler of the settings' event, which can fire while another preset is
    // installed; its bindings must then stay as they are.
    if (activePreset != Preset::Touch || !VirtualGamepad::IsValid()) return;
    const VirtualGamepad& pad = *VirtualGamepad::Instance();
    look = swiping ? Ref<IInputAxis>(pad.SwipingRight()) : Ref<IInputAxis>(pad.JoystickRight());
    Binding(Action::Ok) = Binding(Action::Interact) = pad.ButtonSouth();
    Binding(Action::Back) = Binding(Action::Pickup) = pad.ButtonEast();
}

void ControlSet::Reset() {
    activePreset = Preset::None;
    // The bindings are emptied before the wrappers they refer to are destroyed. followedConfig is
    // kept on purpose of the subscription, which outlasts a Reset.
    buttons.fill({});
    look = move = {};
    wrappers.clear();
}

bool ControlSet::GetDeviceValidity() const {
    return HasDevice(activePreset);
}

const IInputButton& ControlSet::Button(Action action) const {
    const Ref<IInputButton>& bound = buttons[static_cast<std::size_t>(action)];
    return bound ? *bound : static_cast<const IInputButton&>(UNBOUND);
}

const IInputAxis& ControlSet::Look() const {
    return look ? *look : static_cast<const IInputAxis&>(UNBOUND);
}

const IInputAxis& ControlSet::Move() const {
    return move ? *move : static_cast<const IInputAxis&>(UNBOUND);
}

template <class Wrapper, class... Args>
Wrapper& ControlSet::Wrap(const Args&... args) {
    // The vector holds pointers, so the returned reference stays good when later calls make it
    // grow. Arguments travel by reference, which lets a wrapper refer to the device's own control.
    return static_cast<Wrapper&>(*wrappers.emplace_back(std::make_unique<Wrapper>(args...)));
}

void ControlSet::InstallTouch() {
    const VirtualGamepad& pad = *VirtualGamepad::Instance();
    GameConfig& config = *GameConfig::Instance();
    // Fills the whole table first; SetControlStyle then overwrites Ok, Interact, Back and Pickup
    // and supplies Look.
    ForEachAction([&](Action action) { Binding(action) = pad.ButtonFor(action); });
    move = pad.JoystickLeft();
    SetControlStyle(config.ControlStyleSwiping_Right());

    // Touch is installed again on each GameInput::IsValid call, so the handler is subscribed only
    // when the config is a different one.
    if (followedConfig != &config) {
        followedConfig = config;
        config.ControlStyle_Right_Changed.Subscribe(this, &ControlSet::SetControlStyle);
    }
    Global<Input>().cursor.lock = Cursor::Lock::None;
}

void ControlSet::InstallKeyboard() {
    Input& input = Global<Input>();
    // InstallGamepad may have disabled both devices, so they are enabled again before being bound.
    input.SetDeviceEnabled(DeviceKind::Mouse, true);
    input.SetDeviceEnabled(DeviceKind::Keyboard, true);

    ForEachAction([&](Action action) { Binding(action) = Wrap<ButtonControlWrapper>(KeyboardControl(action)); });
    look = Wrap<DeltaControlWrapper>(input.mouse.Delta());
    // Has to follow the loop above: these four calls return the buttons just bound, and before it
    // they would return the resting object, leaving Move at zero for good.
    move = Wrap<ButtonMoveInput>(Up(), Down(), Left(), Right());

    input.cursor.lock = Cursor::Lock::Confined;
    if (input.gamepad.IsPresent()) input.SetDeviceEnabled(DeviceKind::Gamepad, false);
}

void ControlSet::InstallGamepad() {
    Input& input = Global<Input>();
    input.SetDeviceEnabled(DeviceKind::Gamepad, true);

    // Actions that share a gamepad button each get a wrapper of their own around the same control.
    ForEachAction(
        [&](Action action) { Binding(action) = Wrap<ButtonControlWrapper>(input.gamepad[GamepadBinding(action)]); });
    look = Wrap<StickControlWrapper>(input.gamepad.Stick(GamepadStick::Right));
    move = Wrap<StickControlWrapper>(input.gamepad.Stick(GamepadStick::Left));

    input.cursor = {Cursor::Lock::Locked, false};
    if (input.mouse.IsPresent()) input.SetDeviceEnabled(DeviceKind::Mouse, false);
    if (input.keyboard.IsPresent()) input.SetDeviceEnabled(DeviceKind::Keyboard, false);
}

}  // namespace com::brantov::vorlune
