// What the base of every script does by itself: the intro, the fire goal, talking, the coffee and the way out.
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/support/RigTest.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/LevelExit.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;

// A yaw of 0 leaves him with his back to a player near the origin. From (-1, 1) the way to the
// origin is (1, -1), a bearing of 135 degrees, which is what the talking test expects him to turn
// to.
constexpr std::string_view LEADER = "- {name: SquadLeader, prefab: people/squad_leader, at: [-1, 0, 1], rotate: 0}\n";
constexpr std::string_view COFFEE = "- {name: Coffee, prefab: items/coffee, at: [0.5, 1, 1]}\n";

}  // namespace

/// Notes the hooks that only the framework raises.
class Rehearsal final : public SandboxMission {
public:
    using Mission::CollectDialogs;
    using Mission::RemoveDialogs;
    using Mission::Talk;

    // Hooks in the order they were raised. The tests compare the whole list, so a hook that is
    // raised twice or too early fails them.
    std::vector<std::string> hooks;

private:
    void OnMissionPrepare() override { hooks.emplace_back("prepare"); }
    void OnFireCleared() override { hooks.emplace_back("cleared"); }
    // Notes first and then hands on to the base, whose own work at activation the tests need. The
    // other two overrides only take a note.
    void OnMissionActivated() override {
        hooks.emplace_back("activated");
        Mission::OnMissionActivated();
    }
};

namespace {

class MissionHooks : public RigTest {
protected:
    /// The next line of dialog, if there is one, which is then dropped with all behind it.
    std::string TakeSubtitle() {
        // The box gets two frames to show its text before it is read. With no dialog open the
        // result is an empty string, which the fire test uses to prove that nothing was said.
        Step(2);
        const std::string subtitle = TextOf("Subtitle");
        Dialog::Hide();
        return subtitle;
    }
};

// Follows a start with an intro through its three stages: the film, the HUD fading in after the
// prepare hook, and activation once that fade is over.
TEST_F(MissionHooks, AnIntroKeepsPlayerAndHudAwayAndTheMissionWaitsForItsLastFade) {
    // The element carries the name of the mission class, and its Intro text is what the Plot label
    // must show during the film.
    AddFile("Assets/Loca/loca_en.xml", R"(<language id="en"><Rehearsal><Intro>Dawn.</Intro></Rehearsal></language>)");
    const Rehearsal& mission = Launch<Rehearsal>("- {name: _CUTSCENE, TimelineDirector: {length: 3}}");
    // Half a second short of the timeline's 3 seconds, so the film is still running and no hook
    // may have been raised.
    Run(2.5f);
    EXPECT_TRUE(Mission::IsCutscene() && Mission::IsBusy());
    EXPECT_FALSE(Mission::Active() || GetPlayer().Object().IsActive() || IsShown("HUD") || PadFingers::IsPadUsable());
    EXPECT_EQ(TextOf("Plot"), "Dawn.");
    EXPECT_TRUE(mission.hooks.empty());

    ASSERT_TRUE(RunUntil([this] { return IsShown("HUD"); }));
    EXPECT_THAT(mission.hooks, ElementsAre("prepare"));
    // Inactive objects are included in the search, so the cutscene has to be gone and not merely
    // switched off.
    EXPECT_FALSE(FindObject("_CUTSCENE", Inactive::Include) || IsShown("MovieBars"));
    // An alpha of 0.5 after a quarter of a second means a fade of about half a second. The 0.3
    // seconds that follow bring the total to 0.55, just past its end.
    Run(0.25f);
    EXPECT_NEAR(Get<CanvasGroup>("HUD").Alpha(), 0.5f, 0.05f);
    EXPECT_FALSE(Mission::Active());

    Run(0.3f);
    EXPECT_THAT(mission.hooks, ElementsAre("prepare", "activated"));
    EXPECT_FALSE(Mission::IsCutscene() || Mission::IsBusy());
    EXPECT_TRUE(PadFingers::IsPadUsable() && Get<AudioSource>("Calm").IsPlaying());
}

// Errors about missing objects must name them and leave the mission running. The HUD is renamed
// between launch and activation, so the lookup by name fails while the mission still becomes
// active.
TEST_F(MissionHooks, AMissingHudOrFireEngineIsAnErrorThatNamesIt) {
    Rehearsal& mission = Launch<Rehearsal>();
    Object("HUD").SetName("Display");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Mission::Active()); }));
    EXPECT_EQ(TakeLog("no object 'HUD'"), 1);

    mission.requiredGoals.Add("Search");
    mission.CompleteRequiredGoal("Search");
    // Completing a goal a second time must not repeat the search for the vehicle, or the error
    // would be counted twice.
    mission.CompleteRequiredGoal("Search");
    EXPECT_EQ(TakeLog("no vehicle 'LF24'"), 1);
}

// Finish is called twice in each round. From index 0 the campaign must end at 1, where a second
// unlock counted on top would give 2, and outside the campaign progress stays at 0. The final
// report appears in both cases.
TEST_F(MissionHooks, FinishUnlocksTheNextMissionOnceAndOnlyInTheCampaign) {
    for (const bool isCampaign : {false, true}) {
        Restart();
        Mission& mission = Begin();
        Mission::SetIndex(0);
        Mission::SetIsCampaign(isCampaign);
        mission.Finish();
        mission.Finish();
        EXPECT_EQ(GameProgress::GetNextMission(), isCampaign ? 1 : 0);
        EXPECT_TRUE(IsShown("FinalReport"));
    }
}

// Runs once for each goal that can follow the fire. CheckHeat comes next when it is a required
// goal; when it is only optional, EmberPocket is activated instead.
TEST_F(MissionHooks, TheFirstHarmlessHitOpensTheFireGoalAndTheLastFireClosesIt) {
    for (const std::string next : {"CheckHeat", "EmberPocket"}) {
        Restart();
        Rehearsal& mission = Begin<Rehearsal>(R"(
            - {name: Bin, prefab: fire/fire, at: [20, 0, 0], FlammableObject: {ignitionCountdown: 0}})");
        GoalList& goals = mission.requiredGoals;
        goals.Add("AllFireOut");
        // Present in both rounds, so the first one also proves that EmberPocket stays inactive
        // while CheckHeat takes its turn.
        goals.Add("EmberPocket");
        (next == "CheckHeat" ? goals : mission.optionalGoals).Add("CheckHeat");
        FlammableObject& bin = Get<FlammableObject>("Bin");

        // A hit that does harm, here a shock, must not reveal the goal; the next call with no
        // damage does.
        mission.OnExtinguisherEffect(bin, DamageEffect::Shock);
        EXPECT_EQ(goals["AllFireOut"], GoalState::Unknown);
        mission.OnExtinguisherEffect(bin, DamageEffect::None);
        EXPECT_EQ(goals["AllFireOut"], GoalState::Active);
        EXPECT_EQ(TakeSubtitle(), LocaMgr::GetLocaText("GenericRadio.ExtinguishStart"));
        // Neither a second harmless hit nor a report that the bin has stopped may speak while
        // something burns. The single empty subtitle below covers both calls.
        mission.OnExtinguisherEffect(bin, DamageEffect::None);
        mission.OnStoppedBurning(bin, false);
        EXPECT_EQ(TakeSubtitle(), "") << "something still burns";

        // The fires have to be out before the report is made, because the same call led to nothing
        // a moment ago while one was still burning.
        FlammableObject::ExtinguishAll();
        mission.OnStoppedBurning(bin, false);
        EXPECT_EQ(TakeSubtitle(), LocaMgr::GetLocaText("GenericRadio.AllFireOut_1"));
        // There is no "prepare" in the list, since this level has no intro, and "cleared" stands
        // in it once.
        EXPECT_THAT(mission.hooks, ElementsAre("activated", "cleared"));
        EXPECT_TRUE(goals.IsComplete("AllFireOut"));
        EXPECT_EQ(goals[next], GoalState::Active);
        EXPECT_EQ(goals["EmberPocket"] == GoalState::Active, next == "EmberPocket");
    }
}

// The limit is 0.5 and belongs to the hot side: 0.49 is answered with NoHeat, 0.5 with DetectHeat.
TEST_F(MissionHooks, TheThermalCameraIsAnsweredByWhetherAnythingIsHot) {
    // A heat source whose reading the test sets directly. It starts at 0, and `cold` stays there.
    struct Spot final : Tracked, IHeatObject {
        float Heat() const override { return heat; }
        float heat = 0;
    };
    Mission& mission = Begin();
    Mission::SetIsCampaign(true);
    Spot cold;
    Spot other;
    for (const auto& [heat, topic] : {std::pair(0.49f, "NoHeat"), std::pair(0.5f, "DetectHeat")}) {
        other.heat = heat;
        // The cold spot comes first in the list, so a single hot one among several has to be
        // enough.
        mission.OnDetectHeat(std::array<Ref<IHeatObject>, 2>{cold, other});
        std::vector<std::string> answers;
        // Each topic has variants V1 to V4 and the test accepts whichever is spoken, so it does
        // not depend on the choice.
        for (int i = 1; i <= 4; ++i) answers.push_back(LocaMgr::GetLocaText("GenericDialog.{0}_V{1}", topic, i));
        EXPECT_THAT(answers, testing::Contains(TakeSubtitle()));
        EXPECT_EQ(CountLog("Heat Sensor"), heat < 0.5f ? 0 : 1);
    }
}

// Talking has an order: the character stops being a target at once, turns, and only then speaks.
// After the dialog he can be addressed again.
TEST_F(MissionHooks, ATalkerTurnsToThePlayerAndCannotBeAddressedUntilHeHasFinished) {
    Rehearsal& mission = Begin<Rehearsal>(LEADER);
    NPC& leader = Get<NPC>("SquadLeader");
    LookAt(leader.Center());
    ASSERT_NE(TextOf("TargetName"), "");

    mission.StartRoutine(Rehearsal::Talk(leader, "Hint_Generic"));
    // Three frames are enough for his name to vanish but not for him to turn round, so no dialog
    // may be open yet.
    Step(3);
    EXPECT_FALSE(Dialog::IsActive()) << "he has his back to the player";
    EXPECT_EQ(TextOf("TargetName"), "");
    ASSERT_TRUE(RunUntil(Dialog::IsActive));
    EXPECT_NEAR(DeltaAngle(leader.GetTransform().Euler().y, 135), 0, 45);

    ASSERT_TRUE(RunUntil([] { return !Dialog::IsActive(); }));
    LookAt(leader.Center());
    EXPECT_NE(TextOf("TargetName"), "");
}

// Leader and coffee must both be in the level for the goal to exist. With the coffee alone there
// is no goal and the cup itself is switched off.
TEST_F(MissionHooks, TheCoffeeIsAGoalOnlyWithASquadLeaderToDrinkIt) {
    EXPECT_EQ(Begin(LEADER).optionalGoals.Count(), 0);
    Restart();
    EXPECT_EQ(Begin(COFFEE).optionalGoals.Count(), 0);
    EXPECT_FALSE(Object("Coffee").IsActive());

    Restart();
    Rehearsal& mission = Begin<Rehearsal>(fmt::format("{0}{1}", LEADER, COFFEE));
    Mission::SetIsCampaign(true);
    // Clears the dialogs and collects them again. The coffee lines spoken further down must
    // therefore come from the second collection, so collecting has to be repeatable.
    mission.RemoveDialogs();
    EXPECT_TRUE(mission.Dialogs().Entries().empty());
    mission.CollectDialogs();

    Take("Coffee");
    // Picking up the cup is what reveals the goal; talking to the leader with it in hand completes
    // it.
    EXPECT_EQ(mission.optionalGoals["HotCoffee"], GoalState::Active);
    LookAt(Get<NPC>("SquadLeader").Center());
    Tap(Action::Interact);
    ASSERT_TRUE(RunUntil(Dialog::IsActive));
    EXPECT_THAT(TakeSubtitle(), testing::AnyOf(LocaMgr::GetLocaText("GenericDialog.GF_GotCoffee_V1"),
                                               LocaMgr::GetLocaText("GenericDialog.GF_GotCoffee_V2")));
    EXPECT_TRUE(mission.optionalGoals.IsComplete("HotCoffee"));
    EXPECT_TRUE(Object("Coffee").IsActive());
    EXPECT_EQ(CountLog("Pleasant Coworker"), 1);
}

// Three objects share one name: an item, a bare marker and a man. The item search gives up at an
// item of another type, while the search for level objects goes on until the type fits.
TEST_F(MissionHooks, ASearchStopsAtAnItemOfTheWrongTypeButPassesSuchALevelObject) {
    // A type that no object in the level has, so the item named Twin is found but does not match.
    struct RareItem : Item {};
    Begin(R"(
        - {name: Twin, layer: Interaction, BoxCollider: {}, at: [5, 0, 0], Item: {}}
        - {name: Twin, prefab: markers/point, at: [5, 0, 5]}
        - {name: Twin, prefab: people/man, at: [5, 0, 9]})");
    EXPECT_TRUE(Mission::FindItem("Twin") && Mission::FindLevelObject<NPC>("Twin"));
    // Names are case sensitive, and passing false keeps a failed search quiet. Were it not so, the
    // LevelExit error counted below would appear twice instead of once.
    EXPECT_FALSE(Mission::FindItem("twin", false) || Mission::FindLevelObject<LevelExit>("Twin", false));

    EXPECT_FALSE(Mission::FindItem<RareItem>("Twin") || Mission::FindLevelObject<LevelExit>("Twin"));
    // The failed item search leaves two messages, one for the wrong type and one for the missing
    // result; the level object search leaves one.
    for (const char* error : {"Found item 'Twin', wrong type", "Item 'Twin' of type",
                              "Level object 'Twin' of type 'LevelExit' not found!"}) {
        EXPECT_EQ(TakeLog(error), 1) << error;
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
