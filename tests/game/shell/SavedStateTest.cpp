/*
 * Plays a relaunch by restarting the engine on the same preference file and initializing settings
 * and progress anew, then compares what comes back. Tests either change state through GameConfig
 * and GameProgress, or put raw values into Preferences to see how loading copes with them. The
 * settings need Apply before the relaunch, while progress is expected on disk without such a call.
 */
#include "engine/device/Preferences.h"
#include "game/mission/Mission.h"
#include "game/shell/GameConfig.h"
#include "game/shell/GameProgress.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune {
namespace {

class SavedStateTest : public EngineTest {
protected:
    SavedStateTest() { Relaunch(); }

    // Restart comes first, because both Initialize calls are to start from the preferences it
    // opens.
    void Relaunch() {
        Restart({.preferencesFile = File()});
        GameConfig::Initialize();
        GameProgress::Initialize();
    }

    std::filesystem::path File() { return TempFolder() / "preferences"; }
};

TEST_F(SavedStateTest, AppliedSettingsOutliveTheRun) {
    GameConfig& before = *GameConfig::Instance();
    before.Volume = 0.25f;
    before.LookSpeed = 2;
    before.YAxisScale = -1;
    before.HeadBob = false;
    before.Vibration = true;
    before.SetButtonSize(0);
    before.SetControlStyleSwiping_Right(true);
    GameConfig::Apply();
    Relaunch();

    const GameConfig& after = *GameConfig::Instance();
    EXPECT_EQ(std::tuple(after.Volume, after.LookSpeed, after.YAxisScale), std::tuple(0.25f, 2.0f, -1.0f));
    EXPECT_EQ(std::tuple(after.HeadBob, after.Vibration, after.ButtonSize(), after.ControlStyleSwiping_Right()),
              std::tuple(false, true, 0, true));
}

TEST_F(SavedStateTest, ValuesThatCannotBeRightFallBackToTheirDefaultsOrBounds) {
    Preferences& store = Global<Preferences>();
    // Raw values go past the setters here. Volume 7, button size 9 and score 5 come back as their
    // upper bounds 1, 2 and 1; mission -3 and score -1 come back as 0.
    store.SetFloat("Volume", 7);
    store.SetFloat("LookSpeed", std::numeric_limits<float>::quiet_NaN());
    store.SetInt("ButtonSize", 9);
    store.SetInt("nextMission", -3);
    store.SetFloat("playedTutorial", 0.5f);
    store.SetFloat("score 0", -1);
    store.SetFloat("score 1", 5);
    Relaunch();

    EXPECT_EQ(GameConfig::Instance()->Volume, 1);
    EXPECT_EQ(GameConfig::Instance()->LookSpeed, 1);
    EXPECT_EQ(GameConfig::Instance()->ButtonSize(), 2);
    EXPECT_EQ(GameProgress::GetNextMission(), 0);
    EXPECT_FALSE(GameProgress::HasPlayedTutorial());
    EXPECT_EQ(std::tuple(GameProgress::GetScore(0), GameProgress::GetScore(1)), std::tuple(0.0f, 1.0f));
    EXPECT_EQ(TakeLog(File().string() + " is damaged: playedTutorial holds '0.5', which is no whole number"), 1);
    EXPECT_EQ(TakeLog("LookSpeed holds 'nan'"), 1);
}

TEST_F(SavedStateTest, HugeValuesDoNotOverflow) {
    Preferences& store = Global<Preferences>();
    // Still finite, as a float reaches about 3.4e38, so a check for NaN alone would let it
    // through.
    store.SetFloat("LookSpeed", 3e38f);
    store.SetFloat("YAxisScale", -3e38f);
    store.SetInt("nextMission", std::numeric_limits<int>::max());
    Relaunch();

    EXPECT_EQ(GameConfig::Instance()->LookSpeed, 1);
    EXPECT_EQ(GameConfig::Instance()->YAxisScale, 1);
    // One more than the largest int would overflow, so the count has to stay at or above
    // MAX_MISSIONS instead of turning negative.
    GameProgress::UnlockNextMission();
    EXPECT_GE(GameProgress::GetNextMission(), GameProgress::MAX_MISSIONS);
}

TEST_F(SavedStateTest, ProgressReachesTheDiskAtOnceAndKeepsTheBestScore) {
    GameProgress::UnlockNextMission();
    GameProgress::SetScore(3, 0.75f);
    // The lower score must not replace 0.75, and the indices -1 and 32 must be ignored without
    // harm.
    GameProgress::SetScore(3, 0.5f);
    GameProgress::SetScore(-1, 1);
    GameProgress::SetScore(32, 1);

    // A second reader opens the file without a relaunch, so it sees just what has already been
    // written.
    Preferences onDisk;
    onDisk.Open(File());
    EXPECT_EQ(onDisk.GetInt("nextMission"), 1);
    EXPECT_EQ(onDisk.GetFloat("score 3"), 0.75f);
    EXPECT_TRUE(onDisk.HasKey("score 30"));
    EXPECT_FALSE(onDisk.HasKey("score 31"));
    EXPECT_EQ(GameProgress::GetScore(32), 0);
}

TEST_F(SavedStateTest, ANewCampaignKeepsTheTutorial) {
    GameProgress::FlagTutorialPlayed();
    GameProgress::UnlockNextMission();
    GameProgress::SetScore(0, 1);
    GameProgress::Reset();
    Relaunch();
    EXPECT_TRUE(GameProgress::HasPlayedTutorial());
    EXPECT_EQ(GameProgress::GetNextMission(), 0);
    EXPECT_EQ(GameProgress::GetScore(0), 0);
}

TEST_F(SavedStateTest, OnlyTheCampaignsThirdFireEarnsTheTrophy) {
    // Neither this fire, put out before the campaign is on, nor the trophy unlocked by hand may
    // count. If this fire did, the trophy would come at fire 2 of the loop.
    GameProgress::OnFireExtinguished();
    GameProgress::UnlockTrophy("Furball");
    Mission::SetIsCampaign(true);
    for (int fire = 1; fire <= 4; ++fire) {
        GameProgress::OnFireExtinguished();
        EXPECT_EQ(TakeLog("*** UNLOCK TROPHY ***"), fire == 3 ? 1 : 0);
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
