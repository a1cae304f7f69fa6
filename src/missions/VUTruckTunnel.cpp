/*
 * Drives the course of one tunnel accident. Event overrides react to what the player examines,
 * uses, picks up or drops, while routines play the talks, walks and delays beside them. The two
 * sides meet in a few flags and in the goal states, which several routines check only after a
 * wait, because the player may have changed them meanwhile. InitGoals fills the references on
 * which the rest relies. Completing the inspection starts the battery's clock, and finding the
 * driver starts a separate one for the onlookers.
 */
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/player/Player.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/LevelObjectCollection.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Item.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// A lorry has struck the wall of the road tunnel, and its driver is trapped in the cab. Fifty seconds after the crew
/// has sized it up, its battery catches fire unless somebody has disconnected it; a driver still in the cab then calls
/// for help, and breathes in its smoke until he collapses, unless the fire is put out first.
class VUTruckTunnel final : public MissionScript {
    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override { FindVehicle("LF24")->SetState(true); }
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnPickup(Item& item) override;
    void OnPickup(NPC& npc) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    bool OnInteract(NPC& npc) override;
    void OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) override;
    void OnStoppedBurning(FlammableObject& fire, bool burnedOut) override;
    void OnFireCleared() override;

    Routine PlayIntro();
    Routine TalkToSquadLeader();
    Routine TalkToVictim();
    Routine TalkToCaller();
    Routine TalkToPKWDriver();
    Routine TalkToSpectator();
    Routine FireIgnition(float time);
    Routine HandleVictimKnockout(float time);
    Routine ActivateSpectators(float timer);
    Routine EvacuateCaller();
    Routine EvacuateSpectator();
    Routine EvacuatePKWDriver();
    /// The car driver's cup goes out of sight while he walks, as long as it is still his.
    void ShowCoffee(bool isShown);

    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> Victim;
    Ref<NPC> Caller;
    Ref<NPC> PKWDriver;
    Ref<NPC> Spectator;

    float ignitionTimer = 50;   // seconds from the finished size-up to the battery fire
    float knockoutTimer = 15;   // seconds from the driver's call for help to his collapse
    float spectatorTimer = 20;  // seconds from finding the driver to the spectator's arrival

    Ref<LevelTrigger> introTrigger;
    Ref<LevelTrigger> spectatorTrigger;
    Ref<PointOfInterest> dropPatient;
    // Also one of the inspectSideSpots, so examining it both talks to the driver and advances the
    // inspection.
    Ref<PointOfInterest> VictimInVehicle;
    Ref<Item> Coffee;
    Ref<SceneObject> CrashedTruck;
    Ref<FlammableObject> BurningBattery;
    LevelObjectCollection<PointOfInterest> inspectSideSpots;
    LevelObjectCollection<PointOfInterest> examinedCars;
    LevelObjectCollection<Interaction> securedWheels;

    // Cleared when the driver is picked up; FireIgnition and HandleVictimKnockout test it after
    // their delays.
    bool isDriverInVehicle = true;
    bool victimFound = false;
    bool victimKnockedOut = false;
    // Set by the end of the battery's fire or by OnFireCleared, and read when the knockout delay
    // is over.
    bool fireCleared = false;
    bool talkedToCaller = false;
    bool PKWDriverHasCoffee = false;
    // True between the offer of the cup and its pickup; the cup still counts as his during that
    // time.
    bool PKWDriverIsOfferingCoffee = false;
    // True from the spectator's arrival at the watching place until the talk that ends the visit,
    // so false covers both before and after.
    bool spectatorActive = false;
};

REGISTER_COMPONENT(VUTruckTunnel);

void VUTruckTunnel::InitGoals() {
    AddRequiredGoals({"InspectSite", "OpenVehicle", "RescueVictim"});
    AddOptionalGoals({"SecureVehicle", "FirePrevention", "SecureFluid", "InspectCars", "HandleSpectators"});

    // Every place that SendTo or WalkTo names in this file is listed here, so a new destination
    // belongs in the list too.
    BindWalkTargets({"GF_IntroPos", "GF_MissionPos", "Caller_EvacuateWaypoint", "Caller_EvacuatePos", "SP_SpectatePos",
                     "SP_EvacuatePos", "PD_SpectatePos", "PD_EvacuatePos"});
    // OnFinished compares interaction names with several of these strings, so renaming such an
    // object means changing both places.
    ExpectObjects({"LF24", "Bremsblock", ESCAPE_HOOD, "OpenLid", "DisableBattery", "BreakDriverDoor", "OpenDriverDoor",
                   "Pile_0", "POI_Oil"});
    // The lookups come first, since the set-up further down uses the references at once.
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    Victim = FindCharacter("TunnelVictimM02");
    Caller = FindCharacter("TunnelCallerM02");
    PKWDriver = FindCharacter("TunnelPKWDriverM01");
    Spectator = FindCharacter("TunnelSpectatorF01");
    introTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    spectatorTrigger = FindLevelObject<LevelTrigger>("Trigger_SpectatorArea");
    inspectSideSpots = LevelObjectCollection<PointOfInterest>({"POI_Truck", "POI_Victim"});
    VictimInVehicle = FindLevelObject<PointOfInterest>("POI_Victim");
    examinedCars = LevelObjectCollection<PointOfInterest>({"POI_EmptyCar01"});
    dropPatient = FindLevelObject<PointOfInterest>(STRETCHER);
    securedWheels = LevelObjectCollection<Interaction>({"Wheel_01", "Wheel_02"});
    BurningBattery = FindComponent<FlammableObject>("Fire");
    Coffee = FindItem("Coffee");
    CrashedTruck = FindSceneObject("CrashedTruck");

    SquadLeader->SetInteractable(true);
    Paramedic->SetInteractable(false);
    Victim->SetInteractable(false);
    // His collapse is timed by HandleVictimKnockout and does not depend on a smoke reaction of the
    // character.
    Victim->SetIgnoreSmoke(true);
    Victim->SetInjured(true);
    Victim->SetAwaitsItem(std::string(ESCAPE_HOOD));
    Victim->PlayAnim("LKWDriver");
    Caller->SetInteractable(true);
    Caller->SetIgnoreSmoke(true);
    Caller->SetAwaitsItem(std::string(ESCAPE_HOOD));
    PKWDriver->SetInteractable(true);
    PKWDriver->SetIgnoreSmoke(true);
    PKWDriver->PlayAnim("HoldCoffee");
    Spectator->SetInteractable(true);
    Spectator->SetIgnoreSmoke(true);
    // Goes with the HoldCoffee pose: if this were false, ShowCoffee would leave the cup alone and
    // TalkToPKWDriver would skip the offer.
    PKWDriverHasCoffee = true;

    // The fire stays switched off until FireIgnition wakes it.
    BurningBattery->Object().SetActive(false);
    Coffee->SetCollider(false);
    MissionScript::InitGoals();
}

void VUTruckTunnel::CollectDialogs() {
    AddSpeakers({{"GF", "SquadLeader"},
                 {"PA", "Paramedic"},
                 {"CA", "TunnelCallerM02"},
                 {"V1", "TunnelVictimM02"},
                 {"PD", "TunnelPKWDriverM01"},
                 {"SP", "TunnelSpectatorF01"}});
    // The keys are what Talk and Dialog::Show are given elsewhere in this file, and one key may
    // stand for several lines, as AccidentDetails does for four.
    AddDialogs({
        {"Intro", {"VUTruckTunnel.GF_Intro_P1", "VUTruckTunnel.GF_Intro_P2"}},
        {"Hint_InspectSite", {"VUTruckTunnel.GF_Hint_InspectSite"}},
        {"Hint_OpenVehicle", {"VUTruckTunnel.GF_Hint_OpenVehicle"}},
        {"Hint_RescueVictim", {"VUTruckTunnel.GF_Hint_RescueVictim"}},
        {"Hint_EndMission", {"VUTruckTunnel.GF_Hint_EndMission"}},
        {"CalmDownVictim", {"VUTruckTunnel.CalmDown"}},
        {"ThankYouVictim", {"VUTruckTunnel.V1_ThankYou"}},
        {"HelpVictim", {"VUTruckTunnel.V1_Help"}},
        {"KnockedOutVictim", {"VUTruckTunnelRadio.VictimKnockedOut", "VUTruckTunnelRadio.GF_VictimKnockedOut"}},
        {"AccidentDetails",
         {"VUTruckTunnel.CA_AccidentDetails_P1", "VUTruckTunnel.CA_AccidentDetails_P2",
          "VUTruckTunnel.CA_AccidentDetails_P3", "VUTruckTunnel.AccidentDetails"}},
        {"EvacuateCaller", {"VUTruckTunnel.EvacuateCaller", "VUTruckTunnel.CA_EvacuateCaller"}},
        {"GetCoffee", {"VUTruckTunnel.GetCoffee_P1", "VUTruckTunnel.PD_GetCoffee_P2"}},
        {"PKWDriver", {"VUTruckTunnel.PD_Idle"}},
        {"Waiting", {"VUTruckTunnel.SP_Waiting"}},
        {"EvacuateSpectator", {"VUTruckTunnel.EvacuateSpectator", "VUTruckTunnel.SP_EvacuateSpectator"}},
        {"Spectator", {"VUTruckTunnel.SP_Idle"}},
        {"Inspect_Oil", {"VUTruckTunnel.Inspect_Oil"}},
        {"Inspect_Victim", {"VUTruckTunnel.V1_VictimP1", "VUTruckTunnel.Victim_P2", "VUTruckTunnel.V1_VictimP3"}},
        {"Inspect_Victim_Radio", {"VUTruckTunnelRadio.VictimFound", "VUTruckTunnelRadio.GF_VictimFound"}},
        {"Inspect_Truck", {"VUTruckTunnel.Inspect_Truck"}},
        {"Inspect_VehicleBattery", {"VUTruckTunnel.Inspect_VehicleBattery"}},
        {"Inspect_DriverDoor", {"VUTruckTunnel.Inspect_DriverDoor"}},
        {"Inspect_DriverDoorHint", {"VUTruckTunnel.Inspect_DriverDoorHint"}},
        {"Inspect_BrokenDriverDoorHint", {"VUTruckTunnel.Inspect_BrokenDriverDoor"}},
        {"Inspect_EmptyCar01", {"GenericDialog.EmptyCar_V1"}},
        {"Inspect_EmptyCar02", {"GenericDialog.EmptyCar_V2"}},
        {"Inspect_EmptyCar03", {"GenericDialog.EmptyCar_V3"}},
        {"Complete_HandleSpectators", {"VUTruckTunnelRadio.VictimFound", "VUTruckTunnelRadio.GF_VictimFound"}},
        {"Complete_RescuedVictim", {"VUTruckTunnelRadio.RescuedVictim", "VUTruckTunnelRadio.GF_RescuedVictim"}},
        {"Complete_CrackedDriverDoor", {"VUTruckTunnel.Finished_DoorStep1"}},
        {"Complete_OpenDriverDoor", {"VUTruckTunnel.Finished_DoorStep2"}},
    });
    MissionScript::CollectDialogs();
}

void VUTruckTunnel::OnMissionActivated() {
    // The caller goes on signalling until OnNPCFinishedPath learns that the squad leader's walk to
    // GF_MissionPos has ended.
    Caller->SetCallForPlayer(true);
    StartRoutine(PlayIntro());
    MissionScript::OnMissionActivated();
}

Routine VUTruckTunnel::PlayIntro() {
    SquadLeader->SetRun(true);
    co_await WalkTo(SquadLeader, "GF_IntroPos");
    // The briefing needs both people: the squad leader's walk has ended by now, and the player has
    // to be in the trigger as well.
    co_await PlayerInside(introTrigger);
    SquadLeader->TurnTo(Player::Instance()->Position());
    co_await Talk(SquadLeader, "Intro");
    AnnounceRequiredGoal("InspectSite");
    // The routine does not wait for this walk; what happens at its end is decided in
    // OnNPCFinishedPath.
    SendTo(SquadLeader, "GF_MissionPos");
}

bool VUTruckTunnel::OnInteract(NPC& npc) {
    // The talk runs as a routine of its own, and the base class handles the interaction too,
    // whether or not a character matched.
    if (SquadLeader == &npc) {
        StartRoutine(TalkToSquadLeader());
    } else if (Caller == &npc) {
        StartRoutine(TalkToCaller());
    } else if (Victim == &npc) {
        StartRoutine(TalkToVictim());
    } else if (PKWDriver == &npc) {
        StartRoutine(TalkToPKWDriver());
    } else if (Spectator == &npc) {
        StartRoutine(TalkToSpectator());
    }
    return MissionScript::OnInteract(npc);
}

Routine VUTruckTunnel::TalkToSquadLeader() {
    // The goals are tested in their order of play, so the hint concerns the first one still open.
    // With InspectSite complete and OpenVehicle not, he gives Hint_OpenVehicle and also reveals
    // SecureVehicle.
    if (!requiredGoals.IsComplete("InspectSite")) {
        co_await Talk(SquadLeader, "Hint_InspectSite");
    } else if (!requiredGoals.IsComplete("OpenVehicle")) {
        co_await Talk(SquadLeader, "Hint_OpenVehicle");
        optionalGoals.Reveal("SecureVehicle");
    } else {
        co_await GiveHint(SquadLeader, {"RescueVictim"}, "Hint_EndMission");
    }
}

Routine VUTruckTunnel::TalkToVictim() {
    // Tested before victimFound, so an unconscious driver holds no conversation and the report of
    // his collapse is shown instead.
    if (victimKnockedOut) co_return Dialog::Show("KnockedOutVictim");
    if (!victimFound) {
        co_await Talk(Victim, "Inspect_Victim");
        Dialog::Show("Inspect_Victim_Radio");
        victimFound = true;
        // Belongs to the branch for a driver not yet found, so calming him later does not start
        // the onlookers' clock again.
        StartRoutine(ActivateSpectators(spectatorTimer));
    } else {
        co_await Talk(Victim, "CalmDownVictim");
    }
}

// The outcome is decided when the time is up. If FirePrevention is complete by then, nothing
// burns; otherwise the goal fails, and OnFinished will not complete a failed one afterwards.
Routine VUTruckTunnel::FireIgnition(float time) {
    co_await Seconds(time);
    if (optionalGoals.IsComplete("FirePrevention")) {
        co_return Log::Info("{0} sek. Timer done. Fire Prevention successfull", time);
    }
    Log::Info("Fire started after {0} sek.", time);
    // InitGoals left the object inactive, so it is activated before it is ignited.
    BurningBattery->Object().SetActive(true);
    BurningBattery->Ignite(1);
    optionalGoals["FirePrevention"] = GoalState::Failed;
    // With the driver already out, the battery still burns, but neither the call for help nor the
    // knockout clock follows.
    if (!isDriverInVehicle) co_return;

    // Lets a running dialogue end before he calls. The knockout clock starts after his call, so
    // with 50 and 15 seconds he collapses no earlier than 65 seconds after the inspection, and
    // later by the length of the talk.
    co_await While([] { return Dialog::IsActive(); });
    co_await Talk(Victim, "HelpVictim");
    StartRoutine(HandleVictimKnockout(knockoutTimer));
}

Routine VUTruckTunnel::HandleVictimKnockout(float time) {
    // Nothing is judged until the delay is over, so a rescue or an extinguished fire counts up to
    // the last moment.
    co_await Seconds(time);
    // Out of the cab he breathes no more of the battery's smoke, and once it is out there is none.
    if (fireCleared || !isDriverInVehicle) co_return;
    // From here on TalkToVictim shows the report instead of a talk, and OnPickup leaves out his
    // thanks.
    victimKnockedOut = true;
    Victim->SetKnockedOut(true, false);
    // Said at once, so that a crew busy elsewhere learns of it before the report does.
    Dialog::Show("KnockedOutVictim");
}

void VUTruckTunnel::OnStoppedBurning(FlammableObject& fire, bool burnedOut) {
    // burnedOut makes no difference to the flag: a battery fire that has burned itself out ends
    // the danger just as one put out does.
    if (BurningBattery == &fire) fireCleared = true;
    MissionScript::OnStoppedBurning(fire, burnedOut);
}

void VUTruckTunnel::OnFireCleared() {
    fireCleared = true;
    MissionScript::OnFireCleared();
}

Routine VUTruckTunnel::ActivateSpectators(float timer) {
    co_await Seconds(timer);
    // Holds the arrival back while the area is occupied. OnEntered reveals the goal only on
    // entering with the spectator in place, so somebody already standing inside would have to
    // leave and come back to trigger it.
    co_await While([this] { return spectatorTrigger->IsInside(); });
    Spectator->SetRun(false);
    SendTo(Spectator, "SP_SpectatePos");
    co_await Seconds(1);
    // A car driver who is holding out his cup at this moment stays where he is, and this routine
    // does not send him later. The spectator is on the way in either case.
    if (PKWDriverIsOfferingCoffee) co_return;
    PKWDriver->SetRun(false);
    ShowCoffee(false);
    SendTo(PKWDriver, "PD_SpectatePos");
}

void VUTruckTunnel::ShowCoffee(bool isShown) {
    // After the pickup the cup is no longer the driver's, and without this test his walks would
    // make it vanish from whoever took it.
    if (PKWDriverHasCoffee) Coffee->Object().SetActive(isShown);
}

void VUTruckTunnel::OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool /*success*/) {
    // The success argument is ignored, so a walk reported as failed leads to the same steps as one
    // that arrived.
    if (pathName == "GF_MissionPos") {
        SquadLeader->TurnTo(Caller->PositionWS());
        Caller->TurnTo(SquadLeader->PositionWS());
        Caller->SetCallForPlayer(false);
    } else if (pathName == "SP_SpectatePos") {
        Spectator->SetLookAtTarget(&CrashedTruck->GetTransform());
        // Set at the end of the walk rather than at its start, so the spectator cannot be sent
        // away while still on the way in.
        spectatorActive = true;
    } else if (pathName == "PD_SpectatePos") {
        ShowCoffee(true);
    } else if (Caller == &npc && pathName == "Caller_EvacuatePos") {
        Caller->Object().SetActive(false);
    }
}

Routine VUTruckTunnel::TalkToCaller() {
    // The first talk yields the account of the accident and a later one sends the caller off, so
    // the evacuation takes two conversations.
    if (!talkedToCaller) {
        co_await Talk(Caller, "AccidentDetails");
        talkedToCaller = true;
    } else {
        co_await Talk(Caller, "EvacuateCaller");
        StartRoutine(EvacuateCaller());
    }
}

Routine VUTruckTunnel::EvacuateCaller() {
    co_await Seconds(0.2f);
    Caller->SetRun(true);
    // This leg is awaited, but the last one is not, because OnNPCFinishedPath removes the caller
    // from view at its end.
    co_await WalkTo(Caller, "Caller_EvacuateWaypoint");
    SendTo(Caller, "Caller_EvacuatePos");
}

Routine VUTruckTunnel::TalkToPKWDriver() {
    // Once the cup is gone he has only his idle line left and makes no further offer.
    if (!PKWDriverHasCoffee) co_return co_await Talk(PKWDriver, "PKWDriver");
    co_await Talk(PKWDriver, "GetCoffee");
    PKWDriver->OfferItem(*Coffee);
    // Stays set until OnPickup sees the cup, and holds EvacuatePKWDriver back for that long.
    PKWDriverIsOfferingCoffee = true;
}

void VUTruckTunnel::OnPickup(Item& item) {
    if (Coffee == &item) {
        // Both flags fall together: ShowCoffee does nothing from now on, and a waiting
        // EvacuatePKWDriver may go ahead.
        PKWDriverHasCoffee = false;
        PKWDriverIsOfferingCoffee = false;
    }
    MissionScript::OnPickup(item);
}

Routine VUTruckTunnel::TalkToSpectator() {
    if (!spectatorActive) {
        // Inactive can mean not yet arrived or already sent away; the goal tells which, and so
        // picks the line.
        co_return co_await Talk(Spectator, optionalGoals.IsComplete("HandleSpectators") ? "Spectator" : "Waiting");
    }
    co_await Talk(Spectator, "EvacuateSpectator");
    spectatorActive = false;
    StartRoutine(EvacuateSpectator());
    // The two leave in separate routines, since the car driver may still have to wait for his cup
    // to be taken.
    StartRoutine(EvacuatePKWDriver());
    optionalGoals["HandleSpectators"] = GoalState::Complete;
}

Routine VUTruckTunnel::EvacuateSpectator() {
    co_await Seconds(0.2f);
    Spectator->SetRun(false);
    co_await WalkTo(Spectator, "SP_EvacuatePos");
    Spectator->TurnTo(SquadLeader->PositionWS());
}

Routine VUTruckTunnel::EvacuatePKWDriver() {
    // Ends at once if no offer is open. In that case he may still have the cup, which is hidden
    // for the walk and shown again after it.
    co_await While([this] { return PKWDriverIsOfferingCoffee; });
    co_await Seconds(0.8f);
    PKWDriver->SetRun(false);
    ShowCoffee(false);
    co_await WalkTo(PKWDriver, "PD_EvacuatePos");
    TurnToPlayer(PKWDriver);
    ShowCoffee(true);
}

void VUTruckTunnel::OnExamined(PointOfInterest& point) {
    const std::string& name = point.Name();
    if (VictimInVehicle == &point) StartRoutine(TalkToVictim());
    if (name.starts_with("POI_Oil")) optionalGoals.Reveal("SecureFluid");
    // The goal test keeps a repeated examination from starting a second battery clock. If
    // POI_Truck was seen before and POI_Victim is examined now, allDone becomes true and the 50
    // seconds begin.
    if (inspectSideSpots.OnHandled(point).allDone && !requiredGoals.IsComplete("InspectSite")) {
        CompleteRequiredGoal("InspectSite", "OpenVehicle");
        StartRoutine(FireIgnition(ignitionTimer));
    }
    // Holds a true result for points that belong to the collection. With its single car, one
    // examination both reveals the goal and completes it.
    if (const auto car = examinedCars.OnHandled(point)) {
        optionalGoals.Reveal("InspectCars");
        if (car.allDone) CompleteOptionalGoal("InspectCars");
    }
    MissionScript::OnExamined(point);
}

void VUTruckTunnel::OnFinished(Interaction& interaction, std::string_view item) {
    const std::string& name = interaction.Name();
    // A reference, so the assignment below changes the stored goal, and the test of the wheels at
    // the end sees that change.
    GoalState& securing = optionalGoals["SecureVehicle"];
    if (item == "Bremsblock") optionalGoals.Reveal("SecureVehicle");
    if (name == "OpenLid") optionalGoals.Reveal("FirePrevention");
    // Too late once the battery has caught fire, however soon it is disconnected after.
    if (name == "DisableBattery" && optionalGoals["FirePrevention"] != GoalState::Failed) {
        CompleteOptionalGoal("FirePrevention");
    }
    // Forcing the door of a lorry that stands chocked already shakes nothing loose.
    if (name == "BreakDriverDoor" && securing != GoalState::Complete) securing = GoalState::Failed;
    if (name == "OpenDriverDoor") {
        // The second name is the goal that comes next in the order given in InitGoals.
        CompleteRequiredGoal("OpenVehicle", "RescueVictim");
        Victim->EnableItemState();
    }
    if (name == "Pile_0") CompleteOptionalGoal("SecureFluid");
    // OnHandled stands first in the condition, so finished interactions reach the collection even
    // after the goal has failed. If the door was forced before the second wheel was chocked, the
    // goal stays failed.
    if (securedWheels.OnHandled(interaction).allDone && securing != GoalState::Complete &&
        securing != GoalState::Failed) {
        CompleteOptionalGoal("SecureVehicle");
    }
    MissionScript::OnFinished(interaction, item);
}

void VUTruckTunnel::OnPickup(NPC& npc) {
    if (Victim == &npc) {
        isDriverInVehicle = false;
        // The stretcher begins to expect the driver only now that he is being carried.
        dropPatient->SetAwaitsItem(Victim->Name());
        VictimInVehicle->Object().SetActive(false);
        if (!victimKnockedOut) Dialog::Show("ThankYouVictim");
    }
    MissionScript::OnPickup(npc);
}

bool VUTruckTunnel::OnDropAtPOI(PointOfInterest& point, Item& item) {
    if (TryLayOnStretcher(point, item, Victim, Paramedic)) {
        // Deals with OpenVehicle before RescueVictim is completed, because the only other place
        // that completes it is the OpenDriverDoor step in OnFinished.
        ReachRequiredGoal("OpenVehicle", "RescueVictim");
        CompleteRequiredGoal("RescueVictim");
        // The stretcher has no effect list of its own for a patient laid on it, so the report that he is out comes
        // from here.
        Dialog::Show("Complete_RescuedVictim");
    }
    // These two were set to await a hood in InitGoals. A hood handed over ends the drop here,
    // without the base class; a patient laid on the stretcher goes on to it.
    for (const Ref<NPC>& wearer : {Caller, Victim}) {
        if (TryGiveEscapeHood(point, item, wearer)) return true;
    }
    return MissionScript::OnDropAtPOI(point, item);
}

void VUTruckTunnel::OnEntered(LevelTrigger& trigger) {
    // Entering before the spectator has arrived, or after the evacuation talk, reveals nothing.
    if (spectatorTrigger == &trigger && spectatorActive) optionalGoals.Reveal("HandleSpectators");
    MissionScript::OnEntered(trigger);
}

}  // namespace com::brantov::vorlune
