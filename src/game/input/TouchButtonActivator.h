/*
 * Holds the touch buttons for four kinds of action and lets a caller show or hide one by its kind.
 * Interact and pick-up each have a second button for the swiping look style, while the two item
 * actions have a single one.
 */
#pragma once

#include <array>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

namespace virtualTouchGamepad {
class VirtualButton;
}

/// Shows and hides the touch buttons that only make sense at times.
class TouchButtonActivator final : public Component {
public:
    // The values 0 to 3 index `buttons`, so a fifth type needs a larger array.
    enum class ButtonType { Interact, Pickup, PrimaryAction, SecondaryAction };

    static void Describe(Schema<TouchButtonActivator>& schema);

    void ShowButton(ButtonType buttonType, bool enable);

private:
    using ButtonRef = Ref<virtualTouchGamepad::VirtualButton>;

    void OnCreate() override;
    void OnStart() override;
    void ChangeInteractButton(bool swiping);
    void ChangePickUpButton(bool swiping);
    void ChangeButton(ButtonType type, const ButtonRef& chosen, const ButtonRef& other);

    ButtonRef interactButton;
    ButtonRef interactButton_swiping;
    ButtonRef pickupButton;
    ButtonRef pickupButton_swiping;
    ButtonRef primaryActionButton;
    ButtonRef secondaryActionButton;
    std::array<ButtonRef, 4> buttons;  // by ButtonType
};

}  // namespace com::brantov::vorlune
