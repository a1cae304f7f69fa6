/*
 * Turns what the player does in the level into goals, dialogs and movements of the characters.
 * InitGoals looks up the objects and makes this script the validator of the gates; activation
 * starts the intro routine, and from then on the event handlers carry the mission, telling objects
 * apart mostly by name. Goal states double as the mission's memory: many handlers test a goal
 * first, so that a repeated event doesn't replay its step. Smoke, doors and windows meet in
 * VentilateRooms, while the foreman's two ways to the ambulance, on foot or carried, meet in
 * RescueVictim.
 */
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/mission/SmokedRooms.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelObjectCollection.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Item.h"
#include "game/world/smoke/SmokeRoom.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// A switch cabinet burns in the factory's production hall. The squad leader hands over the key of the fire-alarm
/// panel, which holds the protection gates between the halls shut; the foreman, who tried to fight the fire himself,
/// has breathed its smoke.
class ElectricalFire final : public MissionScript, public IInteractValidator {
    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionActivated() override;
    void OnDestroy() override;

    bool IsInteractionPossible(Interaction& interaction, Ref<Item> item, std::string& reason) override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnDoorChanged(Door& door, std::string_view item) override;
    void OnPickup(Item& item) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    bool OnInteract(NPC& npc) override;
    void OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) override;
    void OnNPCKnockedOut(NPC& npc, bool isKnockedOut) override;
    void OnStoppedBurning(FlammableObject& fire, bool burnedOut) override;
    void OnSmokeChanged(SmokeRoom& room) override;

    Routine PlayIntro();
    Routine HandleForeman();
    void UnlockGates();
    void CloseOpenGates();
    void CheckVentilation();
    void CompleteRescue();

    // Collected on activation and updated in OnSmokeChanged. VentilateRooms can complete only when
    // it is empty.
    SmokedRooms smokedRooms;
    // RescueVictim turns Active when OnHandled reports all of these clues done.
    LevelObjectCollection<PointOfInterest> hintsVictim;
    // An entry may be null, so the loops over the gates test each one before using it.
    LevelObjectCollection<Door> protectionGates;
    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> Foreman;
    Ref<LevelTrigger> introTrigger;
    // It has no collider at first. OnStoppedBurning gives it one once nothing burns, and a window
    // that starts VentilateRooms takes it away again.
    Ref<PointOfInterest> ceilingSmoke;
    Ref<Item> keyBMZ;
    bool hasMap = false;
    // Switches the BMZGates button from unlocking the gates to closing them, and is never set
    // back.
    bool gatesUnlocked = false;
    // True while HandleForeman is under way, so that another interaction can't start a second run
    // beside it.
    bool foreManBusy = false;
};

REGISTER_COMPONENT(ElectricalFire);

void ElectricalFire::InitGoals() {
    AddRequiredGoals({"EnterSite", "InspectSite", "AllFireOut"});
    AddOptionalGoals({"ResetBMZ", "ShutoffGas", "RescueVictim", "VentilateRooms"});

    BindWalkTargets({"ToRTW"});
    ExpectObjects({"LF24", STRETCHER, "Trigger_EnterHall", "POI_Burning", "POI_GasValve", "GasValve", "BMZReset",
                   "BMZGates", "BMZMap", "Door_Hall", "Hall"});
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    Foreman = FindCharacter("FactoryForemanM01");
    SquadLeader->SetRun(true);
    SquadLeader->SetInteractable(true);
    // PlayIntro lifts this again once the mission is active.
    SquadLeader->SetIgnorePlayer(true);
    Foreman->SetInteractable(true);
    Foreman->SetIgnorePlayer(true);
    Foreman->PlayAnim("Sick");

    keyBMZ = FindItem("Key_BMZ");
    hintsVictim =
        LevelObjectCollection<PointOfInterest>({"POI_EmptyExtinguisher", "POI_FoundHelmet", "POI_FoundCellphone"});
    ceilingSmoke = FindLevelObject<PointOfInterest>("POI_CeilingSmoke");
    ceilingSmoke->SetCollider(false);
    introTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    protectionGates = LevelObjectCollection<Door>({"GateHandle_Back", "GateHandle_Halls", "GateHandle_Out"});
    for (int i = 0; i < protectionGates.Length(); ++i) {
        // The gates ask this object from here on, until UnlockGates or OnDestroy withdraws it.
        if (protectionGates[i]) protectionGates[i]->SetInteractValidator(this);
    }
    MissionScript::InitGoals();
}

void ElectricalFire::CollectDialogs() {
    AddSpeakers({{"GF", "SquadLeader"}, {"FM", "FactoryForemanM01"}});
    // Each row ties an id, as given to Dialog::Show or Talk, to its lines in order. A GF_ or FM_
    // after the dot matches a speaker tag above: of TalkForeman's two lines, the second carries
    // the foreman's FM and the first carries no tag.
    AddDialogs({
        {"GiveKey", {"ElectricalFire.GF_GiveKey"}},
        {"Hint_InspectSite", {"ElectricalFire.GF_Hint_InspectSite"}},
        {"Hint_AllFireOut", {"ElectricalFire.GF_Hint_AllFireOut"}},
        {"Hint_VentilateRooms", {"ElectricalFire.GF_Hint_VentilateRooms"}},
        {"TalkForeman", {"ElectricalFire.TalkForeman_P1", "ElectricalFire.FM_TalkForeman_P2"}},
        {"NoElectricity", {"GenericDialog.NoElectricity"}},
        {"RescueForeman", {"ElectricalFireRadio.RescueForeman_P1", "ElectricalFireRadio.GF_RescueForeman_P2"}},
        {"PowerRoomDoor", {"ElectricalFire.PowerRoomDoor"}},
        {"VentilateRooms", {"ElectricalFireRadio.GF_VentilateRooms"}},
        {"EmptyExtinguisher", {"ElectricalFire.EmptyExtinguisher"}},
        {"FoundCellphone", {"ElectricalFire.FoundCellphone"}},
        {"FoundHelmet", {"ElectricalFire.FoundHelmet"}},
        {"AssumeVictim", {"ElectricalFireRadio.AssumeVictim", "GenericRadio.GF_Understand_V2"}},
        {"FoundFire", {"ElectricalFireRadio.FoundFire", "GenericRadio.GF_Understand_V1"}},
        {"CeilingSmoke", {"ElectricalFire.CeilingSmoke"}},
        {"EnteredSite", {"ElectricalFireRadio.EnteredSite_P1", "ElectricalFireRadio.GF_EnteredSite_P2"}},
        {"FoundGasValve", {"ElectricalFire.FoundGasValve"}},
        {"CloseGasValve", {"ElectricalFire.CloseGasValve"}},
        {"BMZDetector", {"ElectricalFire.BMZDetector"}},
        {"BMZMap", {"ElectricalFire.BMZMap"}},
        {"Inspect_UtilityRoom", {"GenericDialog.Empty_V1"}},
        {"Inspect_Hall", {"GenericDialog.Empty_V2"}},
        {"Inspect_Canteen", {"GenericDialog.Empty_V3"}},
        {"Inspect_Office", {"ElectricalFire.InspectOffice"}},
        {"FoundForeman", {"ElectricalFire.FoundForeman"}},
        {"EnterPowerRoom", {"ElectricalFire.EnterPowerRoom"}},
        // Shown at the stretcher: without it, the foreman's hand-over would go unanswered.
        {"VictimAtRTW", {"ElectricalFireRadio.VictimAtRTW", "GenericRadio.GF_Understand_V1"}},
    });
    MissionScript::CollectDialogs();
}

// The hand-over waits until the base has unlocked the player: begun before, its talk could be under way when he is
// freed, and he could walk off in the middle of it.
void ElectricalFire::OnMissionActivated() {
    smokedRooms.Collect();
    FindVehicle("LF24")->SetState(true);
    MissionScript::OnMissionActivated();
    StartRoutine(PlayIntro());
}

void ElectricalFire::OnDestroy() {
    // The gates were given a plain pointer to this script. It has to be withdrawn while the script
    // still exists, or a gate asked later would call into a destroyed object. After UnlockGates
    // this merely sets null once more.
    for (int i = 0; i < protectionGates.Length(); ++i) {
        if (protectionGates[i]) protectionGates[i]->SetInteractValidator(nullptr);
    }
    MissionScript::OnDestroy();
}

// A coroutine that spans many frames: it sleeps until the player stands in the intro trigger, and
// again until the talk is over. Only then is the key offered and EnterSite announced.
Routine ElectricalFire::PlayIntro() {
    TurnToPlayer(SquadLeader);
    SquadLeader->SetIgnorePlayer(false);
    // He waves the crew over from beside the engine, so that nobody waits at the crew door for him to speak.
    SquadLeader->SetCallForPlayer(true);
    co_await PlayerInside(introTrigger);
    SquadLeader->SetCallForPlayer(false);
    TurnToPlayer(SquadLeader);
    co_await Talk(SquadLeader, "GiveKey");
    SquadLeader->OfferItem(*keyBMZ);
    AnnounceRequiredGoal("EnterSite");
}

bool ElectricalFire::IsInteractionPossible(Interaction& interaction, Ref<Item> /*item*/, std::string& reason) {
    const auto* gate = dynamic_cast<const Door*>(&interaction);
    // The cast yields null for whatever isn't a Door, and such interactions pass, as do doors
    // outside the collection. Before the unlocking, GateHandle_Halls is refused with a reason,
    // while Door_Hall is allowed and the reason is emptied.
    if (!gatesUnlocked && gate && protectionGates.Contains(*gate)) {
        reason = LocaMgr::GetLocaText("Action.BMZLocked");
        return false;
    }
    reason.clear();
    return true;
}

// Frees the gates in two ways: without a validator they have nobody to ask, and the flag makes
// IsInteractionPossible agree even if it is called.
void ElectricalFire::UnlockGates() {
    for (int i = 0; i < protectionGates.Length(); ++i) {
        if (protectionGates[i]) protectionGates[i]->SetInteractValidator(nullptr);
    }
    gatesUnlocked = true;
}

// Once they are free, the panel's button is what it is in every works: it brings down whatever gate stands open.
void ElectricalFire::CloseOpenGates() {
    for (int i = 0; i < protectionGates.Length(); ++i) {
        const Ref<Door> gate = protectionGates[i];
        // Only a gate that is open and at rest is triggered. With GateHandle_Back open,
        // GateHandle_Halls closed and GateHandle_Out still moving, just GateHandle_Back gets the
        // call.
        if (gate && gate->IsOpen() && !gate->IsMoving()) gate->Trigger();
    }
}

void ElectricalFire::OnEntered(LevelTrigger& trigger) {
    // The player may cross this trigger many times; the goal test lets only the first crossing
    // report the arrival.
    if (trigger.Name() == "Trigger_EnterHall" && !requiredGoals.IsComplete("EnterSite")) {
        CompleteRequiredGoal("EnterSite", "InspectSite");
        Dialog::Show("EnteredSite");
    }
    MissionScript::OnEntered(trigger);
}

void ElectricalFire::OnExamined(PointOfInterest& point) {
    if (point.Name() == "POI_Burning" && !requiredGoals.IsComplete("InspectSite")) {
        CompleteRequiredGoal("InspectSite", "AllFireOut");
    }
    if (point.Name() == "POI_GasValve" && optionalGoals["ShutoffGas"] == GoalState::Unknown) {
        optionalGoals["ShutoffGas"] = GoalState::Active;
    }
    // The state is tested before OnHandled is called, so clues are no longer counted once the goal
    // has left Unknown. If the foreman is rescued before the last clue is found, AssumeVictim is
    // therefore never spoken.
    if (optionalGoals["RescueVictim"] == GoalState::Unknown && hintsVictim.OnHandled(point).allDone) {
        Dialog::Show("AssumeVictim");
        optionalGoals["RescueVictim"] = GoalState::Active;
    }
    if (ceilingSmoke == &point && optionalGoals["VentilateRooms"] == GoalState::Unknown) {
        optionalGoals["VentilateRooms"] = GoalState::Active;
    }
    MissionScript::OnExamined(point);
}

void ElectricalFire::OnFinished(Interaction& interaction, std::string_view item) {
    if (interaction.Name() == "GasValve") CompleteOptionalGoal("ShutoffGas");
    if (interaction.Name() == "BMZReset") {
        GameProgress::UnlockTrophy("Everything Under Control");
        CompleteOptionalGoal("ResetBMZ");
    }
    if (interaction.Name() == "BMZGates") {
        // The first press only unlocks, even if it is followed by others at once; from the second
        // press on, the button closes gates.
        if (gatesUnlocked) {
            CloseOpenGates();
        } else {
            UnlockGates();
        }
    }
    // Any interaction whose name begins with window_ starts the goal, so the player needn't have
    // examined the ceiling first.
    if (interaction.Name().starts_with("window_") && optionalGoals["VentilateRooms"] == GoalState::Unknown) {
        optionalGoals["VentilateRooms"] = GoalState::Active;
        // The rooms may be clear already, and then no later smoke event need come to complete the
        // goal. The check has to follow the switch to Active, since it passes over a goal that is
        // still Unknown.
        CheckVentilation();
        ceilingSmoke->SetCollider(false);
    }
    MissionScript::OnFinished(interaction, item);
}

void ElectricalFire::OnDoorChanged(Door& door, std::string_view /*item*/) {
    // Closing a door can't fail the goal, and neither can anything done after it is complete.
    if (!door.IsOpen() || optionalGoals.IsComplete("VentilateRooms")) return;
    // GateHandle_Back and GateHandle_Halls count whenever they open, Door_Hall only while it isn't
    // covered. With smoke in Hall, opening a covered Door_Hall is accepted, but opening
    // GateHandle_Back fails the goal. GateHandle_Out is not among them.
    const bool letsSmokeThrough = door.Name() == "GateHandle_Back" || door.Name() == "GateHandle_Halls" ||
                                  (door.Name() == "Door_Hall" && !door.IsCovered());
    // There is no way back from Failed here: the goal is activated only from Unknown and completed
    // only from Active.
    if (letsSmokeThrough && smokedRooms.Holds("Hall")) optionalGoals["VentilateRooms"] = GoalState::Failed;
}

void ElectricalFire::OnPickup(Item& item) {
    // The exchange returns the old value and sets the flag in one step, so picking the map up
    // again stays silent.
    if (item.Name() == "BMZMap" && !std::exchange(hasMap, true)) Dialog::Show("BMZMap");
    MissionScript::OnPickup(item);
}

bool ElectricalFire::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // The foreman's carried way out. The goal test keeps CompleteRescue from running twice, and
    // the base class hears of the drop whether or not it was him.
    if (TryLayOnStretcher(point, item, Foreman, Paramedic)) {
        Dialog::Show("VictimAtRTW");
        if (!optionalGoals.IsComplete("RescueVictim")) CompleteRescue();
    }
    return MissionScript::OnDropAtPOI(point, item);
}

bool ElectricalFire::OnInteract(NPC& npc) {
    // While he is busy or already rescued, the foreman falls through to the base class instead of
    // starting his scene again.
    if (Foreman == &npc && !optionalGoals.IsComplete("RescueVictim") && !foreManBusy) {
        StartRoutine(HandleForeman());
    } else if (SquadLeader == &npc) {
        StartRoutine(GiveHint(SquadLeader, {"InspectSite", "AllFireOut", "VentilateRooms"}, "Hint_Generic"));
    } else {
        return MissionScript::OnInteract(npc);
    }
    return true;
}

Routine ElectricalFire::HandleForeman() {
    foreManBusy = true;
    // He can't be addressed while he talks and walks. The last line gives this back, when he is
    // lying down and has to be picked up.
    Foreman->SetInteractable(false);
    co_await Talk(Foreman, "TalkForeman");
    // Told to get out to the ambulance, he sets off, and gets no further than the door.
    SendTo(Foreman, "ToRTW");
    co_await Seconds(1);
    Dialog::Show("RescueForeman");
    co_await Seconds(2);
    // He faints three seconds after setting off, one before the radio call and two after it began.
    // OnNPCKnockedOut is where a knocked-out foreman is made ready to be carried.
    Foreman->SetKnockedOut(true, true);
    foreManBusy = false;
    Foreman->SetInteractable(true);
}

// Only an arrival counts: a walk that ended because he fainted on the way leaves him to be carried.
void ElectricalFire::OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) {
    // Another character, another path, a failed walk or a fainted foreman is ignored. Only when he
    // reaches the end of ToRTW on his feet does the walk count as the rescue.
    if (Foreman != &npc || pathName != "ToRTW" || !success || npc.IsKnockedOut()) return;
    if (optionalGoals.IsComplete("RescueVictim")) return;
    foreManBusy = false;
    CompleteRescue();
}

// The common end of both ways out. It doesn't test the goal itself, so a caller has to do that
// first, as both do.
void ElectricalFire::CompleteRescue() {
    CompleteOptionalGoal("RescueVictim");
    GameProgress::UnlockTrophy("Lifesaver");
}

void ElectricalFire::OnNPCKnockedOut(NPC& npc, bool isKnockedOut) {
    MissionScript::OnNPCKnockedOut(npc, isKnockedOut);
    // The event also reports waking up, which must not prepare him for carrying.
    if (Foreman == &npc && isKnockedOut) PrepareToCarry(Foreman);
}

void ElectricalFire::OnStoppedBurning(FlammableObject& fire, bool burnedOut) {
    MissionScript::OnStoppedBurning(fire, burnedOut);
    // One fire going out isn't enough: the point stays untouchable while anything burns. If a
    // window has already started the goal, or a door has failed it, the hint is no longer needed.
    if (!FlammableObject::IsAnyBurning() && optionalGoals["VentilateRooms"] == GoalState::Unknown) {
        ceilingSmoke->SetCollider(true);
    }
}

void ElectricalFire::OnSmokeChanged(SmokeRoom& room) {
    MissionScript::OnSmokeChanged(room);
    // The set must be updated before it is asked, or the room that has just cleared would still
    // count as smoked.
    smokedRooms.OnSmokeChanged(room);
    CheckVentilation();
}

void ElectricalFire::CheckVentilation() {
    // Smoke that clears while the goal is Unknown or Failed completes nothing.
    if (smokedRooms.IsEmpty() && optionalGoals["VentilateRooms"] == GoalState::Active) {
        CompleteOptionalGoal("VentilateRooms");
    }
}

}  // namespace com::brantov::vorlune
