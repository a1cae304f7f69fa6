/*
 * Plays a campaign of one mission from boot to report and checks what the game remembers
 * afterwards. GasLeak is the mission's script and GAS_LEAK its scene; CampaignRun writes the steps
 * to a route file, opens a session and plays them. The preferences file in the fixture's folder
 * carries over from one session to the next, so a second Play acts as a restart.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "game/characters/NPC.h"
#include "game/mission/MissionScript.h"
#include "game/shell/GameConfig.h"
#include "game/shell/GameProgress.h"
#include "game/world/interaction/Interaction.h"
#include "playtest/Playthrough.h"

namespace com::brantov::vorlune::playtest {

/// Hear the orders, then shut the valve. Sweeping up is optional.
class GasLeak final : public MissionScript {
    void InitGoals() override {
        AddRequiredGoals({"Orders", "Valve"});
        AddOptionalGoals({"Sweep"});
        // Valve is not revealed here; GiveOrders names it as the next goal when Orders is reached.
        requiredGoals.Reveal("Orders");
        FindCharacter("SquadLeader")->SetInteractable(true);
    }

    void CollectDialogs() override {
        AddSpeakers({{"GF", "SquadLeader"}});
        AddDialog("Orders", {"GenericDialog.GF_Hint_Generic"});
    }

    bool OnInteract(NPC& npc) override {
        StartRoutine(GiveOrders(npc));
        return true;
    }

    void OnFinished(Interaction& interaction, std::string_view item) override {
        if (interaction.Name() == "Valve") ReachRequiredGoal("Valve");
        Mission::OnFinished(interaction, item);
    }

    // The Ref is taken by value, so the coroutine keeps its own while Talk is suspended. The goals
    // move on once the talk is over, which is why the route gives Valve up to 10 seconds to become
    // Active.
    Routine GiveOrders(Ref<NPC> leader) {
        co_await Talk(leader, "Orders");
        ReachRequiredGoal("Orders", "Valve");
    }
};

REGISTER_COMPONENT(GasLeak);

namespace {

constexpr std::string_view GAS_LEAK = R"(
- {name: Ground, static: true, BoxCollider: {center: [0, -0.5, 0], size: [36, 1, 36]}}
- {name: Script, GasLeak: {}}
- {name: ItemDeposit, at: [0, -20, 0], ItemDeposit: {}}
- {name: LF24, prefab: vehicles/fire_engine, at: [-5, 0, 0]}
- {name: SquadLeader, prefab: people/squad_leader, at: [0, 0, 4]}
- {name: Valve, at: [4, 1, 0], layer: Interaction, BoxCollider: {size: 0.2}, Interaction: {interactionSetup: {duration: 1}}}
- {name: Heap, prefab: fire/fire, at: [10, 0, 10], with: {size: [2, 2, 2]}, FlammableObject: {ignitionCountdown: 0}}
- name: _CUTSCENE
  TimelineDirector: {camera: IntroCamera, shots: {seconds: 4, path: [[0, 5, -9], [0, 2, -4]], look: [[0, 1, 0]]}}
  children: [{name: IntroCamera, Camera: {}}]
)";

// Another test appends its steps to this text without a separator, so it has to end with a line
// break.
constexpr std::string_view TO_THE_INCIDENT = R"(
    tap Campaign
    tap AnswerNo
    tap NewCampaign
    tap Ready
    expect text Campaign.FireGarden_P5 within 90
    wait 8
    await intro
    await mission
)";

/// A campaign of one small mission, played by fingers alone. Each Play is one run of the game on the same preferences.
class CampaignRun : public testing::Test {
protected:
    CampaignRun() {
        Log::SetPrintLevel(std::nullopt);
        std::filesystem::create_directories(folder);
    }

    ~CampaignRun() override {
        // As a member, the session would be destroyed after this body and could then still write
        // to a folder that is gone.
        session.reset();
        std::filesystem::remove_all(folder);
    }

    /// The failure, if there is one. The game then stands where the route has left it.
    std::string Play(std::string_view steps) {
        std::ofstream(folder / "test.route") << steps;
        SessionOptions options;
        options.fps = 30;
        options.engine.preferencesFile = folder / "preferences";
        // emplace destroys the former session before it builds the next, so the old game has ended
        // when the new one opens the preferences. The content is added again for the new session.
        session.emplace(std::move(options));
        Global<Content>().AddFile("scenes/missions/GasLeak.yaml", std::string(GAS_LEAK));
        Global<Content>().AddFile("missions.yaml", R"(missions:
            - missionName: Mission.FireGarden  # for its emergency call
              missionPreview: icons/ui/flame.svg
              scenes: [scenes/rig.yaml, scenes/missions/GasLeak.yaml])");
        return PlayRoute(*session, folder / "test.route").failure;
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("vorlune-run-{}", getpid());
    std::optional<Session> session;
};

// Orders and Valve are reached and Sweep is left out, two goals of three, and the report is
// expected to show 67. The second Play must find that score again, along with the settings tapped
// in the first.
TEST_F(CampaignRun, GoesFromBootToItsReportAndIsRememberedAfterARestart) {
    ASSERT_EQ(Play(fmt::format(R"(
        tap Settings
        wait 0.2
        tap HeadBob
        tap Back
        {0}
        use SquadLeader
        expect text GenericDialog.GF_Hint_Generic within 5
        expect goal Valve Active within 10
        use Valve
        use LF24/LevelExit
        expect score 67
        tap CloseReport
        tap ToMainMenu
        await menu
        tap Settings
        wait 0.2
        tap Swiping  # and the game ends with this page still open
    )",
                               TO_THE_INCIDENT)),
              "");

    EXPECT_EQ(Play(R"(
        tap Campaign
        tap SelectMission
        expect text "67 %"
    )"),
              "");
    EXPECT_EQ(GameProgress::GetNextMission(), 1);
    EXPECT_FALSE(GameConfig::Instance()->HeadBob);
    EXPECT_TRUE(GameConfig::Instance()->ControlStyleSwiping_Right());
}

TEST_F(CampaignRun, GivingUpOrLeavingEarlyLeadsBackToTheSameBriefing) {
    // The first ending walks into the burning Heap at 10, 0, 10 and waits for the game to be lost;
    // the second leaves through the menu. Neither may move the campaign on.
    for (const char* ending : {"walk 10 0 10\nexpect shown GameOver within 120\ntap GiveUp",
                               "press Menu\ntap LeaveMission\nexpect score 0\ntap CloseReport"}) {
        // Ended first, so that the closing session cannot bring back the preferences removed next.
        session.reset();
        std::filesystem::remove(folder / "preferences");
        EXPECT_EQ(Play(fmt::format("{0}{1}\ntap Ready\nexpect text Campaign.FireGarden_P2 within 30", TO_THE_INCIDENT,
                                   ending)),
                  "");
        EXPECT_EQ(GameProgress::GetNextMission(), 0);
    }
}

}  // namespace
}  // namespace com::brantov::vorlune::playtest
