/*
 * Runs a tunnel fire in which people are saved in two ways. Caller and the two drivers are talked
 * to, walk to a refuge and are ticked off in OnNPCFinishedPath; all three together make
 * "EvacuateVictim". Victim is carried to the stretcher, which makes "RescueVictim". The first
 * change of "Door_SOS" starts a countdown that can knock Caller out; that fails the evacuation,
 * and he has to be carried as well. Pickup and drop share NPC_DroppedAtRTW, so that the stretcher
 * can serve one after the other.
 */
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/shell/GameProgress.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/LevelObjectCollection.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Item.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// A car burns in the road tunnel, and the queue behind it stands in the smoke. Three people are still in the tube and
/// must be sent out through the emergency door; a fourth lies unseen in the smoke. Once that door has been opened, the
/// draught pulls the smoke onto the caller, who has already breathed in too much of it.
class FireCarTunnel final : public MissionScript {
    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override { FindVehicle("LF24")->SetState(true); }
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnFireCleared() override;
    void OnDoorChanged(Door& door, std::string_view item) override;
    void OnPickup(NPC& npc) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    bool OnInteract(NPC& npc) override;
    void OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) override;
    void OnNPCKnockedOut(NPC& npc, bool isKnockedOut) override;

    Routine PlayIntro();
    Routine Evacuate(Ref<NPC> walker, std::string dialog, std::string refuge);
    Routine HandleCallerKnockout();
    void CheckEvacuateGoal();

    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> Victim;  // lies in the smoke, out of sight until he is found
    Ref<NPC> Caller;
    Ref<NPC> PKWDriver;
    Ref<NPC> LKWDriver;

    Ref<LevelTrigger> introTrigger;
    LevelObjectCollection<PointOfInterest> examinedCars;
    LevelObjectCollection<Interaction> pileSpots;
    Ref<PointOfInterest> dropPatient;
    Ref<PointOfInterest> firePOI;
    Ref<PointOfInterest> oilPOI;
    Ref<PointOfInterest> oilFireOutPOI;
    Ref<Item> NPC_DroppedAtRTW;  // the last one laid on the stretcher

    // These three flags are set when the person has reached the refuge on foot, and are never
    // taken back.
    bool evacuateCaller = false;
    bool evacuatePKWDriver = false;
    bool evacuateLKWDriver = false;
    bool knockOutCountdown = false;
    float callerKnockoutTimer = 20;  // seconds from the emergency door's first movement
};

REGISTER_COMPONENT(FireCarTunnel);

void FireCarTunnel::InitGoals() {
    AddRequiredGoals({"InspectSite", "AllFireOut"});
    AddOptionalGoals({"EvacuateVictim", "RescueVictim", "InspectCars", "SecureFluid"});

    BindWalkTargets({"GF_IntroPos", "Paramedic_MissionPos", "Caller_EvacuatePos", "PKWDriver_EvacuatePos",
                     "LKWDriver_EvacuatePos"});
    ExpectObjects({"LF24", ESCAPE_HOOD, "POI_Caller", "POI_Victim", "Door_SOS", "Trigger_Site"});
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    Victim = FindCharacter("TunnelVictimM01");
    Caller = FindCharacter("TunnelCallerM01");
    PKWDriver = FindCharacter("TunnelPKWDriverMO01");
    LKWDriver = FindCharacter("TunnelLKWDriverM01");
    introTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    std::vector<std::string> cars;
    // Builds the names "POI_EmptyCar01" to "POI_EmptyCar20"; {:02} pads to two digits, so 7
    // becomes "07".
    for (int car = 1; car <= 20; ++car) cars.push_back(fmt::format("POI_EmptyCar{:02}", car));
    examinedCars = LevelObjectCollection<PointOfInterest>(cars);
    pileSpots = LevelObjectCollection<Interaction>({"Pile_0", "Pile_1"});
    dropPatient = FindLevelObject<PointOfInterest>(STRETCHER);
    firePOI = FindLevelObject<PointOfInterest>("POI_BurningCar");
    oilPOI = FindLevelObject<PointOfInterest>("POI_Oil");
    oilFireOutPOI = FindLevelObject<PointOfInterest>("POI_Oil_FireOut");

    // Takes the place of POI_Oil once the fire is out; OnFireCleared swaps the two.
    oilFireOutPOI->Object().SetActive(false);
    for (int pile = 0; pile < pileSpots.Length(); ++pile) {
        if (pileSpots[pile]) pileSpots[pile]->Object().SetActive(false);
    }
    // Hidden until the player enters "Trigger_Site", which also sends the paramedic over.
    dropPatient->Object().SetActive(false);

    SquadLeader->SetInteractable(true);
    Paramedic->SetInteractable(false);
    // He is set up completely and only then switched off, so that examining "POI_Victim" needs no
    // more than SetEnabled(true) to bring him into play.
    Victim->SetKnockedOut(true, true);
    Victim->SetInteractable(true);
    Victim->EnableItemState();
    Victim->SetEnabled(false);
    Caller->SetInteractable(true);
    Caller->SetSkipDoorClosing(false);
    Caller->SetAwaitsItem(std::string(ESCAPE_HOOD));
    for (const Ref<NPC>& driver : {PKWDriver, LKWDriver}) {
        driver->SetSkipDoorClosing(false);
        driver->SetInteractable(true);
        // Given to the drivers only. If Caller had it from the start, HandleCallerKnockout would
        // always spare him.
        driver->SetIgnoreSmoke(true);
    }
    MissionScript::InitGoals();
}

void FireCarTunnel::CollectDialogs() {
    AddSpeakers({{"GF", "SquadLeader"},
                 {"PA", "Paramedic"},
                 {"CA", "TunnelCallerM01"},
                 {"CV", "TunnelVictimM01"},
                 {"PD", "TunnelPKWDriverMO01"},
                 {"LD", "TunnelLKWDriverM01"}});
    AddDialogs({
        {"Intro", {"FireCarTunnel.GF_Intro_P1", "FireCarTunnel.GF_Intro_P2"}},
        {"Hint_InspectSite", {"FireCarTunnel.GF_Hint_InspectSite_P1", "FireCarTunnel.GF_Hint_InspectSite_P2"}},
        {"Hint_AllFireOut", {"FireCarTunnel.GF_Hint_AllFireOut"}},
        {"Hint_InspectCars", {"FireCarTunnel.GF_Hint_InspectCars"}},
        {"Hint_EndMission", {"FireCarTunnel.GF_Hint_EndMission"}},
        {"PickupVictim", {"FireCarTunnelRadio.VictimFound_P1", "FireCarTunnelRadio.GF_VictimFound_P2"}},
        {"EvacuateCaller", {"FireCarTunnel.EvacuateCaller_P1", "FireCarTunnel.CA_EvacuateCaller_P2"}},
        {"EvacuatePKWDriver",
         {"FireCarTunnel.PD_EvacuatePKWDriver_P2", "FireCarTunnel.EvacuatePKWDriver_P3",
          "FireCarTunnel.PD_EvacuatePKWDriver_P4"}},
        {"EvacuateLKWDriver",
         {"FireCarTunnel.EvacuateLKWDriver_P1", "FireCarTunnel.LD_EvacuateLKWDriver_P2",
          "FireCarTunnel.EvacuateLKWDriver_P3", "FireCarTunnel.LD_EvacuateLKWDriver_P4"}},
        {"Inspect_Fire", {"FireCarTunnelRadio.FireFound_P1", "FireCarTunnelRadio.GF_FireFound_P2"}},
        {"Inspect_Oil", {"FireCarTunnel.Inspect_Oil"}},
        {"Inspect_Oil_FireOut", {"FireCarTunnel.Inspect_Oil_FireOut"}},
        {"Inspect_Caller",
         {"FireCarTunnel.Inspect_Caller_P1", "FireCarTunnel.CA_Inspect_Caller_P2", "FireCarTunnel.Inspect_Caller_P3"}},
        {"Inspect_Victim", {"FireCarTunnelRadio.VictimFound_P1", "FireCarTunnelRadio.GF_VictimFound_P2"}},
        {"Inspect_EmptyCar01", {"GenericDialog.EmptyCar_V1"}},
        {"Inspect_EmptyCar02", {"GenericDialog.EmptyCar_V2"}},
        {"Inspect_EmptyCar03", {"GenericDialog.EmptyCar_V3"}},
        {"CallerKnockedOut", {"FireCarTunnelRadio.CallerKnockedOut_P1", "FireCarTunnelRadio.GF_CallerKnockedOut_P2"}},
    });
    MissionScript::CollectDialogs();
}

void FireCarTunnel::OnMissionActivated() {
    StartRoutine(PlayIntro());
    MissionScript::OnMissionActivated();
}

Routine FireCarTunnel::PlayIntro() {
    SquadLeader->SetRun(false);
    co_await WalkTo(SquadLeader, "GF_IntroPos");
    co_await PlayerInside(introTrigger);
    TurnToPlayer(SquadLeader);
    co_await Talk(SquadLeader, "Intro");
    AnnounceRequiredGoal("InspectSite");
}

bool FireCarTunnel::OnInteract(NPC& npc) {
    if (SquadLeader == &npc) {
        StartRoutine(GiveHint(SquadLeader, {"InspectSite", "AllFireOut"}, "Hint_EndMission"));
    } else if (Caller == &npc) {
        StartRoutine(Evacuate(Caller, "EvacuateCaller", "Caller_EvacuatePos"));
    } else if (PKWDriver == &npc) {
        StartRoutine(Evacuate(PKWDriver, "EvacuatePKWDriver", "PKWDriver_EvacuatePos"));
    } else if (LKWDriver == &npc) {
        StartRoutine(Evacuate(LKWDriver, "EvacuateLKWDriver", "LKWDriver_EvacuatePos"));
    }
    return MissionScript::OnInteract(npc);
}

// Sends the walker off and ends; OnNPCFinishedPath picks up the arrival under the name in refuge.
// The parameters are taken by value because the routine outlives the call: references to the
// strings built from OnInteract's literals would dangle after the first suspension.
Routine FireCarTunnel::Evacuate(Ref<NPC> walker, std::string dialog, std::string refuge) {
    co_await Talk(walker, dialog.c_str());
    walker->SetRun(true);
    SendTo(walker, refuge);
}

void FireCarTunnel::OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool /*success*/) {
    // Caller counts only on his feet: if he collapsed on the way, a finished path must not mark
    // him as evacuated.
    if (Caller == &npc && pathName == "Caller_EvacuatePos" && !Caller->IsKnockedOut()) {
        evacuateCaller = true;
    } else if (PKWDriver == &npc && pathName == "PKWDriver_EvacuatePos") {
        evacuatePKWDriver = true;
    } else if (LKWDriver == &npc && pathName == "LKWDriver_EvacuatePos") {
        evacuateLKWDriver = true;
    } else {
        // Leaves before the last line, so that other walkers, such as the paramedic, aren't hidden
        // when they arrive.
        return;
    }
    CheckEvacuateGoal();
    npc.Object().SetActive(false);
}

// Called at each arrival, so the trophy is asked for with the first person saved. The goal needs
// all three: Caller and PKWDriver alone leave it Active until LKWDriver is in.
void FireCarTunnel::CheckEvacuateGoal() {
    GameProgress::UnlockTrophy("Lifesaver");
    // Comes before the test below, which a goal that isn't Active yet would fail.
    optionalGoals.Reveal("EvacuateVictim");
    GoalState& evacuated = optionalGoals["EvacuateVictim"];
    // A caller who collapsed on the way has failed it for good, however many reach safety after him.
    if (evacuateCaller && evacuatePKWDriver && evacuateLKWDriver && evacuated == GoalState::Active) {
        evacuated = GoalState::Complete;
    }
}

void FireCarTunnel::OnDoorChanged(Door& door, std::string_view item) {
    // Opening or closing, whichever change comes first starts the countdown; the flag keeps later
    // ones from starting another.
    if (door.Name() == "Door_SOS" && !knockOutCountdown) {
        knockOutCountdown = true;
        StartRoutine(HandleCallerKnockout());
    }
    MissionScript::OnDoorChanged(door, item);
}

Routine FireCarTunnel::HandleCallerKnockout() {
    // The tests come after the wait, so Caller has the full 20 seconds. A hood or the refuge at
    // second 19 still saves him; if he is walking without a hood at 20, he goes down.
    co_await Seconds(callerKnockoutTimer);
    // The hood keeps the smoke from him, and so does the escape gallery once he is in it.
    if (Caller->IgnoreSmoke() || evacuateCaller) co_return;
    Caller->SetKnockedOut(true, false);
}

// Makes Caller something that can be carried, which opens the way over OnPickup and OnDropAtPOI.
// Victim, knocked out in InitGoals, is filtered out. A completed evacuation isn't undone; a goal
// in any other state becomes Failed, and CheckEvacuateGoal then leaves it alone.
void FireCarTunnel::OnNPCKnockedOut(NPC& npc, bool isKnockedOut) {
    if (Caller != &npc || !isKnockedOut) return;
    Caller->EnableItemState();
    if (!optionalGoals.IsComplete("EvacuateVictim")) optionalGoals["EvacuateVictim"] = GoalState::Failed;
    // Whoever opened the door, the player must hear that the man behind it is down and where he is to go.
    Dialog::Show("CallerKnockedOut");
}

void FireCarTunnel::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_Site") {
        Paramedic->SetRun(false);
        SendTo(Paramedic, "Paramedic_MissionPos");
        dropPatient->Object().SetActive(true);
    }
    MissionScript::OnEntered(trigger);
}

void FireCarTunnel::OnExamined(PointOfInterest& point) {
    // The goal shows up with the first car and completes once the collection reports all twenty as
    // handled.
    if (const auto car = examinedCars.OnHandled(point)) {
        optionalGoals.Reveal("InspectCars");
        if (car.allDone) CompleteOptionalGoal("InspectCars");
    }
    const std::string& name = point.Name();
    if (name == "POI_Caller") TurnToPlayer(Caller);
    if (name == "POI_Victim") Victim->SetEnabled(true);
    // The prefix covers both "POI_Oil" and "POI_Oil_FireOut", so the goal can be revealed before
    // or after the fire is out.
    if (name.starts_with("POI_Oil")) optionalGoals.Reveal("SecureFluid");
    if (firePOI == &point) ReachRequiredGoal("InspectSite", "AllFireOut");
    MissionScript::OnExamined(point);
}

void FireCarTunnel::OnFinished(Interaction& interaction, std::string_view item) {
    // Both spots are needed, in whichever order; after "Pile_0" alone the goal stays open.
    if (const auto pile = pileSpots.OnHandled(interaction); pile.allDone) CompleteOptionalGoal("SecureFluid");
    MissionScript::OnFinished(interaction, item);
}

void FireCarTunnel::OnFireCleared() {
    // The fire can be put out without having been examined. The inspection is then completed here,
    // and its point is hidden since there is no fire left to find.
    if (!requiredGoals.IsComplete("InspectSite")) {
        firePOI->Object().SetActive(false);
        CompleteRequiredGoal("InspectSite");
    }
    oilFireOutPOI->Object().SetActive(true);
    oilPOI->Object().SetActive(false);
}

void FireCarTunnel::OnPickup(NPC& npc) {
    // The name is changed at each pickup of Victim or Caller, so that the stretcher expects the
    // one being carried.
    if (Victim == &npc || Caller == &npc) dropPatient->SetAwaitsItem(npc.Name());
    // The paramedic has taken over whoever lies on the stretcher, unless it is he who is lifted off it again.
    if (NPC_DroppedAtRTW && NPC_DroppedAtRTW->Name() != npc.Name()) NPC_DroppedAtRTW->Object().SetActive(false);
    NPC_DroppedAtRTW = nullptr;
}

bool FireCarTunnel::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // Remembered so that the next pickup can clear the stretcher.
    if (dropPatient == &point) NPC_DroppedAtRTW = &item;
    // Only Victim earns the goal; Caller is laid down the same way on the next line, but no goal
    // hangs on it.
    if (TryLayOnStretcher(point, item, Victim, Paramedic)) CompleteOptionalGoal("RescueVictim");
    TryLayOnStretcher(point, item, Caller, Paramedic);
    // The drop is offered to each possible wearer in turn. The first who takes the hood ends the
    // search, and the base class isn't asked any more.
    for (const Ref<NPC>& wearer : {Caller, PKWDriver, LKWDriver}) {
        if (TryGiveEscapeHood(point, item, wearer)) return true;
    }
    return MissionScript::OnDropAtPOI(point, item);
}

}  // namespace com::brantov::vorlune
