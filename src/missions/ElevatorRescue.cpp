/*
 * Runs the rescue along two courses that part when the lift comes down. If the player has calmed
 * the passengers by then, both walk to the ambulance; if not, the old man faints and has to be
 * carried, while the woman walks alone. Opened lift doors, the machine-room control and the
 * characters report through the event handlers, which start routines for whatever takes time. Both
 * courses end in CountRescued, which completes the rescue with the second person. Taping off the
 * doors is a goal of its own, held back by one area until the lift is cleared.
 */
#include <array>

#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/player/Player.h"
#include "game/shell/GameProgress.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/LevelObjectCollection.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/interaction/PointOfInterest.h"
#include "game/world/items/Item.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// The lift of the apartment block is stuck between the first and the second floor with a young woman and an old man
/// inside. The facility manager brings the key of the machine room; the lift is lowered from there, and its doors are
/// taped off once the people are out.
class ElevatorRescue final : public MissionScript {
    // How long HandleElevatorDown waits after the control is used before it detaches the
    // passengers and lets them be spoken to.
    static constexpr float LIFT_DOWN_SECONDS = 3.2f;

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override;
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnPickup(Item& item) override;
    void OnExamined(PointOfInterest& point) override;
    bool OnInteract(NPC& npc) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnNPCKnockedOut(NPC& npc, bool isKnockedOut) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    void OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) override;

    Routine HandleFacilityManagerAppear();
    Routine HandleElevatorDown();
    Routine PlayVictimToRTW();
    void OpenLiftDoor(bool& opened, int floor, const char* response);
    void SetCalmPoints(bool enabled);
    void CountRescued();

    Ref<NPC> SquadLeader;
    Ref<NPC> Victim;
    Ref<NPC> VictimOld;
    Ref<NPC> Paramedic;
    Ref<NPC> FacilityManager;
    // Separates the first talk with the manager, which brings the key, from later ones, which
    // bring the hint about the TriWrench.
    bool gaveKey = false;
    bool hasTriWrench = false;
    // One flag for each lift door, passed to OpenLiftDoor by reference so that a door opened again
    // is ignored.
    bool openOG1 = false;
    bool openOG2 = false;
    // Read when the lift has come down: it decides whether the old man walks or faints.
    bool victimCalm = false;
    // Set by the first run of PlayVictimToRTW, which both a pickup and an interaction can start.
    bool victimsSendToRTW = false;
    // Index 0 belongs to the door on OG1 and index 1 to the one on OG2; OpenLiftDoor relies on
    // this order.
    std::array<Ref<PointOfInterest>, 2> calmPatient;
    Ref<SceneObject> FacilityManagerCar;
    Ref<SceneObject> NAVMesh_Carve_Elevator;
    LevelObjectCollection<Interaction> tapedAreas;
    Ref<Interaction> tapedAreaElevator;
    Ref<Item> keyControlRoom;
    // Counts people who have reached care, on foot or on the stretcher. The rescue needs two.
    int rescuedNPC = 0;
};

REGISTER_COMPONENT(ElevatorRescue);

void ElevatorRescue::InitGoals() {
    MissionScript::InitGoals();
    AddRequiredGoals({"InspectSite", "RescueVictim"});
    AddOptionalGoals({"MovedElevator", "SecuredElevatorDoors", "CalmedVictim", "DisableAlarm"});

    BindWalkTargets({"ToFacilityManager", "ToRTW_V1", "ToRTW_V2"});
    ExpectObjects({"LF24", STRETCHER, "Trigger_Intro", "POI_ElevatorVictims", "ElevatorDoor_OG1", "ElevatorDoor_OG2",
                   "ElevatorControl", "ElevatorAlarm", "TriWrench", "FacilityManager_Pos", "Victim_CaryngPos"});
    SquadLeader = FindCharacter("SquadLeader");
    FacilityManager = FindCharacter("ApartmentFacilityManagerM01");
    Victim = FindCharacter("ApartmentElevatorVictimF01");
    VictimOld = FindCharacter("ApartmentElevatorVictimMO01");
    Paramedic = FindCharacter("Paramedic");
    SquadLeader->SetInteractable(true);
    SquadLeader->SetCallForPlayer(true);
    FacilityManager->SetInteractable(true);

    calmPatient = {FindLevelObject<PointOfInterest>("POI_CalmPatient_OG1"),
                   FindLevelObject<PointOfInterest>("POI_CalmPatient_OG2")};
    // Nobody can be calmed through a closed door: OpenLiftDoor gives each point its collider.
    for (const Ref<PointOfInterest>& point : calmPatient) point->SetCollider(false);
    keyControlRoom = FindItem("Key_Elevator_ControlRoom");
    // The key stays out of the level until the manager hands it over in OnInteract.
    keyControlRoom->Object().SetActive(false);
    FacilityManagerCar = FindSceneObject("FacilityManager_Car");
    FacilityManagerCar->SetActive(false);
    NAVMesh_Carve_Elevator = FindSceneObject("NAVMesh_Carve_Elevator");
    tapedAreas = LevelObjectCollection<Interaction>(
        {"TapedArea_UG", "TapedArea_EG", "TapedArea_OG1", "TapedArea_OG2", "TapedArea_OG3"});
    tapedAreaElevator = tapedAreas["TapedArea_OG1"];
    // This area stays closed to the player until people have left the lift, so
    // SecuredElevatorDoors, which needs all five, can't be finished before then.
    tapedAreaElevator->SetCollider(false);
}

void ElevatorRescue::CollectDialogs() {
    MissionScript::CollectDialogs();
    AddSpeakers({{"GF", "SquadLeader"},
                 {"FM", "ApartmentFacilityManagerM01"},
                 {"E1", "ApartmentElevatorVictimF01"},
                 {"E2", "ApartmentElevatorVictimMO01"}});
    // Where E1_, E2_, GF_ or FM_ follows the dot, it matches a speaker tag above. The PM_ lines
    // carry a tag that isn't in that list.
    AddDialogs({
        {"Intro", {"ElevatorRescue.GF_Intro_P1", "ElevatorRescue.GF_Intro_P2", "ElevatorRescue.GF_Intro_P3"}},
        {"KeyArrived", {"ElevatorRescueRadio.GF_KeyArrived"}},
        {"Hint_InspectSite", {"ElevatorRescue.GF_Hint_InspectSite"}},
        {"Hint_ElevatorRescue", {"ElevatorRescue.GF_Hint_ElevatorRescue"}},
        {"Hint_RescueVictim", {"ElevatorRescue.GF_Hint_RescueVictim"}},
        {"GiveKey", {"ElevatorRescue.FM_GiveKey_P1", "ElevatorRescue.FM_GiveKey_P2", "ElevatorRescue.GiveKey_P3"}},
        {"HintTriWrench",
         {"ElevatorRescue.FM_HintTriWrench_P1", "ElevatorRescue.FM_HintTriWrench_P2",
          "ElevatorRescue.FM_HintTriWrench_P3"}},
        {"FoundTriWrench", {"ElevatorRescue.FoundTriWrench"}},
        {"Response_V1", {"ElevatorRescue.E1_Response_V1"}},
        {"Response_V2", {"ElevatorRescue.E1_Response_V2"}},
        {"FoundElevator_V1",
         {"ElevatorRescueRadio.FoundElevator", "ElevatorRescueRadio.GF_SearchControlRoom_P1",
          "ElevatorRescueRadio.SearchControlRoom_P2"}},
        {"FoundElevator_V2",
         {"ElevatorRescueRadio.FoundElevator", "ElevatorRescueRadio.UnconciousPerson",
          "GenericRadio.GF_Understand_V1"}},
        {"CalmPerson",
         {"ElevatorRescue.CalmPerson_P1", "ElevatorRescue.CalmPerson_P2", "ElevatorRescue.E1_CalmPerson_P3"}},
        {"ElevatorControl", {"ElevatorRescue.ElevatorControl"}},
        {"MovedElevator", {"ElevatorRescueRadio.MovedElevator_P1", "ElevatorRescueRadio.GF_MovedElevator_P2"}},
        {"CarryVictim", {"ElevatorRescue.CarryVictim"}},
        {"UsedElevatorButton", {"ElevatorRescue.UseElevatorButton"}},
        {"ParamedicResponse", {"ElevatorRescue.PM_ParamedicResponse"}},
        {"ParamedicEscort",
         {"ElevatorRescue.PM_ParamedicEscort_P1", "ElevatorRescue.PM_ParamedicEscort_P2",
          "ElevatorRescueRadio.PM_ParamedicEscort_P3", "GenericRadio.GF_Understand_V1"}},
        {"ParamedicCheck", {"ElevatorRescue.PM_ParamedicCheck"}},
        {"ParamedicHelp", {"ElevatorRescue.PM_ParamedicHelp_P1", "ElevatorRescue.E1_ParamedicHelp_P2"}},
        {"ParamedicReport", {"ElevatorRescueRadio.PM_ParamedicReport_P1", "ElevatorRescueRadio.ParamedicReport_P2"}},
    });
}

void ElevatorRescue::OnMissionPrepare() {
    FindVehicle("LF24")->SetState(true);
    MissionScript::OnMissionPrepare();
}

void ElevatorRescue::OnMissionActivated() {
    TurnToPlayer(SquadLeader);
    // Started as a routine, so its one-minute wait doesn't hold up the activation.
    StartRoutine(HandleFacilityManagerAppear());
    MissionScript::OnMissionActivated();
}

// Brings the manager in a minute after activation: his car appears, he is moved from wherever he
// stood to his place, and the squad leader walks over to him.
Routine ElevatorRescue::HandleFacilityManagerAppear() {
    co_await Seconds(60);
    FacilityManagerCar->SetActive(true);
    FacilityManager->Teleport(FindSceneObject("FacilityManager_Pos")->GetTransform().Position());
    FacilityManager->SetInteractable(true);
    FacilityManager->TurnTo(SquadLeader->PositionWS());
    TurnToPlayer(SquadLeader);
    SquadLeader->SetRun(false);
    SendTo(SquadLeader, "ToFacilityManager");
    Dialog::Show("KeyArrived");
}

// Waits for the ride to end and then settles how the rescue goes on. With victimCalm set, both
// passengers stay on their feet; without it, the old man faints and OnNPCKnockedOut arranges the
// scene around him.
Routine ElevatorRescue::HandleElevatorDown() {
    co_await Seconds(LIFT_DOWN_SECONDS);
    NAVMesh_Carve_Elevator->SetActive(false);
    // With no parent, the two no longer move along with what they were attached to and can walk or
    // be carried off.
    for (const Ref<NPC>& person : {Victim, VictimOld}) person->GetTransform().SetParent(nullptr);
    Dialog::Show("MovedElevator");
    if (!victimCalm) VictimOld->SetKnockedOut(true, false);
    Victim->SetInteractable(true);
    VictimOld->SetInteractable(true);
}

Routine ElevatorRescue::PlayVictimToRTW() {
    // Talking to the woman and then picking up the old man calls this twice; the second run ends
    // here, so she isn't sent off again.
    if (std::exchange(victimsSendToRTW, true)) co_return;
    // Undoes the gaze at the old man that OnNPCKnockedOut gave her.
    Victim->ClearLookAtTarget();
    Victim->SetInteractable(false);
    Victim->SetRun(false);
    SendTo(Victim, "ToRTW_V1");
    // A fainted man can't walk. He gets to the ambulance in the player's arms, and OnDropAtPOI
    // counts him there.
    if (VictimOld->IsKnockedOut()) co_return;
    co_await Seconds(1);
    VictimOld->ClearLookAtTarget();
    VictimOld->SetInteractable(false);
    VictimOld->SetRun(false);
    SendTo(VictimOld, "ToRTW_V2");
    // Reached only when both walk. If the old man is carried, CountRescued opens this area for
    // taping instead.
    tapedAreaElevator->SetCollider(true);
}

void ElevatorRescue::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_Intro") {
        SquadLeader->SetCallForPlayer(false);
        // The talk runs on by itself, so the goal is announced without waiting for its end.
        StartRoutine(Talk(SquadLeader, "Intro"));
        AnnounceRequiredGoal("InspectSite");
    }
    MissionScript::OnEntered(trigger);
}

void ElevatorRescue::OnPickup(Item& item) {
    if (item.Name() == "TriWrench" && !std::exchange(hasTriWrench, true)) {
        Dialog::Show("FoundTriWrench");
    } else if (item.Name() == VictimOld->Name()) {
        // The fainted man is carried as the item that bears his own name. She gets up from beside him to go along.
        Victim->KneelDown(false);
        Dialog::Show("CarryVictim");
        StartRoutine(PlayVictimToRTW());
    }
    MissionScript::OnPickup(item);
}

void ElevatorRescue::SetCalmPoints(bool enabled) {
    // This switches whole objects, whereas OpenLiftDoor switches only a collider. A door opened
    // after the calming therefore doesn't bring its point back.
    for (const Ref<PointOfInterest>& point : calmPatient) point->Object().SetActive(enabled);
}

void ElevatorRescue::OnExamined(PointOfInterest& point) {
    if (point.Name().starts_with("POI_CalmPatient")) {
        // One of the two points is enough: the first one examined sets the flag and removes both.
        if (!std::exchange(victimCalm, true)) {
            SetCalmPoints(false);
            if (!optionalGoals.IsComplete("CalmedVictim")) CompleteOptionalGoal("CalmedVictim");
        }
    } else if (point.Name() == "POI_ElevatorVictims") {
        // The report depends on when the player finds them: with the old man already unconscious,
        // the radio call mentions him instead of the search for the control room.
        Dialog::Show(VictimOld->IsKnockedOut() ? "FoundElevator_V2" : "FoundElevator_V1");
    }
    MissionScript::OnExamined(point);
}

bool ElevatorRescue::OnInteract(NPC& npc) {
    if (FacilityManager == &npc) {
        if (!std::exchange(gaveKey, true)) {
            StartRoutine(Talk(FacilityManager, "GiveKey"));
            // InitGoals had hidden the key, so it has to be active before it is offered. The talk
            // isn't awaited, and the offer is made while it is still running.
            keyControlRoom->Object().SetActive(true);
            FacilityManager->OfferItem(*keyControlRoom);
        } else {
            StartRoutine(Talk(FacilityManager, "HintTriWrench"));
        }
    } else if (Victim == &npc || VictimOld == &npc) {
        Victim->SetInteractable(false);
        // Once fainted, he must stay interactable, because the player still has to pick him up.
        if (!VictimOld->IsKnockedOut()) VictimOld->SetInteractable(false);
        Victim->KneelDown(false);
        Dialog::Show("CarryVictim");
        StartRoutine(PlayVictimToRTW());
    } else if (SquadLeader == &npc) {
        // The middle step names its dialog itself, since there is no Hint_MovedElevator row; the
        // other two have rows named after their goals.
        StartRoutine(GiveHint(
            SquadLeader, {"InspectSite", HintStep::ForGoals("Hint_ElevatorRescue", {"MovedElevator"}), "RescueVictim"},
            "Hint_Generic"));
        return true;
    }
    return false;
}

// With OG2 opened first, point 1 becomes usable, InspectSite completes and Response_V2 is heard.
// OG1 then enables point 0 and plays Response_V1, but leaves the finished goal alone.
void ElevatorRescue::OpenLiftDoor(bool& opened, int floor, const char* response) {
    if (std::exchange(opened, true)) return;
    calmPatient[floor]->SetCollider(true);
    if (!requiredGoals.IsComplete("InspectSite")) CompleteRequiredGoal("InspectSite", "RescueVictim");
    Dialog::Show(response);
}

void ElevatorRescue::OnFinished(Interaction& interaction, std::string_view item) {
    const std::string_view name = interaction.Name();
    if (name == "ElevatorDoor_OG1") {
        OpenLiftDoor(openOG1, 0, "Response_V1");
    } else if (name == "ElevatorDoor_OG2") {
        OpenLiftDoor(openOG2, 1, "Response_V2");
    } else if (name == "ElevatorControl") {
        StartRoutine(HandleElevatorDown());
        // The goal completes as soon as the control is used; the passengers are freed only after
        // the routine's 3.2 seconds.
        if (!optionalGoals.IsComplete("MovedElevator")) CompleteOptionalGoal("MovedElevator");
    } else if (name == "ElevatorAlarm") {
        CompleteOptionalGoal("DisableAlarm");
    }
    if (name.starts_with("TapedArea_") && !optionalGoals.IsComplete("SecuredElevatorDoors")) {
        // The goal shows itself with the first area taped, and has to be revealed before the same
        // event can complete it.
        if (optionalGoals["SecuredElevatorDoors"] == GoalState::Unknown) optionalGoals.Reveal("SecuredElevatorDoors");
        // The prefix alone isn't enough: the area must belong to the collection, and all its areas
        // must be done. After four of the five, the goal is still open.
        if (const auto handled = tapedAreas.OnHandled(interaction); handled.isMember && handled.allDone) {
            CompleteOptionalGoal("SecuredElevatorDoors");
        }
    }
    MissionScript::OnFinished(interaction, item);
}

void ElevatorRescue::OnNPCKnockedOut(NPC& npc, bool isKnockedOut) {
    // Only the old man's fainting matters here; his waking and other characters are passed over.
    if (VictimOld != &npc || !isKnockedOut) return;
    optionalGoals["CalmedVictim"] = GoalState::Failed;
    SetCalmPoints(false);
    PrepareToCarry(VictimOld);
    // She is moved first, because the turn towards the old man has to start from her new place.
    // She then kneels beside him until he is picked up or she is spoken to.
    Victim->Teleport(FindSceneObject("Victim_CaryngPos")->GetTransform().Position());
    Victim->TurnTo(VictimOld->PositionWS());
    Victim->SetLookAtTarget(VictimOld->Head());
    Victim->KneelDown(true);
    Victim->SetIgnorePlayer(true);
    Victim->SetInteractable(true);
}

void ElevatorRescue::CountRescued() {
    // The first arrival raises the count to 1 and returns; the second makes it 2 and goes on. It
    // doesn't matter who comes first or how, and a later call stops at the completed goal.
    if (++rescuedNPC < 2 || requiredGoals.IsComplete("RescueVictim")) return;
    // Wherever the second of them is looked after, the lift's doorway is free to be taped off.
    tapedAreaElevator->SetCollider(true);
    CompleteRequiredGoal("RescueVictim");
    GameProgress::UnlockTrophy("Lifesaver");
}

bool ElevatorRescue::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // Any drop other than the old man on the stretcher goes to the base class. A successful one is
    // counted and reported as handled.
    if (!TryLayOnStretcher(point, item, VictimOld, Paramedic)) return MissionScript::OnDropAtPOI(point, item);
    CountRescued();
    return true;
}

void ElevatorRescue::OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool /*success*/) {
    // Each person is paired with a path of their own, so the end of some other walk doesn't count
    // as reaching the ambulance.
    const bool arrived = (Victim == &npc && pathName == "ToRTW_V1") || (VictimOld == &npc && pathName == "ToRTW_V2");
    if (!arrived) return;
    Face(Ref<NPC>(&npc), Paramedic);
    CountRescued();
}

}  // namespace com::brantov::vorlune
