/*
 * Plays the briefing before a mission: after Ready an emergency call appears line by line, then
 * the view glides to the alert and the mission loads. Brief sets up a short English call and opens
 * the briefing for a given mission; the tests tap buttons by name and measure simulated time. A
 * line counts as shown once its Label exists under Lines.
 */
#include "game/shell/Campaign.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/mission/Dialog.h"
#include "game/mission/Mission.h"
#include "game/support/MenuTest.h"

namespace com::brantov::vorlune {
namespace {

class CampaignTest : public MenuTest {
protected:
    void Brief(int nextMission) {
        AddFile("Assets/Loca/loca_en.xml", R"(<language id="en"><Campaign>
            <Drill2_P1>Where is the emergency?</Drill2_P1> <Drill2_P2>Mill Lane.</Drill2_P2>
            <Drill2_P3>Anyone hurt?</Drill2_P3> <Drill2_P4>No.</Drill2_P4> <Drill2_P5>On our way.</Drill2_P5>
            </Campaign></language>)");
        Boot(nextMission);
        OpenBriefing();
    }

    std::vector<Ref<Label>> Lines() { return Object("Lines").GetComponentsInChildren<Label>(); }

    // Waits for exactly this many lines, so two lines added at once would be missed. If the count
    // never comes, the test fails but goes on with a result of about 30 s.
    float SecondsUntilLine(std::size_t count) {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return Lines().size() == count; }, 30));
        return static_cast<float>(Time::Now() - start);
    }
};

TEST_F(CampaignTest, PlaysTheCallThenGlidesToTheAlertAndLoadsTheMission) {
    Brief(2);
    Run(2);
    EXPECT_FALSE(Object("Alert").IsActive());
    Tap("Ready");
    EXPECT_TRUE(Object("Alert").IsActive());

    EXPECT_NEAR(SecondsUntilLine(1), 1, 0.15f);
    EXPECT_EQ(Lines()[0]->Text(), "Where is the emergency?");
    // Without a voice clip a line stays for twice the display time that Dialog works out from its
    // text.
    EXPECT_NEAR(SecondsUntilLine(2), 2 * Dialog::CalculateDisplayTime(Lines()[0]->Text()), 0.15f);
    for (std::size_t count = 3; count <= 5; ++count) {
        Tap("SkipLine");
        EXPECT_LT(SecondsUntilLine(count), 0.1f);
    }
    EXPECT_NE(Lines()[0]->GetColor(), Lines()[1]->GetColor());
    EXPECT_EQ(Lines()[0]->GetColor(), Lines()[4]->GetColor());

    Tap("SkipLine");
    // At 1.3 s the way back is already closed but the campaign has not started; at 1.95 s the
    // alert has to be near the middle of the screen.
    Run(1.3f);
    EXPECT_FALSE(CanTap("Back"));
    EXPECT_FALSE(Mission::IsCampaign());
    Run(0.65f);
    EXPECT_LT(glm::distance(PointIn("Alert"), Vec2(Global<Device>().screenSize) / 2.0f), 60);
    EXPECT_TRUE(LoadsMission("Drill2"));
    EXPECT_TRUE(Mission::IsCampaign());
}

TEST_F(CampaignTest, AVoicedLineLastsAsLongAsItsClip) {
    AddFile("Assets/Voice/en/Campaign.Drill2_P1_en.ogg", Global<Content>().Read("sounds/notification.ogg"));
    Brief(2);
    Tap("Ready");
    SecondsUntilLine(1);
    // Read while the first line is up, because the clip is gone once the unvoiced second line
    // appears.
    const float length = Get<AudioSource>("Briefing").Clip()->Length();
    EXPECT_NEAR(SecondsUntilLine(2), length, 0.15f);
    EXPECT_FALSE(Get<AudioSource>("Briefing").Clip());
}

TEST_F(CampaignTest, EachMissionHasItsOwnPlaceOnTheMap) {
    int visits = 0;
    const auto placeOf = [&](int mission) {
        Restart();
        Brief(mission);
        // A new seed for each visit: if the place were drawn at random, the two visits to mission
        // 2 would differ.
        GameRandom().Seed(++visits);
        Tap("Ready");
        EXPECT_TRUE(Get<UiRect>("AlertArea").ContainsScreenPoint(PointIn("Alert")));
        return Get<UiRect>("Alert").Offset();
    };
    const Vec2 first = placeOf(2);
    EXPECT_EQ(placeOf(2), first);
    EXPECT_GT(glm::distance(placeOf(3), first), 20);
}

TEST_F(CampaignTest, GoingBackInMidCallStartsNoMission) {
    Brief(2);
    Tap("Ready");
    SecondsUntilLine(1);
    Tap("Back");
    AwaitScreen("MainMenu");
    EXPECT_EQ(CountLog("Loading mission scene"), 0);
}

TEST_F(CampaignTest, AFinishedCampaignShowsItsSuccess) {
    Brief(MISSION_COUNT);
    EXPECT_FALSE(CanTap("Ready") || CanTap("SkipLine") || Object("Music").IsActive());
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("Map").Alpha(), 0.1f);
    Tap("ToMainMenu");
    AwaitScreen("MainMenu");
}

}  // namespace
}  // namespace com::brantov::vorlune
