/*
 * Boots the game with a tiny mission list, lets an explosion end the mission and taps Retry, once
 * for a listed mission and once for the training area.
 */
#include "game/shell/SceneLoader.h"
#include "game/support/RigTest.h"
#include "game/ui/menus/MainMenu.h"

namespace com::brantov::vorlune {
namespace {

using GameOverTest = EngineTest;

TEST_F(GameOverTest, RetryReloadsTheMissionOrTheTrainingArea) {
    for (const std::string script : {"Listed", "Training"}) {
        SCOPED_TRACE(script);
        Restart();
        // The mission object is named differently in the two scenes, so its name after the retry
        // tells which of them was loaded again.
        AddFile("scenes/listed.yaml", "- {name: Listed, SandboxMission: {}}");
        AddFile("scenes/training.yaml", "- {name: Training, SandboxMission: {}}");
        AddFile("missions.yaml", R"(
            missions: {missionName: A, scenes: [scenes/rig.yaml, scenes/listed.yaml]}
            trainingArea: {missionName: B, scenes: [scenes/rig.yaml, scenes/training.yaml]}
        )");
        Global<Scenes>().Load("scenes/boot.yaml");
        ASSERT_TRUE(RunUntil([] { return FindFirstOfType<MainMenu>() && !SceneLoader::IsLoading(); }));
        if (script == "Listed") {
            SceneLoader::LoadMissionScene(0);
        } else {
            SceneLoader::LoadTrainingArea();
        }
        const auto isPlaying = [] { return Mission::Active() && PadFingers::IsPadUsable(); };
        ASSERT_TRUE(RunUntil(isPlaying));

        Player::Instance()->ApplyEffect(DamageEffect::Explosion, true, Player::Instance()->Position());
        // Retry can be tapped only when the game-over screen has had time to come up.
        Run(2.5f);
        PadFingers fingers;
        ASSERT_TRUE(fingers.TapWidget("Retry"));
        ASSERT_TRUE(RunUntil(isPlaying));
        EXPECT_EQ(Mission::Active()->Name(), script);
        // Full stamina shows that the player starts afresh and does not carry the explosion over.
        EXPECT_EQ(Player::Instance()->Stamina(), 1);
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
