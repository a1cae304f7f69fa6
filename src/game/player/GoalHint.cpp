/*
 * Shows a localized line for a set time. Update counts the time down, and when it runs out either
 * follows with the line for a completed mission, once, or hides the label.
 */
#include "game/player/GoalHint.h"

#include "engine/ui/Label.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/LocaMgr.h"

namespace com::brantov::vorlune {

namespace {

constexpr float GOAL_HINT_TIME = 3;
constexpr float LEVEL_DONE_HINT_TIME = 5;

}  // namespace

void GoalHint::DescribeIn(Schema<Player>& schema, GoalHint Player::* self) {
    schema.Field("txtGoalHint", self, &GoalHint::txtGoalHint).Required();
}

void GoalHint::ShowGoalComplete(std::string_view name) {
    // A goal named "Exit" is looked up as "Goal.Exit".
    Show(fmt::format("Goal.{}", name), GOAL_HINT_TIME);
}

void GoalHint::Hide() {
    txtGoalHint->Object().SetActive(false);
}

void GoalHint::Update() {
    // Past this point the time is still running, so the end of a hint is handled in the one frame
    // that crosses 0.
    if (goalHintTime <= 0) return;
    goalHintTime -= Time::Delta();
    if (goalHintTime > 0) return;

    const Ref<Mission> mission = Mission::Active();
    if (mission && mission->IsCompleted() && !missionCompleteShown) {
        missionCompleteShown = true;
        Show("GameOver.LevelDone", LEVEL_DONE_HINT_TIME);
    } else {
        Hide();
    }
}

void GoalHint::Show(std::string_view key, float seconds) {
    txtGoalHint->SetText(LocaMgr::GetLocaText(key));
    txtGoalHint->Object().SetActive(true);
    goalHintTime = seconds;
}

}  // namespace com::brantov::vorlune
