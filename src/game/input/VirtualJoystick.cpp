/*
 * Turns a finger's drag into an axis value and moves the knob to match. OnPointerDown puts the
 * base under the finger, OnDrag measures the offset from it and clamps it to the radius, and
 * OnPointerUp returns axis and knob to zero. A stick that can sprint also holds its sprint button
 * down while the knob is in the outer band.
 */
#include "game/input/VirtualJoystick.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace com::brantov::vorlune::virtualTouchGamepad {

REGISTER_COMPONENT(VirtualJoystick);

void VirtualJoystick::Describe(Schema<VirtualJoystick>& schema) {
    schema.Extends<VirtualButton>();
    schema.Field("knobSizes", &VirtualJoystick::knobSizes);
    schema.Field("joystick", &VirtualJoystick::joystick).Required();
    schema.Field("joystickRadius", &VirtualJoystick::joystickRadius);
    schema.Field("onDrag", &VirtualJoystick::onDrag);
    schema.Field("Sensitivity", &VirtualJoystick::Sensitivity);
    schema.Field("DeadZoneRadius", &VirtualJoystick::DeadZoneRadius);
    schema.Field("shouldSprint", &VirtualJoystick::shouldSprint);
    schema.Field("sprintButton", &VirtualJoystick::sprintButton);
    schema.Field("sprintColor", &VirtualJoystick::sprintColor);
    schema.Field("bigCircle", &VirtualJoystick::bigCircle);
}

void VirtualJoystick::OnValidate() {
    // OnCreate takes the first child without a test.
    if (joystick->GetTransform().Children().empty()) Refuse("The stick's base needs its knob as a child");
    if (shouldSprint && !sprintButton) Refuse("A stick that sprints needs a sprintButton");
}

void VirtualJoystick::OnCreate() {
    VirtualButton::OnCreate();
    CheckKnobSizes(knobSizes);

    SceneObject& knob = joystick->GetTransform().Children().front()->Object();
    joystickTransform = UiRect::Of(*joystick);
    joystickKnobTransform = UiRect::Of(knob);
    // The knob becomes the image that the base class tints and hides.
    imageComponent = knob.GetComponent<Image>();
    if (joystickRadius == 0) joystickRadius = FittingRadius();
    // Half of the final radius, so the radius must be settled first.
    if (DeadZoneRadius == -1) DeadZoneRadius = joystickRadius / 2;
    if (bigCircle) bigCircleStandartColor = bigCircle->GetColor();
}

float VirtualJoystick::FittingRadius() const {
    const float baseWidth = joystickTransform->Size().x * joystick->GetTransform().LocalScale().x;
    // At full deflection the knob's edge meets the base's edge: a base 300 wide at scale 1 with a
    // knob of 100 gives 100.
    return (baseWidth - joystickKnobTransform->Size().x) / 2;
}

void VirtualJoystick::SetSize(int index) {
    if (!HasSize(index)) return;
    joystickTransform->SetSize(Size[index]);
    joystickKnobTransform->SetSize(knobSizes.at(index));
    // From here on the sizes decide, and a radius or dead zone set in the scene is replaced.
    joystickRadius = FittingRadius();
    DeadZoneRadius = joystickRadius / 2;
}

void VirtualJoystick::Show() {
    VirtualButton::Show();
    if (backgroundComponent) backgroundComponent->SetAlpha(0.5f);
}

void VirtualJoystick::OnPointerDown(const PointerEvent& event) {
    VirtualButton::OnPointerDown(event);
    inRectangle = true;
    joystickTransform->SetScreenPosition(event.position);
}

void VirtualJoystick::OnDrag(const PointerEvent& event) {
    // The base class's OnDrag is not called, so sliding off the rectangle does not release the
    // stick.
    if (!inRectangle) return;
    const Vec2 finger = joystickTransform->ScreenToLocal(event.position);
    const float distance = glm::length(finger);
    const float deflection = std::min(distance, joystickRadius);
    const Vec2 knob = Normalized(finger) * deflection;

    // With a radius of 100, a sprinting stick has its full walk at 80: a finger 90 away gives 90 /
    // 80 = 1.125 and sprints. The radius must be larger than SPRINT_RIM.
    const float fullWalk = shouldSprint ? joystickRadius - SPRINT_RIM : joystickRadius;
    normalizedMagnitude = deflection / fullWalk;
    SetSprinting(deflection >= fullWalk);
    joystickKnobTransform->SetOffset(knob);
    // With radius 100, dead zone 50 and sensitivity 1, a finger 50 away gives 0.25 and one 51 away
    // gives 0.51.
    stickAxis = knob / joystickRadius * Sensitivity * (distance <= DeadZoneRadius ? 0.5f : 1.0f);
    InvokeAll(onDrag);
}

void VirtualJoystick::OnPointerUp(const PointerEvent& event) {
    VirtualButton::OnPointerUp(event);
    inRectangle = false;
    stickAxis = Vec2(0);
    joystickKnobTransform->SetOffset(Vec2(0));
    SetSprinting(false);
}

void VirtualJoystick::SetSprinting(bool isSprinting) {
    if (!shouldSprint) return;
    sprintButton->SetPressed(isSprinting);
    if (bigCircle && !hidden) bigCircle->SetColor(isSprinting ? sprintColor : bigCircleStandartColor);
}

}  // namespace com::brantov::vorlune::virtualTouchGamepad
