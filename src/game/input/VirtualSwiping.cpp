/*
 * Turns a swipe into an axis value for looking around. OnPointerDown moves the area's origin to
 * the finger, OnDrag converts the finger's offset from that origin, and OnPointerUp sets the value
 * to zero. None of them calls the base class's handler, so no latch is set and no press event
 * follows.
 */
#include "game/input/VirtualSwiping.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace com::brantov::vorlune::virtualTouchGamepad {

REGISTER_COMPONENT(VirtualSwiping);

void VirtualSwiping::Describe(Schema<VirtualSwiping>& schema) {
    schema.Extends<VirtualButton>();
    schema.Field("knobImage", &VirtualSwiping::knobImage).Required();
    schema.Field("knobSizes", &VirtualSwiping::knobSizes);
    schema.Field("sensitivity", &VirtualSwiping::sensitivity);
    schema.Field("DeadZoneRadius", &VirtualSwiping::DeadZoneRadius);
    schema.Field("radius", &VirtualSwiping::radius);
    schema.Field("knobTransform", &VirtualSwiping::knobTransform).Required();
    schema.Field("AreaTransform", &VirtualSwiping::AreaTransform).Required();
}

void VirtualSwiping::OnCreate() {
    VirtualButton::OnCreate();
    CheckKnobSizes(knobSizes);
}

void VirtualSwiping::SetSize(int index) {
    if (!HasSize(index)) return;
    buttonTransform->SetSize(Size[index]);
    knobTransform->SetSize(knobSizes.at(index));
}

void VirtualSwiping::Hide() {
    knobImage->SetAlpha(0);
}

void VirtualSwiping::Show() {
    knobImage->SetColor({1, 1, 1, 1});
}

void VirtualSwiping::OnPointerDown(const PointerEvent& event) {
    AreaTransform->SetScreenPosition(event.position);
}

void VirtualSwiping::OnDrag(const PointerEvent& event) {
    Vec2 finger = AreaTransform->ScreenToLocal(event.position);
    const float sqrDistance = glm::dot(finger, finger);
    // Squared distances order the same way as distances, which saves a square root.
    if (sqrDistance < lastSqrDistance) {
        Log::Info("Goes in another Direction");
        AreaTransform->SetScreenPosition(event.position);
        finger = AreaTransform->ScreenToLocal(event.position);
    }
    lastSqrDistance = sqrDistance;

    knobTransform->SetScreenPosition(event.position);
    const float strength = sqrDistance < DeadZoneRadius * DeadZoneRadius ? 0.5f : 1.0f;
    // Dividing by at least `radius` caps the value and avoids dividing by zero at the origin. With
    // the defaults, a finger 150 away gives 150 / 300 * 5 = 2.5, and one 600 away gives 5.
    swipeAxis = finger / std::max(glm::length(finger), radius) * sensitivity * strength;
}

void VirtualSwiping::OnPointerUp(const PointerEvent&) {
    swipeAxis = Vec2(0);
}

}  // namespace com::brantov::vorlune::virtualTouchGamepad
