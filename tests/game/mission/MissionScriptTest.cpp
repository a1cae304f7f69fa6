// The steps that several stories share.
#include "game/mission/MissionScript.h"

#include <gmock/gmock.h>

#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/SmokedRooms.h"
#include "game/shell/LocaMgr.h"
#include "game/support/RigTest.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {

/// Lift doors to tape, people to find, and a flat to enter that no goal records.
class LiftFire final : public MissionScript {
public:
    using Mission::optionalGoals;
    using Mission::requiredGoals;

    // Speaks the first step that is still open, in list order, or Hint_EndMission when none is.
    // The list is built anew with each call, so enteredFlat is read as it stands at that moment.
    Routine TalkToSquadLeader() {
        // A bare goal name such as EnterSite takes the dialog with "Hint_" in front of it.
        // ForGoals names its dialog itself and stays open until all its goals are complete; Unless
        // depends on a flag and on no goal.
        co_await GiveHint(FindCharacter("SquadLeader"),
                          {HintStep::Unless(enteredFlat, "Hint_Flat"), "EnterSite",
                           HintStep::ForGoals("Hint_LiftSecured", {"SecuredElevatorDoors"}),
                           HintStep::ForGoals("Hint_FindPersons", {"FindMissingPersons", "RescueVictim"})},
                          "Hint_EndMission");
    }

    bool enteredFlat = false;
    // Filled by Collect when the mission is activated and kept up to date through OnSmokeChanged,
    // which the test calls by hand.
    SmokedRooms smokedRooms;

private:
    // The goals are added without being activated. The hint chain has to treat such unrevealed
    // goals as open.
    void InitGoals() override {
        AddRequiredGoals({"EnterSite", "SecuredElevatorDoors"});
        AddOptionalGoals({"FindMissingPersons", "RescueVictim"});
    }
    void CollectDialogs() override {
        MissionScript::CollectDialogs();
        AddParamedicSpeakers();
        // Each hint borrows a different generic line, so the subtitle alone tells which step has
        // spoken. Ready and Steady differ in their speaker codes, PA and PM.
        AddDialogs({{"Hint_Flat", {"GenericDialog.Empty_V1"}},
                    {"Hint_EnterSite", {"GenericDialog.Empty_V2"}},
                    {"Hint_LiftSecured", {"GenericDialog.Empty_V3"}},
                    {"Hint_FindPersons", {"GenericDialog.Empty_V4"}},
                    {"Hint_EndMission", {"GenericDialog.NoHeat_V1"}},
                    {"Ready", {"Rescue.PA_Ready"}},
                    {"Steady", {"Rescue.PM_Steady"}}});
        AddVictimAtAmbulanceDialog();
    }
    void OnMissionActivated() override {
        smokedRooms.Collect();
        MissionScript::OnMissionActivated();
    }
};

namespace {

// The leader already faces a player near the origin. Both rooms share one box through the YAML
// anchor and meet at z = 12: the Office reaches from 8 to 12, the Hall from 12 to 16. Only the
// Hall is given smoke to start with.
constexpr std::string_view LEVEL = R"(
- {name: SquadLeader, prefab: people/squad_leader, at: [-1, 0, 1], rotate: 135}
- {name: Smoke, FloorManager: {}}
- name: Hall
  at: [0, 0, 14]
  layer: Trigger
  BoxCollider: &room {center: [0, 1.25, 0], size: [4, 2.5, 4], isTrigger: true}
  SmokeRoom: {smokeStartValue: 0.5}
- {name: Office, at: [0, 0, 10], layer: Trigger, BoxCollider: *room, SmokeRoom: {}}
)";

using MissionScripts = RigTest;

TEST_F(MissionScripts, AHintChainSpeaksTheFirstOpenStepWhateverItsDialogIsCalled) {
    LiftFire& mission = Begin<LiftFire>(LEVEL);
    // Starts the talk and returns the line spoken, or "nothing" if no dialog opens in time, so a
    // silent chain shows up as a readable mismatch. The frames after Hide let one talk end before
    // the next begins.
    const auto hint = [&] {
        mission.StartRoutine(mission.TalkToSquadLeader());
        if (!RunUntil(Dialog::IsActive, 10)) return std::string("nothing");
        Step(2);
        const std::string subtitle = TextOf("Subtitle");
        Dialog::Hide();
        Step(2);
        return subtitle;
    };
    const auto text = [](const char* key) { return LocaMgr::GetLocaText(key); };

    EXPECT_EQ(hint(), text("GenericDialog.Empty_V1")) << "the flat is not entered yet";
    mission.enteredFlat = true;
    EXPECT_EQ(hint(), text("GenericDialog.Empty_V2"));
    mission.requiredGoals["EnterSite"] = GoalState::Complete;
    EXPECT_EQ(hint(), text("GenericDialog.Empty_V3")) << "while the doors are not even revealed";
    mission.requiredGoals["SecuredElevatorDoors"] = GoalState::Complete;
    mission.optionalGoals["FindMissingPersons"] = GoalState::Complete;
    // FindMissingPersons is complete but RescueVictim is not, so the step they share still speaks.
    // Only when the second is complete too does the chain reach its closing line.
    EXPECT_EQ(hint(), text("GenericDialog.Empty_V4")) << "one of its two goals is still open";
    mission.optionalGoals["RescueVictim"] = GoalState::Complete;
    EXPECT_EQ(hint(), text("GenericDialog.NoHeat_V1"));
}

TEST_F(MissionScripts, TheSmokedRoomsAreAskedForByName) {
    LiftFire& mission = Begin<LiftFire>(LEVEL);
    EXPECT_TRUE(mission.smokedRooms.Holds("Hall"));
    // Two different reasons for a no: the Office is a smoke room without smoke, while no Kitchen
    // exists in this level.
    EXPECT_FALSE(mission.smokedRooms.Holds("Office") || mission.smokedRooms.Holds("Kitchen"));

    SmokeRoom& hall = Get<SmokeRoom>("Hall");
    // Taking away exactly what is there brings the smoke to zero. The collection drops the room
    // once it is told of the change.
    hall.ChangeSmoke(-hall.Smoke());
    mission.smokedRooms.OnSmokeChanged(hall);
    EXPECT_FALSE(mission.smokedRooms.Holds("Hall"));
}

// The codes PA and PM both lead to the one name under NPC.Paramedic. VictimAtRTW has no speaker
// code and is shown without a name.
TEST_F(MissionScripts, TheParamedicIsNamedByEitherCodeAndTheStretcherHasItsRadioCall) {
    AddFile("Assets/Loca/loca_en.xml", R"(<language id="en">
        <NPC><Paramedic>Medic</Paramedic></NPC>
        <Rescue><PA_Ready>Ready.</PA_Ready><PM_Steady>Steady.</PM_Steady></Rescue>
        <GenericRadio><VictimAtRTW>Handed over.</VictimAtRTW></GenericRadio></language>)");
    Begin<LiftFire>(LEVEL);
    const auto show = [this](const char* dialog) {
        Dialog::Show(dialog);
        Step(2);
        const std::string subtitle = TextOf("Subtitle");
        Dialog::Hide();
        return subtitle;
    };
    EXPECT_EQ(show("Ready"), "Medic: Ready.");
    EXPECT_EQ(show("Steady"), "Medic: Steady.");
    EXPECT_EQ(show("VictimAtRTW"), "Handed over.");
    EXPECT_EQ(TakeLog("not found in loaded dialogs"), 0);
}

}  // namespace
}  // namespace com::brantov::vorlune
