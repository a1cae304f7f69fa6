/*
 * Runs a kitchen fire as a set of event handlers that move named goals on, and coroutines for the
 * scenes that take time. Setup looks up characters, triggers and rooms by name; from then on
 * triggers, examined points, conversations, smoke and the ladder report in through the overrides.
 * The man on the terrace takes the longest path: victimState records how far the ladder has
 * brought him, and both ways down end in PlayVictimMovesToRTW, which completes his rescue goal on
 * arrival. A collapse fails that goal instead and leaves him to be carried.
 */
#include "engine/physics/Collider.h"
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/mission/SmokedRooms.h"
#include "game/shell/GameProgress.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/LevelObjectCollection.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/interaction/PointOfInterest.h"
#include "game/world/items/Item.h"
#include "game/world/vehicles/Crane.h"

namespace com::brantov::vorlune {

/// The canteen's kitchen burns at lunchtime. Two workers are still at their desks upstairs, and one has fled onto the
/// roof terrace, from where he comes down through the building under a hood or in the turntable ladder's cabin.
class FireKitchen final : public MissionScript {
    // HandleDLKRescue moves him from OnBalcony to InsideCabin, and OnCraneReachedGround on to
    // DownOnGround. Walking down through the building leaves the value at OnBalcony, so it tells
    // how the ladder rescue stands, not where he is.
    enum class VictimState { OnBalcony, InsideCabin, DownOnGround };

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override;
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnSmokeChanged(SmokeRoom& room) override;
    bool OnInteract(NPC& npc) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    void OnNPCKnockedOut(NPC& npc, bool isKnockedOut) override;
    void OnCraneMovingDown() override;
    void OnCraneReachedGround() override;

    Routine PlayIntro();
    // The NPC is taken by value because a coroutine keeps its parameters across each co_await,
    // while a reference could outlive what it refers to. A bare pointer is enough for the dialog,
    // since OnInteract passes string literals.
    Routine PlayEvacuateVictims(Ref<NPC> addressed, const char* dialogId);
    void TalkToVictimTerrace();
    Routine HandleDLKRescue();
    Routine EvacuateVictimTerrace();
    Routine PlayVictimMovesToRTW();

    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> Victim_RoofTerrace;
    Ref<NPC> Victim_IndoorM;
    Ref<NPC> Victim_IndoorF;
    VictimState victimState = VictimState::OnBalcony;
    // Goes off and on together with the man himself, in HandleDLKRescue and OnCraneReachedGround.
    Ref<Collider> PlayerCollider_VictimTerrace;
    Ref<LevelTrigger> introTrigger;
    // May be null; TalkToVictimTerrace then sends him through the building.
    Ref<LevelTrigger> DLKCabinTrigger;
    LevelObjectCollection<PointOfInterest> examinedRooms;
    SmokedRooms smokedRooms;
    Ref<Crane> DLK;
    // The man becomes a child of this transform for the ride, so the cabin carries him along
    // without code that moves him frame by frame.
    Ref<Transform> cabinNPCSpot;
};

REGISTER_COMPONENT(FireKitchen);

void FireKitchen::InitGoals() {
    AddRequiredGoals({"EnterSite", "InspectSite", "AllFireOut"});
    AddOptionalGoals({"InspectRooms", "EvacuateBuilding", "RescueVictim", "VentilateRooms", "ResetBMZ"});

    // The SendTo calls of this class use these four names, so renaming a target means changing
    // both places.
    BindWalkTargets({"GF_IntroPos", "Victim_F01Pos", "Victim_M01Pos", "Victim_RTWPos"});
    ExpectObjects({"LF24", STRETCHER, "Trigger_EnterSite", "Trigger_VictimRoofterrace", "Trigger_VictimsEvacuate",
                   "POI_BurningKitchen", "BMZReset", ESCAPE_HOOD});
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    Victim_RoofTerrace = FindCharacter("OfficeWorkerM02");
    Victim_IndoorM = FindCharacter("OfficeWorkerM01");
    Victim_IndoorF = FindCharacter("OfficeWorkerF01");
    // Searched for beneath the man's own object, hence after FindCharacter has filled
    // Victim_RoofTerrace.
    PlayerCollider_VictimTerrace = FindChild<Collider>(Victim_RoofTerrace->Object(), "PlayerCollider");
    introTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    DLKCabinTrigger = FindLevelObject<LevelTrigger>("InsideTrigger");
    // Fifteen points make up InspectRooms. The burning kitchen is not among them, because
    // examining it moves the required goals instead.
    examinedRooms = LevelObjectCollection<PointOfInterest>(
        {"POI_Office_EG_01", "POI_Office_EG_02", "POI_Office_EG_03", "POI_Office_EG_04", "POI_Office_EG_Canteen",
         "POI_Office_OG01_01", "POI_Office_OG01_02", "POI_Office_OG01_03", "POI_Office_OG01_04",
         "POI_Office_ConferenceRoom", "POI_Office_OG02_01", "POI_Office_OG02_02", "POI_Office_OG02_03",
         "POI_Office_OG02_04", "POI_Office_OG02_05"});
    DLK = FindVehicle("DLK").As<Crane>();
    if (DLK) cabinNPCSpot = FindChild<Transform>(DLK->Object(), "NPCSpot");

    SquadLeader->SetInteractable(true);
    Paramedic->SetInteractable(false);
    Victim_RoofTerrace->SetInteractable(true);
    Victim_RoofTerrace->SetAwaitsItem(std::string(ESCAPE_HOOD));
    for (const Ref<NPC>& worker : {Victim_IndoorM, Victim_IndoorF}) {
        worker->SetInteractable(true);
        // Of those still inside, only the man on the terrace may collapse on his way out through the smoke.
        worker->SetIgnoreSmoke(true);
    }
    MissionScript::InitGoals();
}

void FireKitchen::CollectDialogs() {
    AddSpeakers(
        {{"GF", "SquadLeader"}, {"VM", "OfficeWorkerM01"}, {"VT", "OfficeWorkerM02"}, {"VF", "OfficeWorkerF01"}});
    // The keys are the names that Talk, Dialog::Show and GiveHint are called with, so a key
    // changed here has to change there too. The three evacuation talks share Evacuate_P1 as their
    // first entry and differ in the reply.
    AddDialogs({
        {"Intro", {"FireKitchen.GF_Intro_P1", "FireKitchen.GF_Intro_P2"}},
        {"Hint_InspectSite", {"FireKitchen.GF_Hint_InspectSite"}},
        {"Hint_EnterSite", {"FireKitchen.GF_Hint_EnterSite"}},
        {"Hint_AllFireOut", {"FireKitchen.GF_Hint_AllFireOut"}},
        {"Hint_EndMission", {"FireKitchen.GF_Hint_EndMission"}},
        {"Evacuate_F", {"FireKitchen.Evacuate_P1", "FireKitchen.VF_Evacuate_P2"}},
        {"Evacuate_M", {"FireKitchen.Evacuate_P1", "FireKitchen.VM_Evacuate_P2"}},
        {"Evacuate_RoofTerrace", {"FireKitchen.Evacuate_P1", "FireKitchen.VT_Evacuate_P2"}},
        {"DLKRescue", {"FireKitchen.DLKRescue_P1", "FireKitchen.VT_DLKRescue_P2"}},
        {"RoomEGOffice01", {"GenericDialog.Empty_V1"}},
        {"RoomEGOffice02", {"GenericDialog.Empty_V1"}},
        {"RoomEGOffice03", {"GenericDialog.Empty_V3"}},
        {"RoomEGOffice04", {"GenericDialog.Empty_V2"}},
        {"RoomEGCanteen", {"GenericDialog.Empty_V4"}},
        {"RoomOG01Office01", {"GenericDialog.Victim_Danger"}},
        {"RoomOG01Office02", {"GenericDialog.Empty_V1"}},
        {"RoomOG01Office03", {"GenericDialog.Empty_V1"}},
        {"RoomOG01Office04", {"GenericDialog.Empty_V3"}},
        {"RoomOG01ConferenceRoom", {"GenericDialog.Empty_V2"}},
        {"RoomOG02Office01", {"GenericDialog.Empty_V3"}},
        {"RoomOG02Office02", {"GenericDialog.Empty_V2"}},
        {"RoomOG02Office03", {"GenericDialog.Empty_V4"}},
        {"RoomOG02Office04", {"GenericDialog.Empty_V1"}},
        {"RoomOG02Office05", {"GenericDialog.Empty_V2"}},
        {"EnterSide", {"FireKitchenRadio.EnterSite_P1", "FireKitchenRadio.GF_EnterSite_P2"}},
        {"Inspect_BMZLocation", {"FireKitchen.Inspect_BMZLocation"}},
        {"Inspect_Fire", {"FireKitchenRadio.Inspect_Fire_P1", "FireKitchenRadio.GF_Inspect_Fire_P2"}},
        {"DLKDown", {"FireKitchen.DLKDown"}},
    });
    AddVictimAtAmbulanceDialog();
    MissionScript::CollectDialogs();
}

void FireKitchen::OnMissionPrepare() {
    FindVehicle("LF24")->SetState(true);
    DLK->SetState(true);
    DLK->SetCraneOpen(true);
    MissionScript::OnMissionPrepare();
}

void FireKitchen::OnMissionActivated() {
    // OnSmokeChanged puts its question to this collection, so it is filled first, ahead of the
    // intro and the base class.
    smokedRooms.Collect();
    AnnounceRequiredGoal("EnterSite");
    StartRoutine(PlayIntro());
    MissionScript::OnMissionActivated();
}

// The leader sets off at once, but his briefing waits for two things in turn: his arrival, then
// the player inside introTrigger. A player who is there early hears nothing until the leader has
// come.
Routine FireKitchen::PlayIntro() {
    SquadLeader->SetRun(true);
    SendTo(SquadLeader, "GF_IntroPos");
    co_await Seconds(1);
    co_await Arrival(SquadLeader);
    co_await PlayerInside(introTrigger);
    co_await Talk(SquadLeader, "Intro");
}

// Triggers can be crossed repeatedly, so an optional goal is revealed only out of Unknown. If the
// man has already come down by ladder, RescueVictim is Complete, and entering his trigger
// afterwards leaves it so.
void FireKitchen::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_EnterSite") {
        ReachRequiredGoal("EnterSite", "InspectSite");
    } else if (trigger.Name() == "Trigger_VictimRoofterrace") {
        if (optionalGoals["RescueVictim"] == GoalState::Unknown) optionalGoals.Reveal("RescueVictim");
    } else if (trigger.Name() == "Trigger_VictimsEvacuate") {
        if (optionalGoals["EvacuateBuilding"] == GoalState::Unknown) optionalGoals.Reveal("EvacuateBuilding");
    }
    MissionScript::OnEntered(trigger);
}

void FireKitchen::OnExamined(PointOfInterest& point) {
    // OnHandled is asked about whatever point was examined, room or not. The second test keeps
    // another look into a room from completing the goal again once the list is done.
    if (examinedRooms.OnHandled(point).allDone && !optionalGoals.IsComplete("InspectRooms")) {
        CompleteOptionalGoal("InspectRooms");
    }
    if (point.Name() == "POI_BurningKitchen") {
        ReachRequiredGoal("InspectSite", "AllFireOut");
        // VentilateRooms may have left Unknown before anyone looks into the kitchen, since
        // OnSmokeChanged can complete it without its having been revealed. The test keeps that
        // result.
        if (optionalGoals["VentilateRooms"] == GoalState::Unknown) optionalGoals.Reveal("VentilateRooms");
    }
    MissionScript::OnExamined(point);
}

void FireKitchen::OnFinished(Interaction& interaction, std::string_view item) {
    // One condition guards both the trophy and the goal, so a second reset brings neither again.
    if (interaction.Name() == "BMZReset" && !optionalGoals.IsComplete("ResetBMZ")) {
        GameProgress::UnlockTrophy("Everything Under Control");
        CompleteOptionalGoal("ResetBMZ");
    }
    MissionScript::OnFinished(interaction, item);
}

void FireKitchen::OnSmokeChanged(SmokeRoom& room) {
    MissionScript::OnSmokeChanged(room);
    // The goal hangs on the answer of smokedRooms alone, not on how the smoke got out.
    if (smokedRooms.OnSmokeChanged(room)) CompleteOptionalGoal("VentilateRooms");
}

// The references are compared with the address of the NPC, so identity decides, not the name. The
// talks run as routines of their own, and the base class's answer is returned without waiting for
// them to end.
bool FireKitchen::OnInteract(NPC& npc) {
    if (SquadLeader == &npc) {
        StartRoutine(GiveHint(SquadLeader, {"EnterSite", "InspectSite", "AllFireOut"}, "Hint_EndMission"));
    } else if (Victim_RoofTerrace == &npc) {
        TalkToVictimTerrace();
    } else if (Victim_IndoorF == &npc) {
        StartRoutine(PlayEvacuateVictims(Victim_IndoorF, "Evacuate_F"));
    } else if (Victim_IndoorM == &npc) {
        StartRoutine(PlayEvacuateVictims(Victim_IndoorM, "Evacuate_M"));
    }
    return MissionScript::OnInteract(npc);
}

// Addressing either worker sends both out. Once the talk is over both lose their interaction, so
// the one not spoken to cannot be asked to leave a second time. Victim_IndoorM follows one second
// after Victim_IndoorF, and the goal completes when both have been sent, not when they arrive.
Routine FireKitchen::PlayEvacuateVictims(Ref<NPC> addressed, const char* dialogId) {
    co_await Talk(addressed, dialogId);
    for (const Ref<NPC>& worker : {Victim_IndoorF, Victim_IndoorM}) {
        worker->SetInteractable(false);
        worker->SetIgnorePlayer(true);
        worker->ClearLookAtTarget();
    }
    SendTo(Victim_IndoorF, "Victim_F01Pos");
    co_await Seconds(1);
    SendTo(Victim_IndoorM, "Victim_M01Pos");
    CompleteOptionalGoal("EvacuateBuilding");
}

void FireKitchen::TalkToVictimTerrace() {
    switch (victimState) {
        case VictimState::OnBalcony:
            // The trigger is read at the moment of the conversation: occupied means the ladder,
            // empty or absent means the stairs. The conditional calls just one of the two
            // coroutines, so the other scene is not even created.
            StartRoutine(DLKCabinTrigger && DLKCabinTrigger->IsInside() ? HandleDLKRescue() : EvacuateVictimTerrace());
            break;
        case VictimState::InsideCabin: break;
        case VictimState::DownOnGround: StartRoutine(Talk(Victim_RoofTerrace, "Hint_AllFireOut")); break;
    }
}

Routine FireKitchen::HandleDLKRescue() {
    // Interaction goes off before the talk because victimState stays OnBalcony until the last
    // line. Another interaction in between would start a second rescue.
    Victim_RoofTerrace->SetInteractable(false);
    Victim_RoofTerrace->ClearLookAtTarget();
    co_await Talk(Victim_RoofTerrace, "DLKRescue");
    co_await Seconds(1);
    // Nothing suspends from here to the end, so a landing ladder finds him either still on the
    // terrace or fully stowed. Position and rotation are local values: they put him exactly on
    // cabinNPCSpot because it has become his parent beforehand.
    Victim_RoofTerrace->SetEnabled(false);
    PlayerCollider_VictimTerrace->SetEnabled(false);
    Transform& victim = Victim_RoofTerrace->GetTransform();
    victim.SetParent(cabinNPCSpot);
    victim.SetLocalPosition(Vec3(0));
    victim.SetLocalRotation(NO_ROTATION);
    victimState = VictimState::InsideCabin;
}

// Nothing here asks whether he has been given the hood. He sets off without it too, and the walk
// has to reckon with a collapse in the smoke.
Routine FireKitchen::EvacuateVictimTerrace() {
    co_await Talk(Victim_RoofTerrace, "Evacuate_RoofTerrace");
    Victim_RoofTerrace->SetInteractable(false);
    StartRoutine(PlayVictimMovesToRTW());
}

Routine FireKitchen::PlayVictimMovesToRTW() {
    SendTo(Victim_RoofTerrace, "Victim_RTWPos");
    // The wait ends on arrival or on a collapse, whichever comes first, and the next test tells
    // them apart. After a collapse the routine leaves without a word, as OnNPCKnockedOut deals
    // with the goal; after an arrival, goal and trophy follow together.
    co_await While([this] { return Victim_RoofTerrace->IsFollowingPath() && !Victim_RoofTerrace->IsKnockedOut(); });
    if (Victim_RoofTerrace->IsKnockedOut() || optionalGoals.IsComplete("RescueVictim")) co_return;
    CompleteOptionalGoal("RescueVictim");
    GameProgress::UnlockTrophy("Lifesaver");
}

void FireKitchen::OnCraneMovingDown() {
    Dialog::Show("DLKDown");
    MissionScript::OnCraneMovingDown();
}

void FireKitchen::OnCraneReachedGround() {
    // The ladder may come down more than once. Only a landing with him aboard puts him out, and
    // DownOnGround makes the next one skip this block.
    if (victimState == VictimState::InsideCabin) {
        Transform& victim = Victim_RoofTerrace->GetTransform();
        // Detached first, so that later movements of the ladder no longer carry him. He is then
        // set 1.5 units ahead of his place: from (10, 0, 4), facing (0, 0, 1), he comes to (10, 0,
        // 5.5). He is switched on after the move and so appears at the new spot.
        victim.SetParent({});
        victim.SetPosition(victim.Position() + victim.Forward() * 1.5f);
        Victim_RoofTerrace->SetEnabled(true);
        PlayerCollider_VictimTerrace->SetEnabled(true);
        Victim_RoofTerrace->SetInteractable(false);
        victimState = VictimState::DownOnGround;
        StartRoutine(PlayVictimMovesToRTW());
    }
    MissionScript::OnCraneReachedGround();
}

// An accepted hood ends the matter, and neither the stretcher nor the base class gets to see the
// drop. The stretcher merely adds its dialog and still leaves the answer to the base class.
bool FireKitchen::OnDropAtPOI(PointOfInterest& point, Item& item) {
    if (TryGiveEscapeHood(point, item, Victim_RoofTerrace)) return true;
    if (TryLayOnStretcher(point, item, Victim_RoofTerrace, Paramedic)) Dialog::Show("VictimAtRTW");
    return MissionScript::OnDropAtPOI(point, item);
}

void FireKitchen::OnNPCKnockedOut(NPC& npc, bool isKnockedOut) {
    // Only his collapse matters here. A call with isKnockedOut false, or for another character,
    // goes straight on to the base class.
    if (Victim_RoofTerrace == &npc && isKnockedOut) {
        PrepareToCarry(Victim_RoofTerrace);
        if (optionalGoals["RescueVictim"] != GoalState::Failed) optionalGoals["RescueVictim"] = GoalState::Failed;
    }
    MissionScript::OnNPCKnockedOut(npc, isKnockedOut);
}

}  // namespace com::brantov::vorlune
