/*
 * Runs the report as a sequence of sections. OnUpdate calls AddNextRow every half second, or
 * repeatedly until Done when the player presses on, and each call shows a title or adds a row,
 * with the section changing when its rows run out. The score is built on the way: goal rows set
 * totalScore and failure rows then lower it, so the goal sections have to come before the results.
 * Once the state is Done, going back stores the score of a completed mission and leaves through
 * LeaveMission.
 */
#include "game/ui/hud/FinalReport.h"

#include <limits>

#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "game/input/GameInput.h"
#include "game/mission/Failures.h"
#include "game/mission/Mission.h"
#include "game/mission/Statistics.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/ui/hud/GameOver.h"
#include "game/ui/hud/ReportEntry.h"

namespace com::brantov::vorlune {

namespace {

/// A joke on the side, which is neither listed nor counted.
constexpr std::string_view COFFEE_GOAL = "HotCoffee";
constexpr float FAILURE_PENALTY = 0.05f;
// The results begin with one row for each failure type; the two statistics rows take the indices
// after these.
constexpr int FAILURE_ROWS = static_cast<int>(Failures::Types.size());
constexpr int FIRST = 0;
constexpr int LAST = std::numeric_limits<int>::max();

}  // namespace

REGISTER_COMPONENT(FinalReport);

void FinalReport::Describe(Schema<FinalReport>& schema) {
    schema.Field("btnContinue", &FinalReport::btnContinue).Required();
    schema.Field("btnBack", &FinalReport::btnBack).Required();
    schema.Field("progress", &FinalReport::progress).Required();
    schema.Field("progressAmount", &FinalReport::progressAmount).Required();
    schema.Field("entryTemplate", &FinalReport::entryTemplate).Required();
    schema.Field("iconDone", &FinalReport::iconDone);
    schema.Field("iconFail", &FinalReport::iconFail);
    schema.Field("titleRequired", &FinalReport::titleRequired).Required();
    schema.Field("titleOptional", &FinalReport::titleOptional).Required();
    schema.Field("titleResults", &FinalReport::titleResults).Required();
    schema.Field("resultsParent", &FinalReport::resultsParent).Required();
    schema.Field("bestScore", &FinalReport::bestScore);
    schema.Method("OnClickContinueButton", &FinalReport::OnClickContinueButton);
    schema.Method("OnClickBackButton", &FinalReport::OnClickBackButton);
}

void FinalReport::OnCreate() {
    // ShowTitle takes an inactive title as one that is still to come, so the titles have to start
    // hidden. The null check matters for bestScore, which is not a required field.
    for (const Ref<SceneObject>& object : {titleRequired, titleOptional, titleResults, bestScore}) {
        if (object) object->SetActive(false);
    }
    ShowScore();
}

void FinalReport::OnEnable() {
    EnterSection(State::RequiredGoals);
    nextEntryCountdown = 0;
    finishedGoals = 0;
    btnContinueDown = GameInput::OkHold();
    GameInput::SetCursorVisibility(true);

    mission = Mission::Active();
    const GoalList& optional = mission->OptionalGoals();
    // COFFEE_GOAL gets no row, so it must not count either, or the full score would be out of
    // reach: 3 required and 2 optional goals, with it among the optional ones, make 4.
    totalGoals = mission->RequiredGoals().Count() + optional.Count() - (optional.Contains(COFFEE_GOAL) ? 1 : 0);
}

void FinalReport::OnUpdate() {
    if (isExiting) return;

    const bool hasInput = GameInput::IsValid();
    // The click flags are read and cleared together, so a click on the back button before the
    // report is done is dropped instead of taking effect later.
    const bool wantsOn = std::exchange(clickedContinue, false) || (hasInput && GameInput::Ok() && !btnContinueDown);
    const bool wantsBack = std::exchange(clickedBack, false) || (hasInput && GameInput::Back());
    // This has to come after wantsOn is worked out: if OK was held when the panel opened, the
    // first Ok() is swallowed and only clears the flag, and the next one counts.
    if (GameInput::Ok()) btnContinueDown = false;

    if (currState == State::Done && wantsBack) BackToMainMenu();
    while (wantsOn && currState != State::Done) AddNextRow();

    // A frame that adds a row doesn't redraw the score; the display catches up in the next frame
    // that counts down. In Done, AddNextRow does nothing.
    if (nextEntryCountdown <= 0) {
        nextEntryCountdown = PAUSE_BETWEEN_ENTRES;
        AddNextRow();
    } else {
        nextEntryCountdown -= Time::Delta();
        ShowScore();
    }
}

void FinalReport::AddNextRow() {
    switch (currState) {
        case State::RequiredGoals:
            // The title takes a step of its own: as long as ShowTitle returns true, the && keeps
            // AddGoalRow from running in the same call.
            if (!ShowTitle(*titleRequired, FIRST) && !AddGoalRow(mission->RequiredGoals())) {
                EnterSection(State::OptionalGoals);
            }
            break;
        case State::OptionalGoals:
            if (!ShowTitle(*titleOptional, LAST) && !AddGoalRow(mission->OptionalGoals())) EnterSection(State::Results);
            break;
        case State::Results:
            if (!ShowTitle(*titleResults, LAST) && !AddResultRow()) EnterSection(State::Done);
            break;
        case State::Done: break;
    }
}

bool FinalReport::ShowTitle(SceneObject& title, int siblingIndex) {
    if (title.IsActiveSelf()) return false;
    title.GetTransform().SetSiblingIndex(siblingIndex);
    title.SetActive(true);
    return true;
}

bool FinalReport::AddGoalRow(const GoalList& goals) {
    // The skipped goal uses up its index without a row. If it was the last one, the check below
    // ends the section.
    if (index < goals.Count() && goals.OrderedKeys()[index] == COFFEE_GOAL) ++index;
    if (index >= goals.Count()) return false;

    const std::string& key = goals.OrderedKeys()[index++];
    const std::string text = goals[key] == GoalState::Unknown ? "???" : LocaMgr::GetLocaText("Goal.{0}", key);
    NewRow(*entryTemplate->GetTransform().Parent()).Set(text, goals.IsComplete(key) ? iconDone : iconFail);
    if (goals.IsComplete(key)) {
        ++finishedGoals;
        // Worked out afresh from the count and rounded to whole per cent, so rounding doesn't add
        // up over the rows: 2 of 3 goals give 67, hence 0.67.
        const int percent = RoundToInt(100 * static_cast<float>(finishedGoals) / static_cast<float>(totalGoals));
        totalScore = static_cast<float>(percent) / 100;
    }
    // This is false already with the last goal, so the section changes in the same step that adds
    // its last row.
    return index < goals.Count();
}

bool FinalReport::AddResultRow() {
    ReportEntry& row = NewRow(*resultsParent);
    // A row has been cloned by now whatever the index, so the section has to end with the false
    // below; a further call would repeat the last statistic.
    const int rowIndex = index++;
    if (rowIndex < FAILURE_ROWS) {
        const Failures::Type type = Failures::Types[rowIndex];
        const int count = (*Failures::Instance())[type];
        row.Set(LocaMgr::GetLocaText(Failures::GetLocaKey(type)), std::to_string(count));
        // The floor holds for each type in turn: 0.67 with 2 failures drops to 0.57, while 0.05
        // with 3 stops at 0.
        totalScore = std::max(totalScore - FAILURE_PENALTY * static_cast<float>(count), 0.0f);
        return true;
    }

    const Statistics& statistics = *Statistics::Instance();
    if (rowIndex == FAILURE_ROWS) {
        row.Set(LocaMgr::GetLocaText("Stats.UsedAir"), std::to_string(statistics.UsedAir));
        return true;
    }
    row.Set(LocaMgr::GetLocaText("Stats.HitRatio"), fmt::format("{}%", statistics.HitRatio()));
    return false;
}

ReportEntry& FinalReport::NewRow(Transform& parent) const {
    SceneObject& row = entryTemplate->Object().Clone(parent);
    row.SetActive(true);
    return *row.GetComponent<ReportEntry>();
}

void FinalReport::EnterSection(State section) {
    currState = section;
    index = 0;
    // The buttons take turns, in step with OnUpdate, which obeys the back button only in Done.
    btnContinue->SetActive(section != State::Done);
    btnBack->SetActive(section == State::Done);
}

void FinalReport::ShowScore() const {
    progress->SetLocalScale({totalScore, 1, 1});
    progressAmount->SetText(fmt::format("{} %", RoundToInt(totalScore * 100)));
}

void FinalReport::BackToMainMenu() {
    // Ends the work of OnUpdate, so another press can't store the score or load a scene a second
    // time.
    isExiting = true;
    if (mission->IsCompleted()) {
        GameProgress::SetScore(Mission::Index(), totalScore);
        mission->OnCompleted(totalScore);
    }
    LeaveMission();
}

}  // namespace com::brantov::vorlune
