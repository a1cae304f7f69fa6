/*
 * Gathers a frame's description of the target in plain fields, then carries it over to the HUD
 * objects in one go. Reset clears the description, the setters fill it in, and UpdateHUD has to
 * come last: apart from the label texts, which are written at once, nothing reaches the screen
 * before it.
 */
#include "game/player/InteractionProgressHandler.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/input/TouchButtonActivator.h"
#include "game/shell/LocaMgr.h"

namespace com::brantov::vorlune {

namespace {

/// True if that changed anything.
bool Show(SceneObject& object, bool visible) {
    // The result lets UpdateHUD tell the touch buttons about a change only when there is one.
    if (object.IsActiveSelf() == visible) return false;
    object.SetActive(visible);
    return true;
}

}  // namespace

InteractionProgressHandler::InteractionProgressHandler(const InteractionDisplay& display)
    : display(display),
      name{display.txtName},
      action{display.txtAction},
      reason{display.txtNotPossible},
      tooltip{display.txtTooltip},
      txtDefaultColor(display.txtAction->GetColor()) {
    // The flags all start out false, so this first pass hides whatever the scene left showing.
    UpdateHUD();
}

void InteractionProgressHandler::Reset() {
    hasTarget = canInteract = canPickup = false;
    name.isVisible = action.isVisible = reason.isVisible = tooltip.isVisible = false;
    progress = 0;
}

void InteractionProgressHandler::SetAction(std::string_view key) {
    action.Set(key.empty() ? std::string_view() : LocaMgr::GetLocaText(key));
}

void InteractionProgressHandler::UpdateHUD() {
    using ButtonType = TouchButtonActivator::ButtonType;
    Show(*display.crossHairActive, hasTarget);
    Show(*display.crossHairInactive, !hasTarget);
    if (Show(*display.interactHint, canInteract))
        display.touchAvailability->ShowButton(ButtonType::Interact, canInteract);
    if (Show(*display.pickupHint, canPickup)) display.touchAvailability->ShowButton(ButtonType::Pickup, canPickup);
    display.interactProgress->SetFill(progress);

    for (const Line* line : {&name, &action, &reason, &tooltip}) line->UpdateHUD();
    Show(*display.noAction, reason.isVisible);
    // While a reason is shown, the action borrows its colour; afterwards it gets back the one read
    // at construction.
    action.label->SetColor(reason.isVisible ? reason.label->GetColor() : txtDefaultColor);
}

void InteractionProgressHandler::Line::Set(std::string_view text) {
    isVisible = !text.empty();
    // A hidden line keeps its old text, so showing the same words again costs no SetText.
    if (isVisible && text != label->Text()) label->SetText(text);
}

void InteractionProgressHandler::Line::UpdateHUD() const {
    Show(label->Object(), isVisible);
}

}  // namespace com::brantov::vorlune
