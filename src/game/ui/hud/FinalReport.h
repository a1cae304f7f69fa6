#pragma once

#include "game/Prelude.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine

namespace com::brantov::vorlune {

class GoalList;
class Mission;
class ReportEntry;

/// The panel that ends a mission. It lists goals, failures and statistics a row at a time, adding up the score as it
/// goes, and stores that score when the player leaves a completed mission.
///
/// The score is the share of goals reached, in whole per cent, less five points for each failure.
class FinalReport final : public Component {
public:
    /// The section that is being filled.
    enum class State { RequiredGoals, OptionalGoals, Results, Done };

    static constexpr float PAUSE_BETWEEN_ENTRES = 0.5f;

    static void Describe(Schema<FinalReport>& schema);

    /// Shows the rest at once.
    void OnClickContinueButton() { clickedContinue = true; }
    void OnClickBackButton() { clickedBack = true; }

    State CurrentState() const { return currState; }
    /// Of the rows so far, 0..1.
    float TotalScore() const { return totalScore; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void AddNextRow();
    /// These return whether their section goes on.
    static bool ShowTitle(SceneObject& title, int siblingIndex);
    bool AddGoalRow(const GoalList& goals);
    bool AddResultRow();
    ReportEntry& NewRow(Transform& parent) const;
    void EnterSection(State section);
    void ShowScore() const;
    void BackToMainMenu();

    Ref<SceneObject> btnContinue;
    Ref<SceneObject> btnBack;
    Ref<Transform> progress;  // the score bar, which is scaled along its width
    Ref<Label> progressAmount;
    Ref<ReportEntry> entryTemplate;  // goal rows go beside it
    Asset<Texture> iconDone;
    Asset<Texture> iconFail;
    Ref<SceneObject> titleRequired;
    Ref<SceneObject> titleOptional;
    Ref<SceneObject> titleResults;
    Ref<Transform> resultsParent;
    Ref<SceneObject> bestScore;

    Ref<Mission> mission;
    State currState = State::RequiredGoals;
    int index = 0;  // of the section's next row
    float nextEntryCountdown = 0;
    float totalScore = 0;
    int finishedGoals = 0;
    int totalGoals = 0;
    bool isExiting = false;
    bool btnContinueDown = false;  // the press that used the exit is still held, and must not skip
    bool clickedContinue = false;
    bool clickedBack = false;
};

}  // namespace com::brantov::vorlune
