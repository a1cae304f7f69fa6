/*
 * Drives a garage fire with two strands beside it: a janitor who hands over the key to the gate,
 * and a man whom the smoke can knock out after a period of grace. Handlers set goals and flags,
 * while coroutines carry whatever lasts longer, such as the intro, the countdown and the fans. The
 * flags link the two: the gate asks for the key through one, and the other tells the countdown
 * about the hood. The rooms for the fans are gathered once, at activation.
 */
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
#include "game/world/smoke/SmokeRoom.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// A car burns on the lower deck of the office building's car park. The janitor has the key to the garage gate, and a
/// man is still down there in the smoke.
class FireParkingDeck final : public MissionScript {
    // Counted from the end of the janitor's welcome in PlayIntro, not from the start of the
    // mission.
    static constexpr float VICTIM_KNOCKOUT_SECONDS = 120;
    static constexpr float EXTRACTION_PER_SECOND = 0.025f;  // of a deck's smoke: a full deck is clear in forty seconds
    // These are candidates. OnMissionActivated takes over a room only if smokedRooms holds it and
    // its component can be found.
    static constexpr std::string_view GARAGE_ROOMS[] = {"UG2_ParkingArea", "UG1_ParkingArea", "UG_Driveway"};

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    bool OnInteract(NPC& npc) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    void OnNPCKnockedOut(NPC& npc, bool isKnockedOut) override;

    Routine PlayIntro();
    Routine EnableVictimKnockout(float countdown);
    Routine TalkToJanitor();
    Routine EvacuateVictim();
    Routine SquadLeaderBackToEngine();
    Routine VentilateGarage();

    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> Victim;
    Ref<NPC> Janitor;
    Ref<LevelTrigger> introTrigger;
    Ref<LevelTrigger> entranceTrigger;
    Ref<Item> masterKeyItem;
    LevelObjectCollection<PointOfInterest> examinedCars;
    SmokedRooms smokedRooms;
    // May stay empty, in which case the fans run without changing anything.
    std::vector<Ref<SmokeRoom>> garageRooms;
    // Set at the garage gate and taken back by TalkToJanitor.
    bool askForMasterKey = false;
    // Read once, at the moment the countdown runs out.
    bool victimWearsHood = false;
};

REGISTER_COMPONENT(FireParkingDeck);

void FireParkingDeck::InitGoals() {
    MissionScript::InitGoals();
    AddRequiredGoals({"EnterSite", "InspectSite", "AllFireOut"});
    AddOptionalGoals({"EvacuateVictim", "VentilateRooms", "InspectCars", "ResetBMZ"});

    BindWalkTargets({"GF_IntroPos", "GF_EntrancePos", "Janitor_EntrancePos", "Janitor_IdlePos", "Victim_RTWPos"});
    ExpectObjects({"LF24", STRETCHER, "Trigger_EnterGarage_UG2", "Trigger_VictimGarage", "POI_GarageGate",
                   "POI_BurningCar", "VentilationSystem", "BMZReset", ESCAPE_HOOD});
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    Victim = FindCharacter("OfficeVictimM01");
    Janitor = FindCharacter("OfficeJanitorM01");
    introTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    entranceTrigger = FindLevelObject<LevelTrigger>("Trigger_Entrance");
    masterKeyItem = FindItem("Key_Master");
    // Eight empty cars make up InspectCars. The burning one is left out, as examining it moves the
    // required goals.
    examinedCars = LevelObjectCollection<PointOfInterest>({"POI_EmptyCar01", "POI_EmptyCar02", "POI_EmptyCar03",
                                                           "POI_EmptyCar04", "POI_EmptyCar05", "POI_EmptyCar06",
                                                           "POI_EmptyCar07", "POI_EmptyCar08"});

    SquadLeader->SetInteractable(true);
    Paramedic->SetInteractable(false);
    Victim->SetInteractable(true);
    // His immunity is temporary: EnableVictimKnockout takes it away unless he has the hood by
    // then.
    Victim->SetIgnoreSmoke(true);
    Victim->SetAwaitsItem(std::string(ESCAPE_HOOD));
    Janitor->SetInteractable(true);
}

void FireParkingDeck::CollectDialogs() {
    MissionScript::CollectDialogs();
    AddSpeakers({{"GF", "SquadLeader"}, {"PA", "Paramedic"}, {"VM", "OfficeVictimM01"}, {"JA", "OfficeJanitorM01"}});
    AddDialogs({
        {"Intro", {"FireParkingDeck.GF_Intro"}},
        {"Hint_InspectSite", {"FireParkingDeck.GF_Hint_InspectSite"}},
        {"Hint_EnterSite", {"FireParkingDeck.GF_Hint_EnterSite"}},
        {"Hint_AllFireOut", {"FireParkingDeck.GF_Hint_AllFireOut"}},
        {"Hint_EndMission", {"FireParkingDeck.GF_Hint_EndMission"}},
        {"Intro_Entrance", {"FireParkingDeck.JA_Intro"}},
        {"GiveMasterKey", {"FireParkingDeck.AskForKey_P1", "FireParkingDeck.JA_AskForKey_P2"}},
        {"Janitor_Dialog", {"FireParkingDeck.JA_Dialog"}},
        {"Victim_Dialog", {"FireParkingDeck.VM_Evacuate_Victim_P1", "FireParkingDeck.Evacuate_Victim_P2"}},
        {"Inspect_BMZLocation", {"FireParkingDeck.Inspect_BMZLocation"}},
        {"Inspect_GarageGate", {"FireParkingDeck.Inspect_GarageGate"}},
        {"Inspect_BurningCar",
         {"FireParkingDeckRadio.Inspect_BurningCar_P1", "FireParkingDeckRadio.GF_InspectBurningCar_P2"}},
        {"Inspect_Car01", {"GenericDialog.EmptyCar_V1"}},
        {"Inspect_Car02", {"GenericDialog.EmptyCar_V2"}},
        {"Inspect_Car03", {"GenericDialog.EmptyCar_V3"}},
    });
    AddVictimAtAmbulanceDialog();
}

void FireParkingDeck::OnMissionActivated() {
    // Has to come before the loop, which asks the collection for each name through Holds.
    smokedRooms.Collect();
    for (const std::string_view name : GARAGE_ROOMS) {
        if (!smokedRooms.Holds(name)) continue;
        if (const Ref<SmokeRoom> room = FindComponent<SmokeRoom>(name)) garageRooms.push_back(room);
    }
    AnnounceRequiredGoal("EnterSite");
    StartRoutine(PlayIntro());
    MissionScript::OnMissionActivated();
}

// The scene advances with the player: the briefing waits at introTrigger, the janitor's welcome at
// entranceTrigger. Leader and janitor are both sent off without waiting for either to arrive, so
// they walk at the same time.
Routine FireParkingDeck::PlayIntro() {
    SquadLeader->SetRun(true);
    co_await WalkTo(SquadLeader, "GF_IntroPos");
    co_await PlayerInside(introTrigger);
    co_await Talk(SquadLeader, "Intro");
    SendTo(SquadLeader, "GF_EntrancePos");
    Janitor->SetRun(false);
    SendTo(Janitor, "Janitor_EntrancePos");
    co_await PlayerInside(entranceTrigger);
    co_await Talk(Janitor, "Intro_Entrance");
    FindVehicle("LF24")->SetState(true);
    // Started rather than awaited; otherwise the janitor would stand at the entrance for the full
    // 120 seconds before going back.
    StartRoutine(EnableVictimKnockout(VICTIM_KNOCKOUT_SECONDS));
    SendTo(Janitor, "Janitor_IdlePos");
}

Routine FireParkingDeck::EnableVictimKnockout(float countdown) {
    Log::Info("Victim Knockout Corountine started: {0} seconds", countdown);
    // The flag is looked at after the wait, not before it. A hood handed over at second 90
    // therefore still counts, and the man keeps his immunity; without one he is exposed to the
    // smoke from second 120 on.
    co_await Seconds(countdown);
    // A man under the escape hood stays protected when the grace of his first minutes is over.
    if (!victimWearsHood) Victim->SetIgnoreSmoke(false);
    Log::Info("Victim Knockout Corountine done.");
}

bool FireParkingDeck::OnInteract(NPC& npc) {
    if (Janitor == &npc) {
        StartRoutine(TalkToJanitor());
    } else if (SquadLeader == &npc) {
        StartRoutine(GiveHint(SquadLeader, {"EnterSite", "InspectSite", "AllFireOut"}, "Hint_EndMission"));
    } else if (Victim == &npc) {
        StartRoutine(EvacuateVictim());
    }
    return MissionScript::OnInteract(npc);
}

Routine FireParkingDeck::TalkToJanitor() {
    // The flag is read and cleared in one step, before anything suspends, so talking to him again
    // right away does not offer the key a second time for the same request.
    if (std::exchange(askForMasterKey, false)) {
        Janitor->OfferItem(*masterKeyItem);
        StartRoutine(Talk(Janitor, "GiveMasterKey"));
    }
    co_await Talk(Janitor, "Janitor_Dialog");
}

// The goal is complete as soon as the talk ends, before he takes a step. Should he collapse on the
// way out, OnNPCKnockedOut still changes it to Failed. He and the paramedic turn to each other
// after the walk, when he stands at his destination.
Routine FireParkingDeck::EvacuateVictim() {
    co_await Talk(Victim, "Victim_Dialog");
    if (optionalGoals["EvacuateVictim"] != GoalState::Complete) optionalGoals["EvacuateVictim"] = GoalState::Complete;
    Victim->SetInteractable(false);
    Victim->SetIgnorePlayer(true);
    Victim->ClearLookAtTarget();
    Victim->SetRun(true);
    co_await WalkTo(Victim, "Victim_RTWPos");
    Face(Victim, Paramedic);
    Face(Paramedic, Victim);
}

// The leader cannot be spoken to while he walks back, so no hint interrupts him. Interaction and
// attention to the player return together at the end, after he has turned round.
Routine FireParkingDeck::SquadLeaderBackToEngine() {
    SquadLeader->SetRun(false);
    SquadLeader->SetInteractable(false);
    SquadLeader->SetIgnorePlayer(true);
    SquadLeader->ClearLookAtTarget();
    co_await WalkTo(SquadLeader, "GF_IntroPos");
    TurnToPlayer(SquadLeader);
    SquadLeader->SetInteractable(true);
    SquadLeader->SetIgnorePlayer(false);
}

void FireParkingDeck::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_EnterGarage_UG2") {
        ReachRequiredGoal("EnterSite", "InspectSite");
    } else if (trigger.Name() == "Trigger_VictimGarage") {
        // Talking to the man completes the goal even if this trigger was not crossed before. The
        // test leaves such a goal as it is, and a failed one too.
        if (optionalGoals["EvacuateVictim"] == GoalState::Unknown) optionalGoals.Reveal("EvacuateVictim");
    }
    MissionScript::OnEntered(trigger);
}

void FireParkingDeck::OnExamined(PointOfInterest& point) {
    if (point.Name() == "POI_GarageGate") askForMasterKey = true;
    // The list is asked about each examined point, also those that are not cars. The second
    // condition keeps the goal from completing twice when a car is looked at again.
    if (examinedCars.OnHandled(point).allDone && !optionalGoals.IsComplete("InspectCars")) {
        CompleteOptionalGoal("InspectCars");
    }
    if (point.Name() == "POI_BurningCar") {
        ReachRequiredGoal("InspectSite", "AllFireOut");
        StartRoutine(SquadLeaderBackToEngine());
    }
    MissionScript::OnExamined(point);
}

void FireParkingDeck::OnFinished(Interaction& interaction, std::string_view item) {
    // The goal's state also keeps VentilateGarage from running twice. That routine has no end, and
    // a second one would double the extraction to 0.05 per second. The goal completes when the
    // fans are switched on, not when the decks are clear.
    if (interaction.Name() == "VentilationSystem" && !optionalGoals.IsComplete("VentilateRooms")) {
        StartRoutine(VentilateGarage());
        CompleteOptionalGoal("VentilateRooms");
    } else if (interaction.Name() == "BMZReset" && !optionalGoals.IsComplete("ResetBMZ")) {
        GameProgress::UnlockTrophy("Everything Under Control");
        CompleteOptionalGoal("ResetBMZ");
    }
    MissionScript::OnFinished(interaction, item);
}

// Runs on after the decks are clear, so smoke that drifts in later is drawn out as well.
Routine FireParkingDeck::VentilateGarage() {
    for (const Ref<SmokeRoom>& room : garageRooms) Log::Info("smokedRooms: {0}", room);
    // Once switched on, the fans draw the smoke out of the decks, whether the gate is open or not.
    for (;;) {
        for (const Ref<SmokeRoom>& room : garageRooms) {
            // Scaling by the frame time keeps the rate the same at any frame rate: a frame of 0.02
            // seconds takes away 0.0005, and a room at 0.5 needs about twenty seconds. Rooms
            // without smoke are left alone.
            if (room->Smoke() > 0) room->ChangeSmoke(-EXTRACTION_PER_SECOND * Time::Delta());
        }
        // Gives control back to the game after each pass; without it the loop would not let the
        // frame end.
        co_await NextFrame();
    }
}

bool FireParkingDeck::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // The flag is set only when the hood has really been taken, since it decides whether the
    // countdown ends his immunity. Returning here keeps the drop from the stretcher and the base
    // class.
    if (TryGiveEscapeHood(point, item, Victim)) {
        victimWearsHood = true;
        return true;
    }
    if (TryLayOnStretcher(point, item, Victim, Paramedic)) Dialog::Show("VictimAtRTW");
    return MissionScript::OnDropAtPOI(point, item);
}

void FireParkingDeck::OnNPCKnockedOut(NPC& npc, bool isKnockedOut) {
    // Other characters, and calls that do not report a collapse, end here. What follows is for the
    // man alone: he is made ready for the stretcher, and his goal fails even if the talk had
    // completed it.
    if (Victim != &npc || !isKnockedOut) return;
    PrepareToCarry(Victim);
    if (optionalGoals["EvacuateVictim"] != GoalState::Failed) optionalGoals["EvacuateVictim"] = GoalState::Failed;
}

}  // namespace com::brantov::vorlune
