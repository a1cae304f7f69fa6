/*
 * Starts missions with and without an intro and checks what state each stage finds, when the way
 * out opens, and how the music changes. Small missions defined here override the start hooks to
 * record their order or to provoke an error. Begin runs the level through to activation, and the
 * tests then drive goals, time and the mixer themselves. Whether a mission is busy or active is
 * asked of the class, not of the instance.
 */
#include "game/mission/Mission.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "game/mission/MusicMixer.h"
#include "game/support/RigTest.h"
#include "game/world/interaction/LevelExit.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;

// Two seconds of film with its own camera as a child of the cutscene. Its presence alone makes the
// mission go through the prepare stage.
constexpr const char* INTRO = R"(
    - name: _CUTSCENE
      TimelineDirector: {camera: IntroCamera, shots: {seconds: 2, path: [[0, 3, -5], [0, 2, -2]], look: [[0, 1, 0]]}}
      children: [{name: IntroCamera, Camera: {}}]
)";

/// Writes down what each stage of its start finds.
class Chronicler final : public Mission {
public:
    std::vector<std::string> stages;

private:
    // Adds the state at that moment to the stage's name, so "prepare busy" means that the intro
    // still held the mission and that it was not active yet.
    void Note(std::string stage) { stages.push_back(stage + (IsBusy() ? " busy" : "") + (Active() ? " active" : "")); }
    void InitGoals() override { Note("goals"); }
    void CollectDialogs() override { Note("dialogs"); }
    void OnMissionPrepare() override { Note("prepare"); }
    void OnMissionActivated() override {
        Note("activated");
        Mission::OnMissionActivated();
    }
};

// Reveals a goal without having added it, which must log the name and still let the mission start.
class Forgetful final : public Mission {
    void InitGoals() override { requiredGoals.Reveal("NeverAdded"); }
};

using Missions = RigTest;

TEST_F(Missions, BeginAtOnceOrAfterTheirIntro) {
    EXPECT_THAT(Begin<Chronicler>().stages, ElementsAre("goals", "dialogs", "activated active"));

    Restart();
    EXPECT_THAT(Begin<Chronicler>(INTRO).stages, ElementsAre("goals", "dialogs", "prepare busy", "activated active"));
    EXPECT_FALSE(Mission::IsCutscene());
    EXPECT_FALSE(FindObject("_CUTSCENE"));
    Walk({0, 1}, 1);
    EXPECT_GT(GetPlayer().Position().z, 1);
}

TEST_F(Missions, TheWayOutOpensWithTheLastRequiredGoal) {
    SandboxMission& mission = Begin("- {prefab: vehicles/fire_engine, at: [6, 0, 0]}");
    mission.requiredGoals.Add("InspectSite", GoalState::Active);
    mission.requiredGoals.Add("AllFireOut");
    // Stays open to the end, which shows that an optional goal does not keep the exit closed.
    mission.optionalGoals.Add("RescueCat");

    mission.CompleteRequiredGoal("InspectSite", "AllFireOut");
    EXPECT_EQ(mission.requiredGoals["AllFireOut"], GoalState::Active);
    EXPECT_FALSE(Get<LevelExit>("LevelExit").IsEnabled());

    // The follow-up named here is already complete and must stay so; revealing it again would undo
    // it and keep the exit shut.
    mission.CompleteRequiredGoal("AllFireOut", "InspectSite");
    EXPECT_EQ(mission.requiredGoals["InspectSite"], GoalState::Complete);
    EXPECT_TRUE(Get<LevelExit>("LevelExit").IsEnabled());
}

TEST_F(Missions, AGoalThatWasNeverAddedIsNamedAndTheGameGoesOn) {
    Begin<Forgetful>();
    EXPECT_EQ(TakeLog("NeverAdded"), 1);
    EXPECT_TRUE(Mission::Active());
}

TEST_F(Missions, TheMusicFadesInAfterTheIntroAndCrossFadesOnDemand) {
    Begin(INTRO);
    const Transform& music = MusicMixer::Instance()->GetTransform();
    const auto volume = [&music](const char* track) {
        return music.Find(track)->Object().GetComponent<AudioSource>()->Volume();
    };
    Run(1.2f);
    EXPECT_GT(volume("Calm"), 0);
    EXPECT_EQ(volume("Action"), 0);

    MusicMixer::Instance()->SetIsAction(true);
    Run(0.7f);
    // The product is above 0 only if both tracks are audible at once, so 0.7 seconds in, the
    // cross-fade is still under way. After 1.7 seconds it is over.
    EXPECT_GT(volume("Calm") * volume("Action"), 0);
    Run(1);
    EXPECT_EQ(volume("Calm"), 0);
    EXPECT_GT(volume("Action"), 0);
}

}  // namespace
}  // namespace com::brantov::vorlune
