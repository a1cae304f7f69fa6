/*
 * Boots the whole game with two tiny missions and follows the ways out of them: Retry after a
 * fatal explosion, and leaving through the pause menu and the report. BootInto goes through the
 * main menu into a mission, and the tests wait on the two static conditions between scenes. What
 * is left behind is checked afterwards: the mission's name, the stored score and the time scale.
 */
#include "game/shell/GameProgress.h"
#include "game/shell/SceneLoader.h"
#include "game/support/RigTest.h"
#include "game/ui/menus/MainMenu.h"

namespace com::brantov::vorlune {
namespace {

/// The ways out of a mission, in the booted game.
class MissionEnd : public EngineTest {
protected:
    // Returns nothing because ASSERT_TRUE leaves the function with a plain return. The files have
    // to exist before the boot scene is loaded, as the mission list and its scenes are read from
    // them.
    void BootInto(bool isTraining) {
        Restart();
        AddFile("scenes/listed.yaml", "- {name: Listed, SandboxMission: {}}");
        AddFile("scenes/training.yaml", "- {name: Training, SandboxMission: {}}");
        AddFile("missions.yaml", R"(
            missions: {missionName: A, scenes: [scenes/rig.yaml, scenes/listed.yaml]}
            trainingArea: {missionName: B, scenes: [scenes/rig.yaml, scenes/training.yaml]}
        )");
        Global<Scenes>().Load("scenes/boot.yaml");
        ASSERT_TRUE(RunUntil(IsInMainMenu));
        if (isTraining) {
            SceneLoader::LoadTrainingArea();
        } else {
            SceneLoader::LoadMissionScene(0);
        }
        ASSERT_TRUE(RunUntil(IsPlaying));
    }

    static bool IsInMainMenu() { return FindFirstOfType<MainMenu>() && !SceneLoader::IsLoading(); }
    static bool IsPlaying() { return Mission::Active() && PadFingers::IsPadUsable(); }

    // The four frames let the tap take effect, so that the next widget of a chain is there to be
    // tapped.
    void TapWidget(std::string_view name) {
        PadFingers fingers;
        EXPECT_TRUE(fingers.TapWidget(name)) << name;
        Step(4);
    }
};

TEST_F(MissionEnd, RetryReloadsTheMissionOrTheTrainingArea) {
    for (const bool isTraining : {false, true}) {
        BootInto(isTraining);
        Player::Instance()->ApplyEffect(DamageEffect::Explosion, true, Player::Instance()->Position());
        Run(2.5f);
        TapWidget("Retry");
        ASSERT_TRUE(RunUntil(IsPlaying));
        EXPECT_EQ(Mission::Active()->Name(), isTraining ? "Training" : "Listed");
        EXPECT_EQ(Player::Instance()->Stamina(), 1);
    }
}

TEST_F(MissionEnd, TheReportStoresTheScoreOfACompletedMissionOnly) {
    for (const bool isCompleted : {true, false}) {
        BootInto(false);
        SandboxMission& mission = Get<SandboxMission>("Listed");
        mission.requiredGoals.Add("Search", GoalState::Complete);
        // Without a state the goal is open, so the mission counts as completed only in the pass
        // that completes it below.
        mission.requiredGoals.Add("Vent");
        mission.optionalGoals.Add("Cat");
        if (isCompleted) mission.CompleteRequiredGoal("Vent");
        TakeLog("LF24");

        // The order is fixed: each tap brings up the screen that holds the next button.
        for (const char* button : {"PauseButton", "LeaveMission", "ShowAll", "CloseReport"}) TapWidget(button);
        ASSERT_TRUE(RunUntil(IsInMainMenu));
        // Two of three goals are 0.6667, stored rounded to 0.67. In the other pass one of three is
        // done, yet the score stays 0.
        EXPECT_FLOAT_EQ(GameProgress::GetScore(0), isCompleted ? 0.67f : 0);
        // Both the menu and the report have to give up their hold on time by now.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
