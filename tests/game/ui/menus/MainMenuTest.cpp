/*
 * Taps through the main menu as a player would and checks where each choice leads: questions,
 * campaign page, mission selection, briefing or a loaded mission. Boot sets the stored progress,
 * which decides what is offered, and the tests compare it with GameProgress and the static mission
 * state afterwards. Training and wiping questions share the same two answer buttons, so the order
 * of taps decides which one is answered.
 */
#include "game/ui/menus/MainMenu.h"

#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/mission/Mission.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/SceneLoader.h"
#include "game/support/MenuTest.h"
#include "game/ui/menus/SelectableMission.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;

class MainMenuTest : public MenuTest {
protected:
    // Without the flag the tap would bring up the training question instead of the page. It comes
    // after Boot, so that the flag lands in the progress of the booted game.
    void OpenCampaignPage() {
        GameProgress::FlagTutorialPlayed();
        Tap("Campaign");
    }

    // Collects the tiles of the current page only, as a page with two missions gives two indexes.
    static std::vector<int> ListedMissions() {
        std::vector<int> indexes;
        for (const auto& tile : FindAllOfType<SelectableMission>()) indexes.push_back(tile->MissionIndex());
        return indexes;
    }

    /// A finger drawn across the screen from one pixel to another.
    void Swipe(Vec2 from, Vec2 to) {
        Touch(TouchEvent::Phase::Began, from);
        Touch(TouchEvent::Phase::Moved, (from + to) / 2.0f);
        Touch(TouchEvent::Phase::Ended, to);
    }

    // Each tile has a child of this name, so the search has to begin at the tile.
    const Label& ScoreOn(std::string_view tile) {
        return *Object(tile).GetTransform().Find("BestScore")->Object().GetComponent<Label>();
    }
};

TEST_F(MainMenuTest, ANewcomerIsOfferedTheTrainingOnce) {
    Boot();
    Tap("Campaign");
    EXPECT_EQ(Get<Label>("QuestionText").Text(), LocaMgr::GetLocaText("Menu.TutorialFirst"));
    // Yes is selected beforehand, as taking the training loses nothing.
    EXPECT_TRUE(Get<Button>("AnswerYes").IsSelected());
    EXPECT_FALSE(CanTap("Training"));

    // A refusal counts as an answer for good: the second tap on Campaign leads straight to the
    // page. With no progress to lose, the new campaign does not ask either.
    Tap("AnswerNo");
    Tap("Back");
    Tap("Campaign");
    Tap("NewCampaign");
    AwaitScreen("Briefing");
}

TEST_F(MainMenuTest, TakingTheOfferStartsTheTrainingOutsideTheCampaign) {
    Boot();
    // Left over as if from a campaign, both values must be reset when the training starts.
    Mission::SetIndex(4);
    Mission::SetIsCampaign(true);
    Tap("Campaign");
    Tap("AnswerYes");
    EXPECT_TRUE(LoadsMission("Training"));
    EXPECT_EQ(Mission::Index(), -1);
    EXPECT_FALSE(Mission::IsCampaign());
    EXPECT_TRUE(GameProgress::HasPlayedTutorial());
}

TEST_F(MainMenuTest, ProgressDecidesWhatTheCampaignPageOffers) {
    struct Case {
        int next;
        bool canContinue;
        bool canReplay;
    };
    // At 0 nothing has been reached yet. At 3 there is a next mission and some to replay. At
    // MISSION_COUNT all are done, so there is nothing to continue but everything to replay.
    for (const Case& row : {Case{0, false, false}, Case{3, true, true}, Case{MISSION_COUNT, false, true}}) {
        Restart();
        Boot(row.next);
        OpenCampaignPage();
        EXPECT_EQ(Get<Button>("ContinueCampaign").IsUsable(), row.canContinue) << row.next;
        EXPECT_EQ(Get<Button>("SelectMission").IsUsable(), row.canReplay) << row.next;
    }
}

TEST_F(MainMenuTest, ANewCampaignWipesProgressOnlyAfterAYes) {
    Boot(3);
    GameProgress::SetScore(1, 0.8f);
    OpenCampaignPage();
    Tap("NewCampaign");
    // Here No is selected beforehand, because a Yes erases the progress and the scores.
    EXPECT_TRUE(Get<Button>("AnswerNo").IsSelected());
    Tap("AnswerNo");
    EXPECT_EQ(GameProgress::GetNextMission(), 3);

    Tap("NewCampaign");
    Tap("AnswerYes");
    AwaitScreen("Briefing");
    EXPECT_EQ(GameProgress::GetNextMission(), 0);
    EXPECT_EQ(GameProgress::GetScore(1), 0);
}

TEST_F(MainMenuTest, DecliningANewCampaignMayLeadToTheNextQuestion) {
    Boot(3);
    // Called directly, without OpenCampaignPage, so that the training is still unplayed. The first
    // No declines the wipe, and the Yes then answers the offer of the training.
    Get<MainMenu>("MainMenu").OnClickNewCampaign();
    Tap("AnswerNo");
    Tap("AnswerYes");
    EXPECT_TRUE(LoadsMission("Training"));
    EXPECT_EQ(GameProgress::GetNextMission(), 3);
}

TEST_F(MainMenuTest, TheSelectionListsTheReachedMissionsOrAll) {
    Boot(2);
    OpenCampaignPage();
    Tap("SelectMission");
    // A next mission of 2 means that 0 and 1 have been reached. They fit on one page, so there is
    // nothing to turn.
    EXPECT_THAT(ListedMissions(), ElementsAre(0, 1));
    EXPECT_FALSE(CanTap("PreviousMissions") || CanTap("NextMissions"));

    Tap("Back");
    Tap("AllMissions");
    // Six tiles make a page, so eight missions leave 6 and 7 for the second one.
    EXPECT_THAT(ListedMissions(), ElementsAre(0, 1, 2, 3, 4, 5));
    Tap("NextMissions");
    Tap("PreviousMissions");
    Tap("NextMissions");
    EXPECT_THAT(ListedMissions(), ElementsAre(6, 7));

    Mission::SetIsCampaign(true);
    // Tiles are numbered from 1 within the page: the second tile of the second page is mission 6 +
    // 1 = 7.
    Tap("Tile2");
    EXPECT_TRUE(LoadsMission("Drill7"));
    // A mission picked from the selection is played outside the campaign, whatever was set before.
    EXPECT_FALSE(Mission::IsCampaign());
}

TEST_F(MainMenuTest, ASwipeTurnsThePageWithoutStartingAMission) {
    Boot();
    Tap("AllMissions");
    // Begun and ended on the same tile, the finger would tap it, were it not a swipe.
    Swipe(PointIn("Tile3", Vec2(0.95f, 0.5f)), PointIn("Tile3", Vec2(0.05f, 0.5f)));
    EXPECT_THAT(ListedMissions(), ElementsAre(6, 7));
    EXPECT_FALSE(SceneLoader::IsLoading());
    // Drawn the other way, and along the edge of the page instead of on a tile, it turns back.
    Swipe(PointIn("MissionsPage", Vec2(0.2f, 0.03f)), PointIn("MissionsPage", Vec2(0.8f, 0.03f)));
    EXPECT_THAT(ListedMissions(), ElementsAre(0, 1, 2, 3, 4, 5));
    // Too short for a swipe, a drag on a tile is a tap.
    Swipe(PointIn("Tile2", Vec2(0.5f, 0.5f)), PointIn("Tile2", Vec2(0.45f, 0.5f)));
    EXPECT_TRUE(LoadsMission("Drill1"));
}

TEST_F(MainMenuTest, ProgressBeyondTheListShowsNoMoreMissionsThanThereAre) {
    // The stored progress may exceed the list, for which the pages still end at mission 7.
    Boot(MISSION_COUNT + 9);
    OpenCampaignPage();
    Tap("SelectMission");
    Tap("NextMissions");
    EXPECT_THAT(ListedMissions(), ElementsAre(6, 7));
    EXPECT_FALSE(CanTap("NextMissions"));
}

TEST_F(MainMenuTest, ATileShowsTheBestScore) {
    Boot();
    GameProgress::SetScore(0, 1);
    // 12.5 % is shown as 12, not rounded up to 13.
    GameProgress::SetScore(1, 0.125f);
    Tap("AllMissions");
    EXPECT_EQ(ScoreOn("Tile1").Text(), "100 %");
    // A full score has a colour of its own, a lower one the default, and a mission without a score
    // the default faded to 0.2.
    EXPECT_EQ(ScoreOn("Tile1").GetColor(), Color(1, 0.8f, 0, 1));
    EXPECT_EQ(ScoreOn("Tile2").Text(), "12 %");
    EXPECT_EQ(ScoreOn("Tile2").GetColor(), Color());
    EXPECT_EQ(ScoreOn("Tile3").GetColor(), Color().WithAlpha(0.2f));
}

TEST_F(MainMenuTest, ShowsTheLogoOfItsLanguageAndQuits) {
    Boot(0, SystemLanguage::German);
    EXPECT_TRUE(Object("LogoDE").IsActive());
    EXPECT_FALSE(Object("LogoEN").IsActive());
    Tap("Exit");
    // Exit reports a normal end to the device.
    EXPECT_EQ(Global<Device>().exitCode, 0);
}

}  // namespace
}  // namespace com::brantov::vorlune
