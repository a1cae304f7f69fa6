/*
 * Scripts a rescue whose progress lies in the goals and one flag. Triggers, examined points and
 * finished interactions move the goals on, and whatever takes time runs as a routine. The required
 * goals lead from InspectSite through OpenVehicle to RescueVictim. SecureVehicle is optional and
 * is lost if the door is cracked before the battery is disabled, and the cow is a side task that
 * ends at the paddock gate. The seated and the standing squad leader change places when
 * HelpSquadLeader is finished.
 */
#include "engine/animation/Animation.h"
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/MovingItem.h"
#include "game/world/paths/MotionPath.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// A car lies in the ditch, and the trapped driver is the squad leader himself. The cow that he swerved for is still
/// out. He is two characters: one who sits at the wheel, and one who takes over once he is free.
class VUCarDitch final : public MissionScript {
    static constexpr int PADDOCK_NODE = 4;  // of the cow's way home

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    bool OnInteract(NPC& npc) override;
    void OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) override;
    void OnItemPathNodeReached(MovingItem& item, MotionPath& path, int nodeIndex) override;

    void TrapSquadLeader();
    Routine PlayIntroDialog();
    Routine TalkToSquadLeader(Ref<NPC> npc);
    void CrackDriverDoor();
    Routine HandleCarShake();
    Routine HandleSquadLeaderRescued();
    Routine HandleCow();

    Ref<NPC> SquadLeader;
    Ref<NPC> SquadLeaderVictim;
    Ref<NPC> Paramedic;
    Ref<SceneObject> CrashedCar;
    Ref<PointOfInterest> TalkToVictim;
    Ref<MovingItem> Cow;
    Ref<MotionPath> escapePath;
    Ref<MotionPath> idlePath;
    Ref<Interaction> PaddockGate;
    // Set by cracking the door, not by looking at it. It tells apart the two hints given between
    // InspectSite and OpenVehicle.
    bool isDoorInspected = false;
};

REGISTER_COMPONENT(VUCarDitch);

void VUCarDitch::InitGoals() {
    AddRequiredGoals({"InspectSite", "OpenVehicle", "RescueVictim"});
    AddOptionalGoals({"SecureVehicle", "HandleCow"});

    BindWalkTargets({"GF_RTWPos", "Sani_RTWPos"});
    // No field refers to these. Apart from LF24, the callbacks know them by comparing names, so a
    // renamed object would match no branch.
    ExpectObjects({"LF24", "Trigger_Intro", "OpenLid", "DisableBattery", "CrackDriverDoor", "OpenDriverDoor",
                   "HelpSquadLeader", "ShooCow"});
    SquadLeader = FindCharacter("SquadLeader");
    SquadLeaderVictim = FindCharacter("SquadLeaderVictim");
    Paramedic = FindCharacter("Paramedic");
    CrashedCar = FindSceneObject("CrashedCar");
    TalkToVictim = FindLevelObject<PointOfInterest>("POI_TalkToGF");
    Cow = FindItem<MovingItem>("Cow");
    escapePath = FindPath("CowPath_Escape");
    idlePath = FindPath("CowPath_Idle");
    PaddockGate = FindLevelObject<Interaction>("PaddockGate");

    TrapSquadLeader();
    // While he is trapped he is spoken to through the point TalkToVictim, not as a character.
    SquadLeaderVictim->SetInteractable(false);
    Paramedic->SetInteractable(false);
    // Off until the cow has reached the paddock, so that the gate cannot finish HandleCow early.
    PaddockGate->SetCollider(false);
    MissionScript::InitGoals();
}

void VUCarDitch::CollectDialogs() {
    AddSpeakers({{"GF", "SquadLeader"}, {"PA", "Paramedic"}});
    AddDialogs({
        {"Intro_P1", {"VUCarDitch.Intro_P1"}},
        {"Intro_P2", {"VUCarDitch.GF_Intro_P2"}},
        {"Inspect_GF", {"VUCarDitch.Inspection_P1", "VUCarDitch.GF_Inspection_P2", "VUCarDitch.GF_Inspection_P3"}},
        {"Completed_RescueVictim", {"VUCarDitch.RescueVictim_Complete", "VUCarDitch.GF_RescueVictim_Complete"}},
        {"Failed_SecureVehicle",
         {"VUCarDitch.GF_FailedSecureVehicle_P1", "VUCarDitch.GF_FailedSecureVehicle_P2",
          "VUCarDitch.FailedSecureVehicle_P3", "VUCarDitch.GF_FailedSecureVehicle_P4"}},
        {"EndMission", {"VUCarDitch.PA_Endmission"}},
        {"Cow_Default", {"VUCarDitch.Cow_1"}},
        {"Cow_Question", {"VUCarDitch.Cow_2"}},
        {"ShooCow", {"VUCarDitch.Shoo_Cow"}},
        {"Hint_InspectVehicle", {"VUCarDitch.GF_Hint_InspectVehicle"}},
        {"Hint_OpenVehicle", {"VUCarDitch.GF_Hint_OpenVehicle"}},
        {"Hint_RescueVictim", {"VUCarDitch.GF_Hint_RescueVictim"}},
        {"Hint_EndMission", {"VUCarDitch.GF_Hint_EndMission"}},
        {"Inspect_DriverDoor", {"VUCarDitch.Inspect_DriverDoor"}},
        {"Inspect_Cow", {"VUCarDitch.Inspect_Cow"}},
        {"Hint_SecureVehicle", {"VUCarDitch.SecureVehicle", "VUCarDitch.GF_SecureVehicle"}},
        {"Complete_CrackedDriverDoor", {"VUCarDitch.Inspect_DriverDoorHint"}},
    });
    MissionScript::CollectDialogs();
}

void VUCarDitch::OnMissionPrepare() {
    FindVehicle("LF24")->SetState(true);
    TrapSquadLeader();
}

// Runs in InitGoals and again in OnMissionPrepare, so whatever is added here must bear repeating.
void VUCarDitch::TrapSquadLeader() {
    SquadLeader->Object().SetActive(false);
    SquadLeaderVictim->PlayAnim("PKWDriver");
}

void VUCarDitch::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_Intro") {
        StartRoutine(PlayIntroDialog());
        AnnounceRequiredGoal("InspectSite");
    }
    MissionScript::OnEntered(trigger);
}

Routine VUCarDitch::PlayIntroDialog() {
    Dialog::Show("Intro_P1");
    co_await Talk(SquadLeaderVictim, "Intro_P2");
}

void VUCarDitch::OnExamined(PointOfInterest& point) {
    if (TalkToVictim == &point) {
        // Has to start before the goal is reached. The routine chooses its words by InspectSite,
        // and the other way round he would give a hint instead of "Inspect_GF".
        StartRoutine(TalkToSquadLeader(SquadLeaderVictim));
        ReachRequiredGoal("InspectSite", "OpenVehicle");
    }
    MissionScript::OnExamined(point);
}

bool VUCarDitch::OnInteract(NPC& npc) {
    if (SquadLeader == &npc) StartRoutine(TalkToSquadLeader(SquadLeader));
    if (Paramedic == &npc) StartRoutine(Talk(Paramedic, "EndMission"));
    return false;
}

Routine VUCarDitch::TalkToSquadLeader(Ref<NPC> npc) {
    // The tests follow the course of the mission, and the first unfinished stage decides. With the
    // site inspected and the door cracked but not open, he gives "Hint_OpenVehicle". The routine
    // serves both of his characters, hence the parameter.
    if (!requiredGoals.IsComplete("InspectSite")) {
        co_await Talk(npc, "Inspect_GF");
    } else if (!isDoorInspected) {
        co_await Talk(npc, "Hint_InspectVehicle");
    } else if (!requiredGoals.IsComplete("OpenVehicle")) {
        co_await Talk(npc, "Hint_OpenVehicle");
        optionalGoals.Reveal("SecureVehicle");
    } else {
        co_await GiveHint(npc, {"RescueVictim"}, "Hint_EndMission");
    }
}

void VUCarDitch::OnFinished(Interaction& interaction, std::string_view item) {
    const std::string& name = interaction.Name();
    // Read once, before a branch changes the goal.
    const GoalState securing = optionalGoals["SecureVehicle"];
    // The hint comes only while the goal is still unknown, so opening the lid later does not
    // repeat it.
    if (name == "OpenLid" && securing == GoalState::Unknown) {
        Dialog::Show("Hint_SecureVehicle");
        optionalGoals.Reveal("SecureVehicle");
    } else if (name == "DisableBattery" && securing != GoalState::Failed) {
        CompleteOptionalGoal("SecureVehicle");
    } else if (name == "CrackDriverDoor") {
        CrackDriverDoor();
    } else if (name == "OpenDriverDoor") {
        CompleteRequiredGoal("OpenVehicle", "RescueVictim");
        Dialog::Show("Hint_RescueVictim");
    } else if (name == "HelpSquadLeader") {
        StartRoutine(HandleSquadLeaderRescued());
    } else if (name == "ShooCow") {
        StartRoutine(HandleCow());
    } else if (PaddockGate == &interaction) {
        CompleteOptionalGoal("HandleCow");
    }
    MissionScript::OnFinished(interaction, item);
}

void VUCarDitch::CrackDriverDoor() {
    isDoorInspected = true;
    // A goal that is merely revealed is not enough: with the lid open but the battery still on,
    // the car shakes and the goal fails.
    if (optionalGoals.IsComplete("SecureVehicle")) {
        Dialog::Show("Complete_CrackedDriverDoor");
    } else {
        StartRoutine(HandleCarShake());
    }
}

Routine VUCarDitch::HandleCarShake() {
    // Fails before the first wait, so disabling the battery during the shaking or the talk no
    // longer completes the goal.
    optionalGoals["SecureVehicle"] = GoalState::Failed;
    co_await Seconds(0.2f);
    CrashedCar->GetComponent<Animation>()->Play("PKW_shaking");
    co_await Talk(SquadLeaderVictim, "Failed_SecureVehicle");
}

Routine VUCarDitch::HandleSquadLeaderRescued() {
    // The change of characters comes first, because the talk and the walk below need the standing
    // one. The point goes too, as it would start a talk with the character just hidden.
    SquadLeader->Object().SetActive(true);
    SquadLeaderVictim->Object().SetActive(false);
    TalkToVictim->Object().SetActive(false);
    co_await Seconds(0.5f);
    co_await Talk(SquadLeader, "Completed_RescueVictim");
    SquadLeader->SetRun(false);
    SendTo(SquadLeader, "GF_RTWPos");
    // The paramedic sets out three seconds after him. Only the squad leader's arrival is awaited
    // below.
    co_await Seconds(3);
    SendTo(Paramedic, "Sani_RTWPos");
    co_await Arrival(SquadLeader);
    co_await Seconds(2);
    CompleteRequiredGoal("RescueVictim");
    // Comes after the goal, so "EndMission" cannot be heard before the rescue is complete.
    Paramedic->SetInteractable(true);
}

void VUCarDitch::OnNPCFinishedPath(NPC& npc, std::string_view /*pathName*/, bool /*success*/) {
    // Path and success are not looked at: he can be spoken to after a walk that failed, too.
    if (SquadLeader == &npc) SquadLeader->SetInteractable(true);
}

Routine VUCarDitch::HandleCow() {
    Dialog::Show("ShooCow");
    co_await Seconds(5);
    // The cow gets its path before it may move.
    Cow->SetPath(escapePath);
    Cow->SetEnableMovement(true);
}

void VUCarDitch::OnItemPathNodeReached(MovingItem& item, MotionPath& path, int nodeIndex) {
    // Node 3 is ignored, node 4 makes the switch, and a later node would do so too. Once the cow
    // is on idlePath its nodes no longer match escapePath, so they do not set the path again.
    if (Cow != &item || escapePath != &path || nodeIndex < PADDOCK_NODE) return;
    PaddockGate->SetCollider(true);
    Cow->SetPath(idlePath);
    Cow->SetEnableMovement(true);
}

}  // namespace com::brantov::vorlune
