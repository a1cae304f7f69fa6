/*
 * Shows and hides the on-screen action buttons, of which Interact and Pickup exist once per look
 * style. The buttons array holds the variant in use for each type, so ShowButton need not know the
 * style. When the style changes, ChangeButton swaps the variant and carries its offered state
 * over.
 */
#include "game/input/TouchButtonActivator.h"

#include "game/input/VirtualButton.h"
#include "game/shell/GameConfig.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(TouchButtonActivator);

void TouchButtonActivator::Describe(Schema<TouchButtonActivator>& schema) {
    schema.Field("interactButton", &TouchButtonActivator::interactButton).Required();
    schema.Field("interactButton_swiping", &TouchButtonActivator::interactButton_swiping).Required();
    schema.Field("pickupButton", &TouchButtonActivator::pickupButton).Required();
    schema.Field("pickupButton_swiping", &TouchButtonActivator::pickupButton_swiping).Required();
    schema.Field("primaryActionButton", &TouchButtonActivator::primaryActionButton);
    schema.Field("secondaryActionButton", &TouchButtonActivator::secondaryActionButton);
}

void TouchButtonActivator::ShowButton(ButtonType buttonType, bool enable) {
    // The primary and secondary buttons are optional; an empty entry is skipped.
    if (const ButtonRef& button = buttons[static_cast<std::size_t>(buttonType)]) button->SetIsOffered(enable);
}

void TouchButtonActivator::OnCreate() {
    Event<bool>& styleChanged = GameConfig::Instance()->ControlStyle_Right_Changed;
    styleChanged.Subscribe(this, &TouchButtonActivator::ChangeInteractButton);
    styleChanged.Subscribe(this, &TouchButtonActivator::ChangePickUpButton);
    // Indexed by ButtonType, so the order must match that enum. The plain variants are registered
    // until OnStart applies the style from the settings.
    buttons = {interactButton, pickupButton, primaryActionButton, secondaryActionButton};
}

void TouchButtonActivator::OnStart() {
    const bool swiping = GameConfig::Instance()->ControlStyleSwiping_Right();
    ChangeInteractButton(swiping);
    ChangePickUpButton(swiping);
}

void TouchButtonActivator::ChangeInteractButton(bool swiping) {
    ChangeButton(ButtonType::Interact, swiping ? interactButton_swiping : interactButton,
                 swiping ? interactButton : interactButton_swiping);
}

void TouchButtonActivator::ChangePickUpButton(bool swiping) {
    ChangeButton(ButtonType::Pickup, swiping ? pickupButton_swiping : pickupButton,
                 swiping ? pickupButton : pickupButton_swiping);
}

void TouchButtonActivator::ChangeButton(ButtonType type, const ButtonRef& chosen, const ButtonRef& other) {
    ButtonRef& registered = buttons[static_cast<std::size_t>(type)];
    // The state is read before the other variant is switched off, since that is usually the
    // registered one: an offered interactButton hands true to interactButton_swiping and then goes
    // false. If the chosen variant is already registered, it just keeps its state.
    chosen->SetIsOffered(registered->IsOffered());
    other->SetIsOffered(false);
    registered = chosen;
}

}  // namespace com::brantov::vorlune
