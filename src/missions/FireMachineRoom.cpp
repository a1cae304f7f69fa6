/*
 * Leads the player from a missing building map to a fire in the lift's machine room, with handlers
 * that complete goals and coroutines that play the scenes. Examining the map's place sets
 * askForMasterKey, and the next talk with the janitor turns that into a key on offer. The fire can
 * also be reached without the map, in which case both earlier goals close together. The heat
 * check, the taped lift doors and the alarm panel's reset are optional goals beside this path.
 */
#include "game/characters/NPC.h"
#include "game/mission/MissionScript.h"
#include "game/shell/GameProgress.h"
#include "game/world/fire/HeatArea.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/LevelObjectCollection.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/interaction/PointOfInterest.h"
#include "game/world/items/Item.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// The lift's drive burns in its machine room on the office building's roof. The fire brigade's map of the building is
/// missing from the alarm panel, so the squad leader and the caretaker show the way.
class FireMachineRoom final : public MissionScript {
    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override;
    void OnMissionActivated() override;

    bool OnInteract(NPC& npc) override;
    void OnExamined(PointOfInterest& point) override;
    void OnEntered(LevelTrigger& trigger) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnStoppedBurning(FlammableObject& fire, bool burnedOut) override;
    void OnFireCleared() override;
    void OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects) override;

    Routine PlayIntro();
    Routine PlayMissingBMZMap();
    Routine OnTalkToSquadJanitor();
    void SetMissingMapRepeat(bool on) const;

    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> Janitor;
    // Takes the values 0, 1 and 2, where 2 means that the next small talk starts over at 0.
    int janitorDialogID = 0;
    Ref<LevelTrigger> introTrigger;
    Ref<LevelTrigger> BMZTrigger;
    // Together with offeredMasterKey this marks three stages: both false before the map is
    // examined, this one true while the key is wanted, the other true once it has been offered.
    bool askForMasterKey = false;
    bool offeredMasterKey = false;
    Ref<Item> masterKeyItem;
    // Holds POI_MissingMapRepeat, the point for later looks, and not POI_MissingMap, whose
    // examination starts the scene with the squad leader.
    Ref<PointOfInterest> missingMapPoi;
    Ref<PointOfInterest> poiSmell;
    LevelObjectCollection<Interaction> tapedAreas;
    Ref<HeatArea> heatSource;
};

REGISTER_COMPONENT(FireMachineRoom);

void FireMachineRoom::InitGoals() {
    MissionScript::InitGoals();
    AddRequiredGoals({"InspectSite", "EnterSite", "AllFireOut"});
    AddOptionalGoals({"CheckHeat", "ResetBMZ", "SecuredElevatorDoors"});

    // PlayIntro uses the first two targets, PlayMissingBMZMap the last two.
    BindWalkTargets({"GF_IntroPos", "GF_BMZPos", "GF_InspectBMZPos", "GF_FrontPos"});
    ExpectObjects({"LF24", "Trigger_Fire", "POI_MissingMap", "BMZReset"});
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    Janitor = FindCharacter("OfficeJanitorM01");
    introTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    BMZTrigger = FindLevelObject<LevelTrigger>("Trigger_BMZ");
    missingMapPoi = FindLevelObject<PointOfInterest>("POI_MissingMapRepeat");
    poiSmell = FindLevelObject<PointOfInterest>("POI_ElevatorDoor_BurnetSmell");
    masterKeyItem = FindItem("Key_Master");
    tapedAreas = LevelObjectCollection<Interaction>({"TapedArea_UG2", "TapedArea_UG1", "TapedArea_EG", "TapedArea_OG"});
    heatSource = FindComponent<HeatArea>("HeatSource");

    SquadLeader->SetInteractable(true);
    SquadLeader->SetSkipDoorClosing(true);
    Paramedic->SetInteractable(false);
    Janitor->SetInteractable(true);
    // The repeat point stays off until PlayMissingBMZMap has run to its end.
    SetMissingMapRepeat(false);
    heatSource->Object().SetActive(false);
}

void FireMachineRoom::CollectDialogs() {
    MissionScript::CollectDialogs();
    AddSpeakers({{"GF", "SquadLeader"}, {"PA", "Paramedic"}, {"JA", "OfficeJanitorM01"}});
    AddDialogs({
        {"Intro", {"FireMachineRoom.GF_Intro"}},
        {"Hint_InspectSite", {"FireMachineRoom.GF_Hint_InspectSite"}},
        {"Hint_EnterSite", {"FireMachineRoom.GF_Hint_EnterSite"}},
        {"Hint_AllFireOut", {"FireMachineRoom.GF_Hint_AllFireOut"}},
        {"Hint_LiftSecured", {"FireMachineRoom.GF_Hint_LiftSecured"}},
        {"Hint_EndMission", {"FireMachineRoom.GF_Hint_EndMission"}},
        {"Janitor_Intro", {"FireMachineRoom.JA_Intro"}},
        {"GiveMasterKey",
         {"FireMachineRoom.AskForKey_P1", "FireMachineRoom.JA_AskForKey_P2", "FireMachineRoom.JA_AskForKey_P3"}},
        {"Janitor_Dialog", {"FireMachineRoom.JA_Dialog"}},
        {"FireFound", {"FireMachineRoomRadio.EnterSite_P1", "FireMachineRoomRadio.GF_EnterSite_P2"}},
        {"BurntSmell", {"FireMachineRoom.BurntSmell"}},
        {"MachineRoom", {"FireMachineRoom.MachineRoom_Smell"}},
        {"EnteredRoof", {"FireMachineRoomRadio.EnteredRoof_P1", "FireMachineRoomRadio.GF_EnteredRoof_P2"}},
        {"Inspect_BMZLocation", {"FireMachineRoom.Inspect_BMZLocation"}},
        {"Inspect_MissingMap",
         {"FireMachineRoom.Inspect_MissingMap_P1", "FireMachineRoom.GF_MissingMap_P2",
          "FireMachineRoom.Inspect_MissingMap_P3", "FireMachineRoom.GF_MissingMap_P4"}},
        {"Inspect_MissingMapRepeat", {"FireMachineRoom.Inspect_MissingMap_Repeat"}},
        {"Inspect_ElevatorDoor", {"FireMachineRoom.Inspect_ElevatorDoor"}},
        {"Inspect_RoofLadder", {"FireMachineRoom.Inspect_RoofLadder"}},
        {"ElevatorNotWorking", {"FireMachineRoom.ElevatorNotWorking"}},
    });
}

void FireMachineRoom::OnMissionPrepare() {
    FindVehicle("LF24")->SetState(true);
    MissionScript::OnMissionPrepare();
}

void FireMachineRoom::OnMissionActivated() {
    // The key stays out of the level until OnTalkToSquadJanitor switches it on for the handover.
    masterKeyItem->Object().SetActive(false);
    AnnounceRequiredGoal("InspectSite");
    StartRoutine(PlayIntro());
    MissionScript::OnMissionActivated();
}

// Switches the collider and leaves the object active. The method can be const because it changes
// what missingMapPoi refers to, not the reference itself.
void FireMachineRoom::SetMissingMapRepeat(bool on) const {
    missingMapPoi->SetCollider(on);
}

Routine FireMachineRoom::PlayIntro() {
    // He ignores the player on both of his walks and takes notice again in between, while he waits
    // at the trigger and gives his briefing.
    SquadLeader->SetIgnorePlayer(true);
    SquadLeader->SetRun(true);
    co_await WalkTo(SquadLeader, "GF_IntroPos");
    SquadLeader->SetIgnorePlayer(false);
    co_await PlayerInside(introTrigger);
    co_await Talk(SquadLeader, "Intro");
    SquadLeader->SetIgnorePlayer(true);
    co_await WalkTo(SquadLeader, "GF_BMZPos");
    SquadLeader->SetIgnorePlayer(false);
}

Routine FireMachineRoom::PlayMissingBMZMap() {
    co_await Talk(SquadLeader, "Inspect_MissingMap");
    // He stays put for as long as BMZTrigger is occupied, and goes to the panel once it is free.
    co_await While([this] { return BMZTrigger->IsInside(); });
    SquadLeader->SetRun(false);
    SendTo(SquadLeader, "GF_InspectBMZPos");
    // The five seconds run from the moment he is sent, not from his arrival. A walk of three
    // seconds leaves him two at the panel before he runs to the front.
    co_await Seconds(5);
    SquadLeader->SetRun(true);
    SendTo(SquadLeader, "GF_FrontPos");
    SetMissingMapRepeat(true);
}

bool FireMachineRoom::OnInteract(NPC& npc) {
    if (Janitor == &npc) {
        StartRoutine(OnTalkToSquadJanitor());
    } else if (SquadLeader == &npc) {
        // The steps keep the order in which InitGoals adds the required goals. The lift doors
        // follow with their dialog spelled out, because Hint_LiftSecured does not repeat the
        // goal's name as the other hints do.
        StartRoutine(GiveHint(SquadLeader,
                              {"InspectSite", "EnterSite", "AllFireOut",
                               HintStep::ForGoals("Hint_LiftSecured", {"SecuredElevatorDoors"})},
                              "Hint_EndMission"));
    }
    return false;
}

Routine FireMachineRoom::OnTalkToSquadJanitor() {
    // A wanted key goes before small talk. The item was switched off at activation, so it has to
    // be active again before it is offered. The early return leaves janitorDialogID alone, and the
    // small talk later goes on where it stopped.
    if (askForMasterKey) {
        co_await Talk(Janitor, "GiveMasterKey");
        masterKeyItem->Object().SetActive(true);
        Janitor->OfferItem(*masterKeyItem);
        askForMasterKey = false;
        offeredMasterKey = true;
        co_return;
    }
    // The two talks alternate: at 0 he gives Janitor_Intro and the count becomes 1, at 1
    // Janitor_Dialog and it becomes 2, and the third time 2 falls back to 0 for Janitor_Intro
    // again.
    if (janitorDialogID >= 2) janitorDialogID = 0;
    co_await Talk(Janitor, janitorDialogID == 0 ? "Janitor_Intro" : "Janitor_Dialog");
    ++janitorDialogID;
}

void FireMachineRoom::OnExamined(PointOfInterest& point) {
    if (point.Name() == "POI_MissingMap") {
        // If the fire was found first, OnEntered has already completed this goal. Completing it
        // again would name EnterSite as the next goal although that one is done as well.
        if (!requiredGoals.IsComplete("InspectSite")) CompleteRequiredGoal("InspectSite", "EnterSite");
        // Also when the attack team has found the fire on its own: the machine room's door still wants the key.
        if (!offeredMasterKey) askForMasterKey = true;
        StartRoutine(PlayMissingBMZMap());
    }
    MissionScript::OnExamined(point);
}

void FireMachineRoom::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_Fire") {
        // After the map, only EnterSite is left to close here. When the fire is found first, both
        // close in one go: EnterSite leads on to AllFireOut, and InspectSite follows without a
        // successor so that the mission does not step back.
        if (!requiredGoals.IsComplete("EnterSite")) CompleteRequiredGoal("EnterSite", "AllFireOut");
        if (!requiredGoals.IsComplete("InspectSite")) CompleteRequiredGoal("InspectSite");
        SetMissingMapRepeat(false);
    }
    MissionScript::OnEntered(trigger);
}

void FireMachineRoom::OnFinished(Interaction& interaction, std::string_view item) {
    // A repeated reset fails this test and then the prefix test below, so it reaches the base
    // class without a second trophy.
    if (interaction.Name() == "BMZReset" && !optionalGoals.IsComplete("ResetBMZ")) {
        GameProgress::UnlockTrophy("Everything Under Control");
        CompleteOptionalGoal("ResetBMZ");
    } else if (interaction.Name().starts_with("TapedArea_")) {
        // The first tape brings the goal up, and later ones find it past Unknown.
        if (optionalGoals["SecuredElevatorDoors"] == GoalState::Unknown) optionalGoals.Reveal("SecuredElevatorDoors");
        bool allTaped = true;
        // The areas are checked afresh after each tape instead of being counted up, so finishing
        // the same one twice gains nothing. With three areas at 1 and the fourth at 0.5, allTaped
        // ends up false; when the fourth reaches 1, the goal completes.
        for (int i = 0; i < tapedAreas.Length(); ++i) allTaped = allTaped && tapedAreas[i]->Progress() >= 1;
        if (allTaped && !optionalGoals.IsComplete("SecuredElevatorDoors")) CompleteOptionalGoal("SecuredElevatorDoors");
    }
    MissionScript::OnFinished(interaction, item);
}

void FireMachineRoom::OnStoppedBurning(FlammableObject& fire, bool burnedOut) {
    // The base class goes first, so that a goal it completes for this very fire already counts in
    // the test below.
    MissionScript::OnStoppedBurning(fire, burnedOut);
    if (requiredGoals.IsComplete("AllFireOut")) poiSmell->Object().SetActive(false);
}

void FireMachineRoom::OnFireCleared() {
    // OnDetectHeat can complete CheckHeat before it has been revealed. The test keeps such a
    // result from being turned back into an open goal.
    if (optionalGoals["CheckHeat"] == GoalState::Unknown) optionalGoals.Reveal("CheckHeat");
}

void FireMachineRoom::OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects) {
    const bool heatFound = IsAnyObjectHot(heatObjects);
    PlayIRResponse(heatFound);
    // Finding nothing hot is the success here. A hot object gets its response but leaves the goal
    // open, so the measurement has to be made again later.
    if (!heatFound && !optionalGoals.IsComplete("CheckHeat")) CompleteOptionalGoal("CheckHeat");
}

}  // namespace com::brantov::vorlune
