/*
 * Switches between a menu's pages and, while a gamepad is in use, keeps a control selected so that
 * there is something to steer from. A derived menu fills the page list and raises isStarted; from
 * then on each update first follows the selection and then looks for the back input.
 */
#include "game/ui/menus/ButtonMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "game/input/GameInput.h"

namespace com::brantov::vorlune {

void ButtonMenu::Describe(Schema<ButtonMenu>& schema) {
    schema.Field("soundSelection", &ButtonMenu::soundSelection);
    schema.Method("OnBack", &ButtonMenu::OnBack);
}

bool ButtonMenu::IsGamepadInUse() {
    return GameInput::GetControlSet().ActivePreset() == ControlSet::Preset::Gamepad;
}

void ButtonMenu::OnCreate() {
    GameInput::OnInputChanged().Subscribe(this, [this](ControlSet::Preset preset) {
        if (preset == ControlSet::Preset::Gamepad && !Global<Ui>().Selection()) ActivatePage(0);
    });
}

void ButtonMenu::ActivatePage(int index) {
    for (int i = 0; i < std::ssize(pages); ++i) pages[i]->SetActive(i == index);
    ignoreBackButton = true;

    if (index >= std::ssize(pages) || !GameInput::IsValid()) return;
    if (const Ref<Selectable> first = pages[index]->GetComponentInChildren<Selectable>()) {
        Global<Ui>().SetSelection(IsGamepadInUse() ? &first->Object() : nullptr);
    }
}

void ButtonMenu::OnUpdate() {
    if (!isStarted) return;
    if (IsGamepadInUse()) FollowSelection();
    // ActivatePage raised the flag, so the first update after a page change skips the back input;
    // standing first, the exchange clears it whether or not back is pressed.
    if (!std::exchange(ignoreBackButton, false) && GameInput::IsValid() && GameInput::Back()) OnBack();
}

void ButtonMenu::FollowSelection() {
    Ui& ui = Global<Ui>();
    if (ui.Selection() == currSelection) return;
    // A gamepad has nothing else to point with.
    if (!ui.Selection()) ui.SetSelection(currSelection);
    currSelection = ui.Selection();
    // The first selection is silent, and an empty one does not use that silence up.
    if (currSelection && !std::exchange(ignoreNextSound, false) && soundSelection) soundSelection->Play();
}

}  // namespace com::brantov::vorlune
