/*
 * Turns finger events into a button state that holds for a whole frame. The pointer handlers set
 * latches, and OnEarlyUpdate empties them, keeps the former state for the edge queries, tints the
 * icon and calls the bound methods. Both images are optional: Hide and Show change their alpha and
 * leave input alone, while SetIsOffered switches them off and so can take the button away from the
 * fingers.
 */
#include "game/input/VirtualButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace com::brantov::vorlune::virtualTouchGamepad {

REGISTER_COMPONENT(VirtualButton);
REGISTER_COMPONENT(VirtualButtonHoverable);

void VirtualButton::Describe(Schema<VirtualButton>& schema) {
    schema.Field("imageComponent", &VirtualButton::imageComponent);
    schema.Field("backgroundComponent", &VirtualButton::backgroundComponent);
    schema.Field("standardColor", &VirtualButton::standardColor);
    schema.Field("pressedColor", &VirtualButton::pressedColor);
    schema.Field("onPress", &VirtualButton::onPress);
    schema.Field("onRelease", &VirtualButton::onRelease);
    schema.Field("Size", &VirtualButton::Size);
    schema.Field("isAlwaysPressable", &VirtualButton::isAlwaysPressable);
}

void VirtualButton::OnCreate() {
    buttonTransform = GetComponent<UiRect>();
}

void VirtualButton::OnPointerDown(const PointerEvent&) {
    didPointerDown = true;
    didPointerUp = false;  // a lift earlier in this frame must not undo the new press
    isIrrelevant = false;
}

void VirtualButton::OnPointerUp(const PointerEvent&) {
    didPointerUp = true;
}

void VirtualButton::OnDrag(const PointerEvent& event) {
    if (buttonTransform && !buttonTransform->ContainsScreenPoint(event.position)) didPointerUp = true;
}

void VirtualButton::OnEarlyUpdate() {
    if (isIrrelevant) return;
    // Saved before the latches are read, so a touch reads false then true in its first frame, and
    // true for both in the next.
    wasPressed = isPressed;
    // The press is handled before the release, so a tap within one frame calls onPress, then
    // onRelease, and ends released.
    if (std::exchange(didPointerDown, false)) {
        isPressed = true;
        Tint(pressedColor);
        InvokeAll(onPress);
    }
    if (std::exchange(didPointerUp, false)) {
        isPressed = false;
        Tint(standardColor);
        InvokeAll(onRelease);
    }
}

void VirtualButton::OnDisable() {
    // Without updates, an edge or a press would last for as long as the button is off.
    isPressed = wasPressed = didPointerDown = false;
    Tint(standardColor);
}

void VirtualButton::Tint(Color color) {
    // The colours carry an alpha of their own, which would bring a hidden icon back into sight.
    if (imageComponent && !hidden) imageComponent->SetColor(color);
}

void VirtualButton::SetIcon(Asset<Texture> sprite) {
    imageComponent->SetPicture(std::move(sprite));
}

void VirtualButton::SetSize(int index) {
    if (!buttonTransform) {
        Log::Error("There was no Transform linked to {} Virtual Button", *this);
    } else if (HasSize(index)) {
        buttonTransform->SetSize(Size[index]);
    }
}

bool VirtualButton::HasSize(int index) const {
    if (index >= 0 && index < std::ssize(Size)) return true;
    Log::Error("Could not find Size with index '{}' of VirtualButton '{}'", index, *this);
    return false;
}

void VirtualButton::CheckKnobSizes(const std::vector<Vec2>& knobSizes) const {
    // This only reports. With three entries in Size and two in knobSizes, index 2 passes HasSize
    // and then makes knobSizes.at(2) throw.
    if (knobSizes.size() == Size.size()) return;
    Log::Error("Length of KnobSize Array ({}) not equal general Size Array Length ({}).", knobSizes.size(),
               Size.size());
}

void VirtualButton::Hide() {
    hidden = true;
    if (imageComponent) imageComponent->SetAlpha(0);
    if (backgroundComponent) backgroundComponent->SetAlpha(0);
}

void VirtualButton::Show() {
    // Cleared first, as Tint skips a hidden button.
    hidden = false;
    Tint(standardColor);
    if (backgroundComponent) backgroundComponent->SetAlpha(1);
}

bool VirtualButton::IsOffered() const {
    return !imageComponent || imageComponent->Enabled();
}

void VirtualButton::SetIsOffered(bool value) {
    if (!imageComponent) return;
    imageComponent->SetEnabled(value);
    if (backgroundComponent) backgroundComponent->SetEnabled(value);
}

void VirtualButtonHoverable::Describe(Schema<VirtualButtonHoverable>& schema) {
    schema.Extends<VirtualButton>();
    schema.Field("buttonPrompt", &VirtualButtonHoverable::buttonPrompt);
}

void VirtualButtonHoverable::OnCreate() {
    VirtualButton::OnCreate();
    // Replaces whatever image the scene gave the base class, so tinting, hiding and offering all
    // act on the prompt.
    imageComponent = buttonPrompt;
}

}  // namespace com::brantov::vorlune::virtualTouchGamepad
