#pragma once

#include "game/Prelude.h"
#include "game/input/ControlSet.h"

namespace engine {
class Canvas;
class Texture;
}  // namespace engine

namespace com::brantov::vorlune {
namespace virtualTouchGamepad {

class VirtualButton;
class VirtualJoystick;
class VirtualSwiping;

/// The on-screen touch pad. The newest one wins, and stays invisible until a MobileMenuResponder shows it.
class VirtualGamepad final : public Component, public Singleton<VirtualGamepad> {
public:
    struct DpadStructure {
        static void Describe(Schema<DpadStructure>& schema);

        Ref<VirtualButton> up;
        Ref<VirtualButton> down;
        Ref<VirtualButton> left;
        Ref<VirtualButton> right;
    };

    static void Describe(Schema<VirtualGamepad>& schema);

    static bool IsValid() { return static_cast<bool>(Instance()); }

    bool IsVisible() const;
    /// The controls keep their state.
    void SetVisible(bool visible);
    /// The held item's icons. Without one, the button goes.
    void SetPrimaryActionButton(const Asset<Texture>& sprite);
    void SetSecondaryActionButton(const Asset<Texture>& sprite);

    /// Each look style has its own East and South button; these are the present style's.
    Ref<VirtualButton> ButtonEast() const;
    Ref<VirtualButton> ButtonSouth() const;
    Ref<VirtualButton> ButtonWest() const { return buttonWest; }
    Ref<VirtualButton> ButtonNorth() const { return buttonNorth; }
    Ref<VirtualButton> StartButton() const { return startButton; }
    Ref<VirtualButton> SelectButton() const { return selectButton; }
    Ref<VirtualButton> ShoulderButtonLeft() const { return shoulderButtonLeft; }
    Ref<VirtualButton> ShoulderButtonRight() const { return shoulderButtonRight; }
    Ref<VirtualButton> TriggerLeft() const { return shoulderTriggerLeft; }
    Ref<VirtualButton> TriggerRight() const { return shoulderTriggerRight; }
    Ref<VirtualJoystick> JoystickLeft() const { return joystickLeft; }
    Ref<VirtualJoystick> JoystickRight() const { return joystickRight; }
    Ref<VirtualSwiping> SwipingRight() const { return swipingRight; }
    const DpadStructure& Dpad() const { return dpad; }
    /// The button that stands for an action.
    Ref<VirtualButton> ButtonFor(ControlSet::Action action) const;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;
    void SetRightControl(bool swiping);
    void SetSize(int size);

    Ref<VirtualJoystick> joystickLeft;
    Ref<VirtualJoystick> joystickRight;
    Ref<VirtualSwiping> swipingRight;
    Ref<VirtualButton> buttonEast_swiping;
    Ref<VirtualButton> buttonSouth_swiping;
    Ref<VirtualButton> buttonEast_joystick;
    Ref<VirtualButton> buttonSouth_joystick;
    Ref<VirtualButton> buttonWest;
    Ref<VirtualButton> buttonNorth;
    Ref<VirtualButton> startButton;
    Ref<VirtualButton> selectButton;
    Ref<VirtualButton> shoulderButtonLeft;
    Ref<VirtualButton> shoulderButtonRight;
    Ref<VirtualButton> shoulderTriggerLeft;
    Ref<VirtualButton> shoulderTriggerRight;
    DpadStructure dpad;
    Ref<Canvas> canvas;
};

}  // namespace virtualTouchGamepad

using virtualTouchGamepad::VirtualGamepad;

}  // namespace com::brantov::vorlune
