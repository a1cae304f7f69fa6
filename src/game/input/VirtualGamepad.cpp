/*
 * Gathers the touch controls under one canvas, hands them out by position or by action, and keeps
 * look style and button size in step with GameConfig. OnCreate makes the newest pad the instance,
 * chooses the touch preset and subscribes to both settings; OnStart then applies the look style. A
 * change of style swaps the right stick for the swipe area, and with it the East and South buttons
 * that count, so the sizes are applied again.
 */
#include "game/input/VirtualGamepad.h"

#include "engine/input/InputEvent.h"
#include "engine/ui/Canvas.h"
#include "game/input/GameInput.h"
#include "game/input/VirtualJoystick.h"
#include "game/input/VirtualSwiping.h"
#include "game/shell/GameConfig.h"

namespace com::brantov::vorlune::virtualTouchGamepad {

REGISTER_COMPONENT(VirtualGamepad);

namespace {

// An empty sprite withdraws the button. Its old picture stays on the image, ready until another
// sprite replaces it.
void ShowItemAction(VirtualButton& button, const Asset<Texture>& sprite) {
    button.SetIsOffered(sprite != nullptr);
    if (sprite) button.SetIcon(sprite);
}

}  // namespace

void VirtualGamepad::DpadStructure::Describe(Schema<DpadStructure>& schema) {
    schema.Field("up", &DpadStructure::up);
    schema.Field("down", &DpadStructure::down);
    schema.Field("left", &DpadStructure::left);
    schema.Field("right", &DpadStructure::right);
}

void VirtualGamepad::Describe(Schema<VirtualGamepad>& schema) {
    schema.Field("joystickLeft", &VirtualGamepad::joystickLeft).Required();
    // SetRightControl uses the right stick and the swipe area without a test, so they must be set.
    // The buttons below may be empty, and the getters then return an empty reference.
    schema.Field("joystickRight", &VirtualGamepad::joystickRight).Required();
    schema.Field("swipingRight", &VirtualGamepad::swipingRight).Required();
    schema.Field("buttonEast_swiping", &VirtualGamepad::buttonEast_swiping);
    schema.Field("buttonSouth_swiping", &VirtualGamepad::buttonSouth_swiping);
    schema.Field("buttonEast_joystick", &VirtualGamepad::buttonEast_joystick);
    schema.Field("buttonSouth_joystick", &VirtualGamepad::buttonSouth_joystick);
    schema.Field("buttonWest", &VirtualGamepad::buttonWest);
    schema.Field("buttonNorth", &VirtualGamepad::buttonNorth);
    schema.Field("startButton", &VirtualGamepad::startButton);
    schema.Field("selectButton", &VirtualGamepad::selectButton);
    schema.Field("shoulderButtonLeft", &VirtualGamepad::shoulderButtonLeft);
    schema.Field("shoulderButtonRight", &VirtualGamepad::shoulderButtonRight);
    schema.Field("shoulderTriggerLeft", &VirtualGamepad::shoulderTriggerLeft);
    schema.Field("shoulderTriggerRight", &VirtualGamepad::shoulderTriggerRight);
    schema.Field("dpad", &VirtualGamepad::dpad);
}

void VirtualGamepad::OnValidate() {
    // SetVisible and IsVisible use the canvas unchecked.
    if (!GetComponent<Canvas>()) Refuse("The touch pad needs a Canvas of its own");
}

void VirtualGamepad::OnCreate() {
    if (selectButton) selectButton->Object().SetActive(false);
    // The former pad has to go before BecomeInstance, after which Instance() means this one.
    if (IsValid()) Instance()->Object().Destroy();
    BecomeInstance();
    canvas = GetComponent<Canvas>();
    GameInput::GetControlSet().SetControls(ControlSet::Preset::Touch);
    // Uses `canvas`, so it must follow the lookup above.
    SetVisible(false);

    GameConfig& config = *GameConfig::Instance();
    config.OnButtonChanged.Subscribe(this, &VirtualGamepad::SetSize);
    config.ControlStyle_Right_Changed.Subscribe(this, &VirtualGamepad::SetRightControl);
}

void VirtualGamepad::OnStart() {
    // This also sets the sizes. The stick's SetSize needs the rectangles that its own OnCreate
    // finds, so it must not run before the controls are created.
    SetRightControl(GameConfig::Instance()->ControlStyleSwiping_Right());
    // The two item buttons start withdrawn; a sprite given to SetPrimaryActionButton or
    // SetSecondaryActionButton brings them back.
    if (shoulderTriggerLeft) shoulderTriggerLeft->SetIsOffered(false);
    if (shoulderButtonLeft) shoulderButtonLeft->SetIsOffered(false);
}

bool VirtualGamepad::IsVisible() const {
    return canvas->IsActiveAndEnabled();
}

void VirtualGamepad::SetVisible(bool visible) {
    canvas->SetEnabled(visible);
}

void VirtualGamepad::SetPrimaryActionButton(const Asset<Texture>& sprite) {
    if (!shoulderTriggerLeft) return Log::Error("PrimaryAction TriggerLeft is null");
    ShowItemAction(*shoulderTriggerLeft, sprite);
}

void VirtualGamepad::SetSecondaryActionButton(const Asset<Texture>& sprite) {
    if (!shoulderButtonLeft) return Log::Error("SecondaryAction ShoulderButton is null");
    ShowItemAction(*shoulderButtonLeft, sprite);
}

Ref<VirtualButton> VirtualGamepad::ButtonEast() const {
    // The setting is read at each call, so a reference kept across a change of style may belong to
    // the other style.
    return GameConfig::Instance()->ControlStyleSwiping_Right() ? buttonEast_swiping : buttonEast_joystick;
}

Ref<VirtualButton> VirtualGamepad::ButtonSouth() const {
    return GameConfig::Instance()->ControlStyleSwiping_Right() ? buttonSouth_swiping : buttonSouth_joystick;
}

Ref<VirtualButton> VirtualGamepad::ButtonFor(ControlSet::Action action) const {
    // An action is looked up by its gamepad binding, so the touch buttons follow the gamepad's
    // layout. South and East go through their getters because they depend on the look style.
    switch (ControlSet::GamepadBinding(action)) {
        case GamepadButton::South: return ButtonSouth();
        case GamepadButton::East: return ButtonEast();
        case GamepadButton::West: return buttonWest;
        case GamepadButton::North: return buttonNorth;
        case GamepadButton::DpadUp: return dpad.up;
        case GamepadButton::DpadDown: return dpad.down;
        case GamepadButton::DpadLeft: return dpad.left;
        case GamepadButton::DpadRight: return dpad.right;
        case GamepadButton::LeftShoulder: return shoulderButtonLeft;
        case GamepadButton::RightShoulder: return shoulderButtonRight;
        case GamepadButton::LeftTrigger: return shoulderTriggerLeft;
        case GamepadButton::RightTrigger: return shoulderTriggerRight;
        case GamepadButton::Select: return selectButton;
        case GamepadButton::Start: return startButton;
        // Any other binding gives an empty reference, which the caller must test for.
        default: return {};
    }
}

void VirtualGamepad::SetRightControl(bool swiping) {
    joystickRight->Object().SetActive(!swiping);
    swipingRight->Object().SetActive(swiping);
    // SetSize reaches just the present style's East and South buttons. The pair that now comes
    // into use may have missed a change of size, so it is brought up to date here.
    SetSize(GameConfig::Instance()->ButtonSize());
}

void VirtualGamepad::SetSize(int size) {
    // The sticks are listed as plain buttons, but SetSize is virtual, so their knob and radius
    // change along with the base.
    const Ref<VirtualButton> controls[] = {ButtonEast(),
                                           buttonWest,
                                           ButtonSouth(),
                                           buttonNorth,
                                           startButton,
                                           shoulderButtonLeft,
                                           shoulderButtonRight,
                                           shoulderTriggerLeft,
                                           shoulderTriggerRight,
                                           joystickLeft,
                                           joystickRight,
                                           dpad.up,
                                           dpad.down};
    // A stick whose knobSizes lacks the index throws from at(). The exception ends the loop and is
    // logged, and does not reach the setting's event.
    try {
        for (const Ref<VirtualButton>& control : controls) {
            if (control) control->SetSize(size);
        }
    } catch (const std::exception& fault) {
        Log::Error("There was an Exception during the Setting of the Size Of the Virtual Buttons. Message : {}",
                   fault.what());
    }
}

}  // namespace com::brantov::vorlune::virtualTouchGamepad
