/*
 * Drives the in-game display through a running mission and reads back what it shows: pause state,
 * clock, objectives, goal hints, interaction hints, the item wheel and the faint overlay. Most
 * tests begin a level, send input or change the mission's goals, run frames and then look widgets
 * up by name. Game time stands still during a pause, so the order of pausing and running matters
 * in the first tests.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/support/RigTest.h"
#include "game/ui/hud/OverlayFX.h"
#include "game/ui/hud/WheelMenu.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;

class Hud : public RigTest {
protected:
    // The texts come in the order of the hierarchy, so a test can check headings and rows together
    // as one list.
    std::vector<std::string> TextsIn(std::string_view name) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : Object(name).GetComponentsInChildren<Label>()) texts.push_back(label->Text());
        return texts;
    }

    // The texts have to be in place before Begin starts the level that shows them. The mission
    // starts with a single active goal, and a test adds its others to the returned reference.
    SandboxMission& BeginWithGoals(std::string_view level = "[]") {
        AddFile("Assets/Loca/loca_en.xml", R"(<language id="en">
            <Goal><Search>Search the flat</Search><Vent>Ventilate</Vent></Goal>
            <GoalDesc><Search>Look in every room.</Search></GoalDesc>
            <HUD><RequiredGoals>Orders</RequiredGoals><OptionalGoals>Extras</OptionalGoals></HUD>
            <GameOver><LevelDone>Done</LevelDone></GameOver>
        </language>)");
        SandboxMission& mission = Begin(level);
        mission.requiredGoals.Add("Search", GoalState::Active);
        return mission;
    }
};

TEST_F(Hud, PausesNestAndHoldThePlayersSounds) {
    Begin();
    std::vector<bool> changes;
    Player::OnPauseChanged().Subscribe(&GetPlayer(), [&](bool isPaused) { changes.push_back(isPaused); });
    GetPlayer().PlayDamageSound();
    Step(3);

    // Pauses are counted and the count does not fall below zero. The first false is ignored, two
    // trues make 2, and the last false leaves 1, so time still stands. Had the first false
    // counted, the sum would be 0 here.
    for (const bool isPaused : {false, true, true, false}) Player::SetPause(isPaused);
    Run(3);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Get<AudioSource>("Cries").IsPlaying());

    Player::SetPause(false);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Get<AudioSource>("Cries").IsPlaying());
    // Subscribers hear only of the change from running to paused and back, not of the nested
    // calls.
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Hud, ThePauseMenuTakesThePlaceOfHudAndPadAndStopsTheClock) {
    Begin();
    Run(2.2f);
    Tap(Action::Menu);
    Run(5);
    EXPECT_FALSE(IsShown("HUD") || PadFingers::IsPadUsable());

    TapWidget("Resume");
    Run(1);
    // The clock has seen 2.2 seconds before the menu and 1 after it. The 5 seconds spent in the
    // menu would have brought it to 8.
    EXPECT_EQ(TextOf("Clock"), "00:00:03");
    Tap(Action::ToggleHeadlight);
    EXPECT_TRUE(GetPlayer().IsLampOn());
}

TEST_F(Hud, ObjectivesListTheGoalsAndDescribeTheOneThatIsTapped) {
    SandboxMission& mission = BeginWithGoals();
    mission.requiredGoals.Add("Secret");
    Tap(Action::Objectives);
    EXPECT_TRUE(Player::IsPaused());
    EXPECT_THAT(TextsIn("GoalList"), ElementsAre("Orders", "Search the flat", "???"));
    EXPECT_THAT(TextOf("Weekday"), testing::EndsWith("day"));
    TapWidget("Search");
    EXPECT_EQ(TextOf("GoalDescription"), "Look in every room.");
    TapWidget("Secret");
    EXPECT_FALSE(IsShown("GoalCard"));
    TapWidget("Back");
    EXPECT_FALSE(Player::IsPaused());

    mission.optionalGoals.Add("Vent", GoalState::Failed);
    Tap(Action::Objectives);
    // The heading for optional goals appears with the first of them; the earlier list had none.
    EXPECT_THAT(TextsIn("GoalList"), ElementsAre("Orders", "Search the flat", "???", "Extras", "Ventilate"));
    const auto colorOf = [this](const char* row) { return Object(row).GetComponentInChildren<Label>()->GetColor(); };
    // Active and unknown goals share one colour, while a failed goal has its own.
    EXPECT_EQ(colorOf("Search"), colorOf("Secret"));
    EXPECT_NE(colorOf("Vent"), colorOf("Secret"));
}

TEST_F(Hud, TheLastGoalIsFollowedOnceByTheCallToLeave) {
    SandboxMission& mission = BeginWithGoals();
    mission.optionalGoals.Add("Vent");
    mission.CompleteRequiredGoal("Search");
    TakeLog("LF24");
    EXPECT_EQ(TextOf("GoalHint"), "Search the flat");
    // The hint of the finished goal has to run out before the call to leave takes its place.
    Run(3.1f);
    EXPECT_EQ(TextOf("GoalHint"), "Done");
    Run(5);
    EXPECT_EQ(TextOf("GoalHint"), "");

    mission.CompleteOptionalGoal("Vent");
    // Long enough for a second call to leave to show up, as the first one did after the same time.
    Run(3.1f);
    EXPECT_EQ(TextOf("GoalHint"), "");
}

TEST_F(Hud, HintsMarkTheEightNearestThingsInSight) {
    // Four points stand in the open and four would-be hints must stay away for different reasons.
    // Of the points only Endless is left, as its distance of 0 means no limit. Haze spans the
    // whole view, but a trigger does not block sight as Wall does.
    Begin(R"(
        - {name: Wall, at: [-2, 1, 2], BoxCollider: {size: [2, 4, 0.1]}}
        - {name: Haze, at: [0, 1, 1], layer: Trigger, BoxCollider: {isTrigger: true, size: [9, 4, 0.1]}}
        - layer: Interaction
          BoxCollider: {size: 0.05}
          PointOfInterest: {interactionDistance: 2}
          copies:
            - {name: BehindHim, at: [0, 1.66, -2]}
            - {name: BehindTheWall, at: [-2, 1.66, 3]}
            - {name: TooFar, at: [-1, 1.66, 10.5]}
            - {name: Endless, at: [0, 1.66, 50], PointOfInterest: {interactionDistance: 0}}
        - name: Row
          active: false
          layer: Interaction
          children:
            - {at: [0.5, 1, 9], BoxCollider: {size: 0.05}, Item: {}, repeat: {count: 8, step: [0.1, 0, -0.8]}}
    )");
    const auto shown = [this] { return Object("Hints").GetComponentsInChildren<Image>(); };
    // An assertion that ends the test, because the lines below index into the list.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0]->GetTransform().LocalScale().x, 1);
    // Endless lies straight ahead at eye level, so its mark sits in the middle of the screen.
    EXPECT_LT(glm::distance(shown()[0]->GetRect().ScreenRect().Center(), Vec2(640, 360)), 3);

    Object("Row").SetActive(true);
    Step();
    // Endless and the eight items make nine candidates. Endless keeps the first place in spite of
    // its distance, the items follow from near to far, and the farthest one, about 9 away, is
    // dropped.
    ASSERT_EQ(shown().size(), 8u);
    EXPECT_NE(shown()[1]->Picture(), shown()[0]->Picture());
    // Marks shrink with distance: the nearest item at 3.64 gets about 0.63, and the last one
    // shown, at 8.22, about 0.16.
    EXPECT_NEAR(shown()[1]->GetTransform().LocalScale().x, 1 - 3.64f / 9.8f, 0.01f);
    EXPECT_NEAR(shown()[7]->GetTransform().LocalScale().x, 1 - 8.22f / 9.8f, 0.01f);
}

TEST_F(Hud, TheWheelSelectsByDirection) {
    Begin();
    WheelMenu& wheel = Get<WheelMenu>("ItemWheel");
    int changes = 0;
    wheel.OnSelectionChange.Subscribe(&wheel, [&] { ++changes; });

    // Right, down and left are slots 1, 2 and 3, and a look need not be exact to hit its slot. The
    // last one is only 0.1 long, too short to choose anything, and yields -1.
    const std::pair<Vec2, int> cases[] = {
        {{1, 0.2f}, 1}, {{-1, 0}, 3}, {{-0.1f, -1}, 2}, {{0, -1}, 2}, {{0.1f, 0}, -1}};
    for (const auto& [look, slot] : cases) {
        wheel.HandleSelection(look, 0.2f, false);
        EXPECT_EQ(wheel.CurrSelection(), slot);
        EXPECT_EQ(Object("NothingChosen").IsActiveSelf(), slot == -1);
    }
    // Counted are the moves to 3, to 2 and to -1.
    EXPECT_EQ(changes, 3);  // neither the very first choice nor a repeated one
}

TEST_F(Hud, AFaintFirstDarkensAndThenClosesIn) {
    Begin();
    // Up to full darkness only the alpha rises and the scale stays at 1. After that the scale
    // falls, and it ends at 0.01 rather than at zero.
    const struct {
        float strength, alpha, pixelsPerUnit;
    } cases[] = {{0.25f, 0.375f, 1}, {0.75f, 1, 0.5f}, {1, 1, 0.01f}};
    for (const auto& row : cases) {
        Get<OverlayFX>("Overlays").SetFaintStrength(row.strength);
        EXPECT_FLOAT_EQ(Get<Image>("Faint").Alpha(), row.alpha);
        EXPECT_FLOAT_EQ(Get<Image>("Faint").PixelsPerUnit(), row.pixelsPerUnit);
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
