/*
 * Runs a wheel of item slots with at most one selected. HandleSelection turns a direction into a
 * slot and OnUpdate does so for pressed buttons; both go through ChangeCurrentSelection, which
 * redraws and then tells the listeners. ShowHeld redraws without telling them. SetIcon fills a
 * slot and clears the selection.
 */
#include "game/ui/hud/WheelMenu.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "game/player/InteractionHandler.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(WheelMenu);

void WheelMenu::MenuItem::Describe(Schema<MenuItem>& schema) {
    schema.Field("image", &MenuItem::image).Required();
    schema.Field("icon", &MenuItem::icon).Required();
    schema.Field("name", &MenuItem::name).Required();
    schema.Field("descObject", &MenuItem::descObject).Required();
    schema.Field("desc", &MenuItem::desc).Required();
    schema.Field("caption", &MenuItem::caption);
    schema.Field("button", &MenuItem::button);
    schema.Field("angle", &MenuItem::angle);
}

void WheelMenu::MenuItem::SetSelected(bool isSelected) const {
    image->SetActive(isSelected);
    ShowTexts(isSelected);
}

void WheelMenu::MenuItem::ShowTexts(bool visible) const {
    name->Object().SetActive(visible);
    // Visibility is decided from the text at this moment, so a description that changes later
    // needs another call.
    descObject->SetActive(visible && !desc->Text().empty());
}

void WheelMenu::Describe(Schema<WheelMenu>& schema) {
    schema.Field("menuItems", &WheelMenu::menuItems);
    schema.Field("centerImage", &WheelMenu::centerImage);
    schema.Method("ChangeCurrentSelection", &WheelMenu::ChangeCurrentSelection);
}

void WheelMenu::SetIcon(int index, Ref<Item> item) {
    if (IsSlot(index)) Fill(menuItems[index], item);
    // An index that is no slot still clears the selection.
    ChangeCurrentSelection(NO_SELECTION);
}

void WheelMenu::HandleSelection(Vec2 look, float neutralPortion, bool isPercentage) {
    // As a percentage, the radius is a share of the wheel's width: 0.2 of 300 gives 60. A look no
    // longer than the radius selects nothing, which also keeps a zero vector from being given an
    // angle.
    const float neutralRadius = neutralPortion * (isPercentage ? UiRect::Of(Object()).Size().x : 1);
    if (menuItems.empty() || glm::length(look) <= neutralRadius) {
        ChangeCurrentSelection(NO_SELECTION);
        return;
    }
    // With x passed first, 0 degrees points along +y and 90 along +x, so a look of (1, 0) picks
    // the slot nearest 90. On a tie the earlier slot wins.
    const float angle = Atan2(look.x, look.y) * RAD_TO_DEG;
    const auto deviation = [angle](const MenuItem& slot) { return std::abs(DeltaAngle(angle, slot.angle)); };
    ChangeCurrentSelection(static_cast<int>(std::ranges::min_element(menuItems, {}, deviation) - menuItems.begin()));
}

void WheelMenu::ChangeCurrentSelection(int selectionIndex) {
    const int previous = std::exchange(currSelection, selectionIndex);
    if (previous == currSelection) return;
    ShowSelection();

    const auto isChoice = [this](int index) { return index == NO_SELECTION || IsSlot(index); };
    // An index that is neither a slot nor NO_SELECTION is stored and leaves every slot unselected,
    // but raises no event, neither on the way in nor on the way out.
    if (isChoice(previous) && isChoice(currSelection)) OnSelectionChange.Raise();
}

void WheelMenu::ShowHeld(int slot) {
    currSelection = IsSlot(slot) ? slot : NO_SELECTION;
    ShowSelection();
}

void WheelMenu::ShowSelection() const {
    if (centerImage) centerImage->SetActive(currSelection == NO_SELECTION);
    for (int i = 0; IsSlot(i); ++i) menuItems[i].SetSelected(i == currSelection);
}

void WheelMenu::Fill(const MenuItem& slot, Ref<Item> item) {
    // Without an item the slot is emptied: no picture, and blank texts.
    slot.icon->SetPicture(item ? item->Icon() : nullptr);
    slot.icon->Object().SetActive(item && item->Icon());
    slot.name->SetText(item ? item->GetLocalizedName().value_or("") : "");
    slot.desc->SetText(item ? item->GetLocalizedDesc().value_or("") : "");
    if (slot.caption) slot.caption->SetText(slot.name->Text());
}

void WheelMenu::OnValidate() {
    // Not in OnCreate: the wheel may first be switched on when its slots are full already.
    for (const MenuItem& slot : menuItems) {
        Fill(slot, nullptr);
        slot.SetSelected(false);
    }
}

void WheelMenu::OnEnable() {
    // Records where the mouse was when the wheel opened.
    InteractionHandler::OriginWheelMousePosition() = Global<Input>().mouse.Position();
    for (const MenuItem& slot : menuItems) slot.ShowTexts(false);
}

void WheelMenu::OnUpdate() {
    for (int i = 0; IsSlot(i); ++i) {
        if (!menuItems[i].button || !menuItems[i].button->IsPressed()) continue;
        ChangeCurrentSelection(i);
        // Needed even if the slot was selected already: OnEnable hides the texts but keeps the
        // selection, and ChangeCurrentSelection returns early when nothing changes.
        menuItems[i].ShowTexts(true);
    }
}

}  // namespace com::brantov::vorlune
