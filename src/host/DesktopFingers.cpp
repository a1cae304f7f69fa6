/*
 * On each read of the devices, keys and mouse become orders for PadFingers, which touches the
 * screen in their place. Update first notes which device is in use, then runs WorkPad or
 * WorkMenus, depending on whether the pad can be reached. A change between the two releases the
 * fingers and puts back the plain look sensitivity, so that neither mode inherits a touch or a
 * boost from the other.
 */
#include "host/DesktopFingers.h"

#include "engine/ui/Button.h"
#include "game/input/KeyboardTable.h"
#include "game/input/VirtualGamepad.h"
#include "game/input/VirtualJoystick.h"
#include "game/input/VirtualSwiping.h"

namespace com::brantov::vorlune {

namespace {

using Action = ControlSet::Action;

constexpr std::string_view CANCEL_TAG = "Cancel";

Vec2 HeldDirection() {
    const auto key = [](Action action) { return static_cast<float>(KeyboardControl(action).IsPressed()); };
    // Opposite keys cancel out, and Right with Up gives about (0.71, 0.71), so a diagonal is no
    // faster than a straight line.
    return Normalized(Vec2(key(Action::Right) - key(Action::Left), key(Action::Up) - key(Action::Down)));
}

}  // namespace

DesktopFingers::DesktopFingers() {
    // In this order, so that the fingers move in the very frame of the keys.
    Global<Input>().onDevicesRead.Subscribe(this, &DesktopFingers::Update);
    fingers.emplace();
}

void DesktopFingers::Update() {
    NoteDeviceInUse();
    keyHints.SetAreShown(isKeyboardInUse);

    const bool wasOnPad = std::exchange(isOnPad, PadFingers::IsPadUsable());
    if (isOnPad != wasOnPad) {
        fingers->ReleaseAll();
        ScaleLookControl(1);
    }
    isOnPad ? WorkPad() : WorkMenus();
}

void DesktopFingers::NoteDeviceInUse() {
    // Our own touches come later in the frame, so these are a real screen's.
    const Input& input = Global<Input>();
    if (!input.Touches().empty()) {
        isKeyboardInUse = false;
    } else if (input.mouse.Delta().Value() != Vec2(0) || HeldDirection() != Vec2(0)) {
        isKeyboardInUse = true;
    }
}

void DesktopFingers::WorkPad() {
    for (const Action action : KEYED_BUTTONS) {
        const ButtonControl& key = KeyboardControl(action);
        if (key.WasPressedThisFrame()) {
            isKeyboardInUse = true;
            // Noted only when a finger reached the button, so a key that opened nothing does not
            // count as the one that closes a menu.
            if (fingers->Press(action)) lastPressed = action;
        }
        if (!key.IsPressed()) fingers->Release(action);
    }
    fingers->Move(HeldDirection(), KeyboardControl(Action::RunMode).IsPressed());
    Look(Global<Input>().mouse.Delta().Value() * DEGREES_PER_PIXEL);
}

void DesktopFingers::Look(Vec2 degrees) {
    fingers->Turn(degrees);
    // Takes back the last frame's boost before MaxTurnRate is read, or that boost would enter the
    // new ratio. If the control reaches 60 degrees a second and the mouse asks for 90, the factor
    // becomes 1.5.
    ScaleLookControl(1);
    if (Time::Delta() == 0) return fingers->StopTurning();

    // A flick of the mouse outruns any thumb. Rather than lag behind it, the control reaches further for this frame.
    const float rate = glm::length(fingers->PendingTurn()) / Time::Delta();
    if (const float reach = PadFingers::MaxTurnRate(); reach > 0 && rate > reach) ScaleLookControl(rate / reach);
}

void DesktopFingers::ScaleLookControl(float factor) {
    // Restoring comes first, so that plainSensitivity is read from unscaled values and factors
    // never pile up. A factor of 1 only restores.
    if (boostedPad) {
        boostedPad->JoystickRight()->Sensitivity = plainSensitivity.x;
        boostedPad->SwipingRight()->sensitivity = plainSensitivity.y;
    }
    boostedPad = factor == 1 ? nullptr : VirtualGamepad::Instance();
    if (!boostedPad) return;
    plainSensitivity = {boostedPad->JoystickRight()->Sensitivity, boostedPad->SwipingRight()->sensitivity};
    boostedPad->JoystickRight()->Sensitivity *= factor;
    boostedPad->SwipingRight()->sensitivity *= factor;
}

void DesktopFingers::WorkMenus() {
    const Mouse& mouse = Global<Input>().mouse;
    const ButtonControl& button = mouse[MouseButton::Left];
    if (button.WasPressedThisFrame()) fingers->PressAt(mouse.Position());
    if (button.IsPressed()) fingers->DragTo(mouse.Position());
    // If the button was let go and pressed again within one frame, PressAt has just asked for a
    // new landing, which a Lift would cut short.
    if (button.WasReleasedThisFrame() && !button.IsPressed()) fingers->Lift();

    // The key that opened the objectives or the item wheel also closes them.
    const bool togglesBack = (lastPressed == Action::Objectives || lastPressed == Action::Inventory) &&
                             KeyboardControl(*lastPressed).WasPressedThisFrame();
    if (!togglesBack && !KeyboardControl(Action::Back).WasPressedThisFrame()) return;
    for (const Ref<Button>& widget : FindAllOfType<Button>()) {
        // A cancel widget that no finger can reach is passed over, and the search goes on to the
        // next.
        if (widget->Object().Tag() == CANCEL_TAG && fingers->Tap(widget->Object())) return;
    }
}

}  // namespace com::brantov::vorlune
