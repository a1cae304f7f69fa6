/*
 * Fills and runs the goal list. Show adds required and then optional goals through AddRows, which
 * takes its rows from NextRow; these are cloned once and used again at later openings. Hide
 * switches the rows off and sets shownRows back to 0, so a panel that is open has to be hidden
 * before it is shown again. A click on a row reaches OnGoalClicked with the row's index, and
 * OnUpdate closes the panel on a back press.
 */
#include "game/ui/hud/Objectives.h"

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/input/GameInput.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/Tools.h"

namespace com::brantov::vorlune {

namespace {

constexpr int LAST_SIBLING = std::numeric_limits<int>::max();

}  // namespace

REGISTER_COMPONENT(Objectives);

void Objectives::Describe(Schema<Objectives>& schema) {
    schema.Field("panelGoals", &Objectives::panelGoals).Required();
    schema.Field("goalTemplate", &Objectives::goalTemplate).Required();
    schema.Field("titleRequired", &Objectives::titleRequired).Required();
    schema.Field("titleOptional", &Objectives::titleOptional).Required();
    schema.Field("iconDone", &Objectives::iconDone);
    schema.Field("iconFail", &Objectives::iconFail);
    schema.Field("goalDescBG", &Objectives::goalDescBG).Required();
    schema.Field("goalDescription", &Objectives::goalDescription).Required();
    schema.Field("textColorHighlight", &Objectives::textColorHighlight);
    schema.Field("textColorDone", &Objectives::textColorDone);
    schema.Field("textColorFail", &Objectives::textColorFail);
    schema.Field("soundSelection", &Objectives::soundSelection);
    schema.Field("missionCompleteHint", &Objectives::missionCompleteHint).Required();
    schema.Method("OnClickBackButton", &Objectives::OnClickBackButton);
}

void Objectives::Show(const Mission& mission) {
    // The order of these calls makes the layout. Each title or row placed last goes behind those
    // before it, so two required goals and one optional give: title, goal, goal, title, goal. Rows
    // kept from earlier need this anew each time.
    titleRequired->SetSiblingIndex(0);
    AddRows(mission.RequiredGoals());
    titleOptional->SetSiblingIndex(LAST_SIBLING);
    titleOptional->Object().SetActive(mission.OptionalGoals().Count() > 0);
    AddRows(mission.OptionalGoals());

    // holdsPause makes the pause and its release come in pairs: showing twice pauses once, and
    // Hide releases only a pause that this panel asked for.
    if (!std::exchange(holdsPause, true)) Player::SetPause(true);
    missionCompleteHint->SetActive(mission.IsCompleted());
    Object().SetActive(true);
    OnChangeVisibility.Raise(true);

    if (shownRows > 0) Global<Ui>().SetSelection(rows.front().object);
    // The first update after opening is skipped, so the back press that may have opened the panel
    // doesn't close it at once. A click on the back button in that frame stays flagged for the
    // next.
    ignoreBackButton = true;
    GameInput::SetCursorVisibility(true);
}

void Objectives::Hide() {
    Global<Ui>().SetSelection(nullptr);
    for (const Row& row : rows) row.object->SetActive(false);
    shownRows = 0;

    if (std::exchange(holdsPause, false)) Player::SetPause(false);
    Object().SetActive(false);
    goalDescBG->SetActive(false);
    OnChangeVisibility.Raise(false);
    GameInput::SetCursorVisibility(false);
}

void Objectives::OnGoalClicked(int index) {
    if (index >= 0 && index < shownRows) {
        const Row& row = rows[index];
        // Only rows in the default colour are highlighted, so finished and failed goals keep
        // theirs. The highlight stays until AddRows colours the row again.
        if (row.text->GetColor() == textColorDefault) row.text->SetColor(textColorHighlight);
        goalDescription->SetText(row.description);
    }
    // A goal that is still unknown has an empty description, so its click hides the background.
    goalDescBG->SetActive(!goalDescription->Text().empty());
    if (soundSelection) soundSelection->Play();
}

void Objectives::OnValidate() {
    const Ref<Label> text = goalTemplate->GetComponentInChildren<Label>();
    // NextRow uses these three parts of each clone without checking them, so the template has to
    // have them all.
    if (!text || !goalTemplate->GetComponent<Button>() ||
        !Tools::FindChild<Image>(goalTemplate->GetTransform(), "Checkmark")) {
        Refuse("goalTemplate needs a Button, a Label and an Image named Checkmark");
    }
    textColorDefault = text->GetColor();
}

void Objectives::OnUpdate() {
    if (std::exchange(ignoreBackButton, false)) return;
    if (std::exchange(clickedBack, false) || (GameInput::IsValid() && GameInput::Back())) Hide();
}

void Objectives::AddRows(const GoalList& goals) {
    for (const std::string& key : goals.OrderedKeys()) {
        const GoalState state = goals[key];
        const bool isKnown = state != GoalState::Unknown;
        const bool isDone = state == GoalState::Complete;
        const bool isSettled = isDone || state == GoalState::Failed;

        Row& row = NextRow();
        row.object->SetName(key);
        row.text->SetText(isKnown ? LocaMgr::GetLocaText("Goal.{0}", key) : "???");
        // An open goal keeps the default colour and shows no mark. The failure icon is set for it
        // too, but stays disabled below.
        row.text->SetColor(!isSettled ? textColorDefault : isDone ? textColorDone : textColorFail);
        row.checkmark->SetPicture(isDone ? iconDone : iconFail);
        row.checkmark->SetEnabled(isSettled);
        row.description = isKnown ? LocaMgr::GetLocaText("GoalDesc.{0}", key) : "";
    }
}

Objectives::Row& Objectives::NextRow() {
    const int index = shownRows++;
    // Opening with 3 goals and later with 5 reuses three rows and clones two. Rows are never
    // erased, so an index always means the same row.
    if (index == std::ssize(rows)) {
        SceneObject& object = goalTemplate->Clone(panelGoals);
        // Captures the index and not the row, because `rows` may move its elements as it grows.
        // For the same reason the reference returned below holds only until the next call.
        object.GetComponent<Button>()->onClick.Subscribe(this, [this, index] { OnGoalClicked(index); });
        rows.push_back({object,
                        object.GetComponentInChildren<Label>(),
                        Tools::FindChild<Image>(object.GetTransform(), "Checkmark"),
                        {}});
    }
    Row& row = rows[index];
    row.object->GetTransform().SetSiblingIndex(LAST_SIBLING);
    row.object->SetActive(true);
    return row;
}

}  // namespace com::brantov::vorlune
