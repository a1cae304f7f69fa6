/*
 * Opens popups from a template, wires their buttons and closes them again. The overloads with
 * actions first build the popup through the plain one, which records it in the shared Popups
 * state, and then wire the buttons found below that object. Closing works on the same record, so
 * it reaches only the popup opened last.
 */
#include "benchkit/PopupSystemManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace PopUpSystem {

using namespace engine;

namespace {

using Action = PopupSystemManager::Action;

struct Popups {
    std::vector<Action> firstButtonFunction;
    std::vector<Action> secondButtonFunction;
    Ref<SceneObject> myObject;
};

/// Without an action the button is hidden.
void Wire(Button& button, std::vector<Action> actions, const Action* own) {
    button.Object().SetActive(own != nullptr);
    if (!own) return;
    // An empty function still shows the button; it just adds nothing to the shared actions.
    if (*own) actions.push_back(*own);
    for (Action& action : actions) button.onClick.Subscribe(&button, std::move(action));
}

void WireButtons(const Action* first, const Action* second) {
    const Popups& popups = Global<Popups>();
    const auto buttons = popups.myObject->GetComponentsInChildren<Button>(Inactive::Include);
    // This is a copy, so ClosePopUp doesn't pile up in the shared list. It stands ahead of the
    // popup's own action, which Wire appends last.
    std::vector<Action> closing = popups.secondButtonFunction;
    closing.emplace_back(PopupSystemManager::ClosePopUp);
    // Buttons are taken in pairs, first then second. Of five buttons, 0 with 1 and 2 with 3 are
    // wired, and the last stays as the template has it.
    for (std::size_t row = 0; row + 1 < buttons.size(); row += 2) {
        Wire(*buttons[row], popups.firstButtonFunction, first);
        Wire(*buttons[row + 1], closing, second);
        // Selects a visible button: the second one when the first is hidden for lack of an action.
        buttons[first ? row : row + 1]->Select();
    }
}

}  // namespace

std::vector<Action>& PopupSystemManager::FirstButtonFunction() {
    return Global<Popups>().firstButtonFunction;
}

std::vector<Action>& PopupSystemManager::SecondButtonFunction() {
    return Global<Popups>().secondButtonFunction;
}

void PopupSystemManager::OpenPopUp(std::string_view text, MessageType /*myType*/, bool pause) {
    const Ref<SceneObject> canvas = FindObject("Canvas");
    // Checked before anything is instantiated or time is stopped, so a failure leaves no half-made
    // popup behind.
    if (!canvas) throw std::logic_error("A popup needs an object named 'Canvas'");
    SceneObject& popup = Prefab("resources/PopupSystemPrefab").Instantiate(canvas->GetTransform());
    Global<Popups>().myObject = popup;
    if (const Ref<Label> message = popup.GetComponentInChildren<Label>()) message->SetText(text);
    if (pause) Time::SetScale(0);
}

void PopupSystemManager::OpenPopUp(std::string_view text, MessageType myType, bool pause, const Action& function) {
    OpenPopUp(text, myType, pause);
    // Any other type leaves the popup open with its buttons as the template has them.
    if (myType == MessageType::OK) WireButtons(&function, nullptr);
    if (myType == MessageType::CANCEL) WireButtons(nullptr, &function);
}

void PopupSystemManager::OpenPopUp(std::string_view text, MessageType myType, bool pause, const Action& first,
                                   const Action& second) {
    OpenPopUp(text, myType, pause);
    if (myType == MessageType::OK_CANCEL || myType == MessageType::YESNO) WireButtons(&first, &second);
}

void PopupSystemManager::ClosePopUp() {
    // Time returns to 1, not to the scale it had before the popup, and does so even if the popup
    // is already gone.
    Time::SetScale(1);
    if (const Ref<SceneObject> popup = Global<Popups>().myObject) popup->Destroy();
}

}  // namespace PopUpSystem
