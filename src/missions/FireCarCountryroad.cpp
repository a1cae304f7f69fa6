/*
 * Runs a roadside car fire as coroutines, while event handlers react to what the player does. Two
 * countdowns press the player: one makes VictimOld faint, the other lights the leaking oil.
 * Routines and handlers meet in a few shared fields: canVictimFaint can call off the faint,
 * fireUnderControll the oil fire, and the NPCState values steer the dialogs. The occupants get
 * away by being talked to or with the paramedic's help, and OnNPCFinishedPath records who has
 * arrived.
 */
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/player/Player.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// A car burns at the roadside and leaks oil. Its two occupants stand too close, and the older one won't last long.
class FireCarCountryroad final : public MissionScript {
    // Progress of one person. Victim goes from AtStart through Waiting to AtRTW, or turns Worried
    // when somebody collapses. Caller and VictimOld go straight from AtStart to AtRTW.
    enum class NPCState { AtStart, Waiting, Worried, KnockedOut, AtRTW };

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override { FindVehicle("LF24")->SetState(true); }
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnPickup(NPC& npc) override;
    bool OnInteract(NPC& npc) override;
    void OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) override;
    void OnNPCKnockedOut(NPC& npc, bool isKnockedOut) override;
    void OnStartBurning(FlammableObject& fire) override;
    void OnStoppedBurning(FlammableObject& fire, bool burnedOut) override;
    void OnFireCleared() override;

    Routine PlayIntro();
    Routine PlayCallerIntro();
    Routine FaintVictimOld();
    Routine OilIgnition(float seconds);
    Routine TalkToVictim();
    Routine EvacuateVictim();
    Routine EvacuateVictimOld();
    Routine TalkToParamedic();
    Routine ParamedicToVictim();

    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> Victim;
    Ref<NPC> VictimOld;
    Ref<NPC> Caller;
    NPCState victimState = NPCState::AtStart;
    NPCState victimOldState = NPCState::AtStart;
    NPCState callerState = NPCState::AtStart;

    Ref<LevelTrigger> Trigger_Intro;
    Ref<LevelTrigger> Trigger_Caller;
    Ref<LevelTrigger> Trigger_Victim;
    Ref<LevelTrigger> Trigger_Car;
    Ref<PointOfInterest> dropPatient;
    Ref<PointOfInterest> POI_Oil;
    Ref<PointOfInterest> POI_OilBurning;
    Ref<FlammableObject> BurningOil;
    Ref<FlammableObject> BurningMotor;
    Ref<FlammableObject> BurningPart1;
    Ref<FlammableObject> BurningPart2;

    int inspectedSideSpots = 0;
    // Both delays are seconds counted from activation; the oil follows five seconds after the
    // earliest possible faint.
    float timerFaintVictim = 80;
    float timerOilIgnition = 85;
    bool fireUnderControll = false;  // the engine fire is out
    // Cleared for good once help is under way, by TalkToVictim or TalkToParamedic.
    bool canVictimFaint = true;
};

REGISTER_COMPONENT(FireCarCountryroad);

void FireCarCountryroad::InitGoals() {
    AddRequiredGoals({"InspectSite", "AllFireOut"});
    AddOptionalGoals({"EvacuateVictim", "RescueVictim", "SecureFluid"});

    BindWalkTargets({"GF_IntroPos", "GF_MissionPos", "Caller_IntroPos", "Caller_RTWPos", "Victim_RTWPos",
                     "VictimOld_RTWPos", "Paramedic_MissionPos", "Paramedic_VictimPos", "Paramedic_RTWPos"});
    ExpectObjects({"LF24", "POI_Car", "Pile_0"});
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    Victim = FindCharacter("CountryroadVictimM01");
    VictimOld = FindCharacter("CountryroadVictimWO01");
    Caller = FindCharacter("CountryroadCallerM01");
    Trigger_Intro = FindLevelObject<LevelTrigger>("Trigger_Intro");
    Trigger_Caller = FindLevelObject<LevelTrigger>("Trigger_Caller");
    Trigger_Victim = FindLevelObject<LevelTrigger>("Trigger_Victim");
    Trigger_Car = FindLevelObject<LevelTrigger>("Trigger_Car");
    dropPatient = FindLevelObject<PointOfInterest>(STRETCHER);
    POI_Oil = FindLevelObject<PointOfInterest>("POI_Oil");
    POI_OilBurning = FindLevelObject<PointOfInterest>("POI_OilBurning");
    BurningOil = FindComponent<FlammableObject>("Oil_Burning");
    BurningMotor = FindComponent<FlammableObject>("Car_Burning_0");
    BurningPart1 = FindComponent<FlammableObject>("Car_Burning_1");
    BurningPart2 = FindComponent<FlammableObject>("Car_Burning_2");

    // These three start hidden. Burning oil brings up Trigger_Car, a cleared fire brings up
    // POI_Oil, and OilIgnition shows BurningOil.
    Trigger_Car->Object().SetActive(false);
    POI_Oil->Object().SetActive(false);
    BurningOil->Object().SetActive(false);
    SquadLeader->SetInteractable(true);
    Paramedic->SetInteractable(false);
    for (const Ref<NPC>& bystander : {Victim, VictimOld, Caller}) {
        bystander->SetInteractable(true);
        bystander->SetAwaitsItem(std::string(ESCAPE_HOOD));
    }
    Victim->SetRun(false);
    VictimOld->SetRun(false);
    MissionScript::InitGoals();
}

void FireCarCountryroad::CollectDialogs() {
    AddSpeakers({{"GF", "SquadLeader"},
                 {"PA", "Paramedic"},
                 {"VM", "CountryroadVictimM01"},
                 {"VO", "CountryroadVictimWo01"},
                 {"CA", "CountryroadCallerM01"}});
    AddDialogs({
        {"Intro", {"FireCarCountryroad.GF_Intro_P1", "FireCarCountryroad.GF_Intro_P2", "FireCarCountryroad.Intro_P3"}},
        {"Caller_EndMission", {"FireCarCountryroad.CA_EndMission"}},
        {"Caller_Intro",
         {"FireCarCountryroad.CA_Caller_Intro_P1", "FireCarCountryroad.Caller_Intro_P2",
          "FireCarCountryroad.CA_Caller_Intro_P3", "FireCarCountryroad.CA_Caller_Intro_P4",
          "FireCarCountryroad.Caller_Intro_P5"}},
        {"Caller_Idle", {"FireCarCountryroad.CA_Caller_Idle"}},
        {"Victim_EndMission", {"FireCarCountryroad.VM_EndMission"}},
        {"Victim_Intro",
         {"FireCarCountryroad.VM_Victim_Intro_P1", "FireCarCountryroad.Victim_Intro_P2",
          "FireCarCountryroad.VM_Victim_Intro_P3", "FireCarCountryroad.VM_Victim_Intro_P4"}},
        {"Victim_CallForHelp", {"FireCarCountryroad.VM_Victim_Help"}},
        {"Victim_HelpNeeded", {"FireCarCountryroad.VM_Victim_NeedHelp_P1", "FireCarCountryroad.Victim_NeedHelp_P2"}},
        {"Victim_Evacuate", {"FireCarCountryroad.Victim_Evacuate_P1", "FireCarCountryroad.VM_Victim_Evacuate_P2"}},
        {"VictimOld_EndMission",
         {"FireCarCountryroad.VictimOld_EndMission_P1", "FireCarCountryroad.VO_VictimOld_EndMission_P2"}},
        {"VictimOld_Condition",
         {"FireCarCountryroad.VictimOld_Condition_P1", "FireCarCountryroad.VO_VictimOld_Condition_P2"}},
        {"Paramedic_Radio", {"FireCarCountryroadRadio.Call_Paramedic", "FireCarCountryroadRadio.PA_Call_Paramedic"}},
        {"Paramedic_Call", {"FireCarCountryroad.Call_Paramedic", "FireCarCountryroad.PA_Call_Paramedic"}},
        {"Paramedic_Duty", {"FireCarCountryroad.Paramedic"}},
        {"Hint_InspectSite", {"FireCarCountryroad.GF_Hint_InspectSite"}},
        {"Hint_AllFireOut", {"FireCarCountryroad.GF_Hint_AllFireOut"}},
        {"Hint_EvacuateVictim", {"FireCarCountryroad.GF_Hint_EvacuateVictim"}},
        {"Hint_EndMission", {"FireCarCountryroad.GF_Hint_EndMission"}},
        {"Inspect_Oil", {"FireCarCountryroad.Inspect_Oil"}},
        {"Inspect_Car", {"FireCarCountryroad.Inspect_Car"}},
        {"Inspect_OilBurning", {"FireCarCountryroad.Inspect_OilBurning"}},
        {"OilBurning", {"FireCarCountryroad.Trigger_OilBurning"}},
    });
    MissionScript::CollectDialogs();
}

// The three routines run side by side, so both countdowns already tick while the squad leader is
// still giving his intro.
void FireCarCountryroad::OnMissionActivated() {
    StartRoutine(PlayIntro());
    StartRoutine(FaintVictimOld());
    StartRoutine(OilIgnition(timerOilIgnition));
    MissionScript::OnMissionActivated();
}

// Plays in strict sequence. The caller's scene is started last, so "Caller_Intro" can't begin
// while "Intro" is still playing.
Routine FireCarCountryroad::PlayIntro() {
    SquadLeader->SetRun(true);
    co_await WalkTo(SquadLeader, "GF_IntroPos");
    co_await PlayerInside(Trigger_Intro);
    TurnToPlayer(SquadLeader);
    co_await Talk(SquadLeader, "Intro");
    AnnounceRequiredGoal("InspectSite");
    Trigger_Intro->Object().SetActive(false);
    co_await Seconds(2);
    SquadLeader->SetRun(false);
    SendTo(SquadLeader, "GF_MissionPos");
    StartRoutine(PlayCallerIntro());
}

Routine FireCarCountryroad::PlayCallerIntro() {
    constexpr float TALKING_DISTANCE = 2;
    // Until his own scene is over, talking to him would start "Caller_Idle" through OnInteract in
    // the middle of it.
    Caller->SetInteractable(false);
    co_await PlayerInside(Trigger_Caller);
    TurnToPlayer(Caller);
    Player::Instance()->SetLock(true, Player::Lock::Move, Player::Lock::Interact);  // until his dialog ends

    // Moves the marker onto the line from player to caller, 2 units from the player and at the
    // marker's own height. With the player at x = 0 and the caller at x = 10, both at that height,
    // he stops at x = 2.
    Transform& meetingPoint = FindSceneObject("Caller_IntroPos")->GetTransform();
    const Vec3 atPlayer = Flattened(Player::Instance()->Position()) + UP * meetingPoint.Position().y;
    meetingPoint.SetPosition(atPlayer + Normalized(Caller->PositionWS() - atPlayer) * TALKING_DISTANCE);
    Caller->SetRun(true);
    co_await WalkTo(Caller, "Caller_IntroPos");
    Caller->SetRun(false);
    co_await Talk(Caller, "Caller_Intro");

    Trigger_Caller->Object().SetActive(false);
    co_await WalkTo(Caller, "Caller_RTWPos");
    Caller->SetInteractable(true);
}

// Lets VictimOld collapse once the delay has passed, she has arrived and is idle, and the player
// is outside Trigger_Victim. The delay is therefore a minimum: if the player stays in the trigger
// from second 70 to 100, she faints no sooner than 100.
Routine FireCarCountryroad::FaintVictimOld() {
    co_await Seconds(timerFaintVictim);
    co_await Arrival(VictimOld);
    co_await Idle(VictimOld);
    co_await While([this] { return Trigger_Victim->IsInside(); });
    Trigger_Victim->Object().SetActive(false);
    // Tested after the waits, so that an evacuation begun during one of them still prevents the
    // collapse.
    if (!canVictimFaint) co_return;

    VictimOld->SetKnockedOut(true, false);
    // OnNPCFinishedPath checks for this value, so her later arrival can complete the evacuation
    // but not the rescue.
    optionalGoals["RescueVictim"] = GoalState::Failed;
    co_await Seconds(2);
    VictimOld->SetSitting(true);
    VictimOld->SetInteractable(true);
}

// Lights the oil unless the leak is secured or the engine fire is out at the moment the delay
// ends. The check is made once: with 85 seconds, an engine put out at 84 spares the oil, one put
// out at 86 comes too late.
Routine FireCarCountryroad::OilIgnition(float seconds) {
    co_await Seconds(seconds);
    if (optionalGoals.IsComplete("SecureFluid") || fireUnderControll) {
        co_return Log::Info("{0} sek. Timer done. Fire Prevention successfull", seconds);
    }
    Log::Info("Fire started after {0} sek.", seconds);
    BurningOil->Object().SetActive(true);
    BurningOil->Ignite(1);
}

void FireCarCountryroad::OnEntered(LevelTrigger& trigger) {
    if (Trigger_Victim == &trigger) optionalGoals.Reveal("EvacuateVictim");
    MissionScript::OnEntered(trigger);
}

void FireCarCountryroad::OnExamined(PointOfInterest& point) {
    // The two oil points count as one spot: whichever is examined first reveals the goal, and the
    // test for Unknown keeps the other from counting again.
    if ((POI_Oil == &point || POI_OilBurning == &point) && optionalGoals["SecureFluid"] == GoalState::Unknown) {
        optionalGoals.Reveal("SecureFluid");
        ++inspectedSideSpots;
    }
    if (point.Name() == "POI_Car") ++inspectedSideSpots;
    // One spot is enough. The count never falls, so this call is repeated at each later
    // examination.
    if (inspectedSideSpots > 0) ReachRequiredGoal("InspectSite", "AllFireOut");
    MissionScript::OnExamined(point);
}

void FireCarCountryroad::OnFinished(Interaction& interaction, std::string_view item) {
    if (interaction.Name() == "Pile_0") CompleteOptionalGoal("SecureFluid");  // even after it has burned
    MissionScript::OnFinished(interaction, item);
}

void FireCarCountryroad::OnStartBurning(FlammableObject& fire) {
    // An engine that flares up again takes back the all-clear, and OilIgnition can still light the
    // oil.
    if (BurningMotor == &fire) fireUnderControll = false;
    if (BurningOil != &fire) return;
    // With the oil alight its points of interest vanish and Trigger_Car comes up. OnFireCleared
    // looks for Failed and then leaves POI_Oil hidden.
    optionalGoals["SecureFluid"] = GoalState::Failed;
    POI_OilBurning->Object().SetActive(false);
    POI_Oil->Object().SetActive(false);
    Trigger_Car->Object().SetActive(true);
}

void FireCarCountryroad::OnStoppedBurning(FlammableObject& fire, bool burnedOut) {
    if (BurningMotor == &fire) fireUnderControll = true;
    MissionScript::OnStoppedBurning(fire, burnedOut);
}

void FireCarCountryroad::OnFireCleared() {
    // The oil hasn't burned, so the point for the time of the fire gives way to the one for
    // afterwards. After a failure neither is brought back.
    if (optionalGoals["SecureFluid"] != GoalState::Failed) {
        POI_OilBurning->Object().SetActive(false);
        POI_Oil->Object().SetActive(true);
    }
    BurningPart1->Object().SetActive(false);
    BurningPart2->Object().SetActive(false);
}

// Talks are started as routines, because they last far longer than this handler may take. Caller
// and VictimOld just pick a line; Victim and Paramedic get routines of their own, since talking to
// them moves the mission on.
bool FireCarCountryroad::OnInteract(NPC& npc) {
    if (SquadLeader == &npc) {
        StartRoutine(GiveHint(SquadLeader, {"InspectSite", "AllFireOut", "EvacuateVictim"}, "Hint_EndMission"));
    } else if (Caller == &npc) {
        StartRoutine(Talk(Caller, AllRequiredGoalsComplete() ? "Caller_EndMission" : "Caller_Idle"));
    } else if (Victim == &npc) {
        StartRoutine(TalkToVictim());
    } else if (VictimOld == &npc) {
        StartRoutine(
            Talk(VictimOld, victimOldState == NPCState::AtRTW ? "VictimOld_EndMission" : "VictimOld_Condition"));
    } else if (Paramedic == &npc) {
        StartRoutine(TalkToParamedic());
    }
    return false;
}

// Takes one step per talk: the first plays the intro and leads to Waiting, the second sends both
// occupants off. Once Worried, Victim only asks for help and can't be sent off by talk. Each of
// these talks also makes the paramedic approachable.
Routine FireCarCountryroad::TalkToVictim() {
    if (victimState == NPCState::AtStart) {
        co_await Talk(Victim, "Victim_Intro");
        if (victimState == NPCState::AtStart) victimState = NPCState::Waiting;  // unless she fainted meanwhile
    } else if (victimState == NPCState::Waiting) {
        // Cleared before the dialog, since the faint countdown goes on during it and could
        // otherwise strike before the walk begins.
        canVictimFaint = false;
        co_await Talk(Victim, "Victim_Evacuate");
        StartRoutine(EvacuateVictim());
        StartRoutine(EvacuateVictimOld());
    } else {
        co_await Talk(Victim, victimState == NPCState::Worried ? "Victim_HelpNeeded" : "Victim_EndMission");
    }
    Paramedic->SetInteractable(true);
    Victim->SetLookAtTarget(VictimOld->Head());
}

// Completes "EvacuateVictim" on this one arrival, without waiting for VictimOld. Victim can't be
// talked to on the way, because the state is still Waiting and a talk would start a second
// evacuation.
Routine FireCarCountryroad::EvacuateVictim() {
    Victim->SetInteractable(false);
    Victim->SetRun(false);
    co_await WalkTo(Victim, "Victim_RTWPos");
    TurnToPlayer(Victim);
    Victim->SetInteractable(true);
    victimState = NPCState::AtRTW;
    CompleteOptionalGoal("EvacuateVictim");
}

Routine FireCarCountryroad::EvacuateVictimOld() {
    VictimOld->SetInteractable(false);
    VictimOld->SetRun(false);
    co_await Seconds(2);
    co_await WalkTo(VictimOld, "VictimOld_RTWPos");
    TurnToPlayer(VictimOld);
    VictimOld->SetInteractable(true);
    victimOldState = NPCState::AtRTW;
}

// One occupant at AtRTW is enough for the standing line; otherwise this talk sets the whole rescue
// going.
Routine FireCarCountryroad::TalkToParamedic() {
    if (victimState == NPCState::AtRTW || victimOldState == NPCState::AtRTW) {
        co_await Talk(Paramedic, "Paramedic_Duty");
    } else {
        canVictimFaint = false;  // or she would collapse at the ambulance, where nobody helps her up again
        co_await Talk(Paramedic, "Paramedic_Call");
        co_await ParamedicToVictim();
    }
}

Routine FireCarCountryroad::ParamedicToVictim() {
    Paramedic->SetInteractable(false);
    Paramedic->SetRun(true);
    co_await WalkTo(Paramedic, "Paramedic_VictimPos");
    Paramedic->SetLookAtTarget(VictimOld->Head());
    for (const Ref<NPC>& occupant : {Victim, VictimOld}) {
        occupant->SetInteractable(false);
        occupant->SetIgnorePlayer(true);
        occupant->SetLookAtTarget(Paramedic->Head());
    }
    co_await Seconds(2);
    Victim->KneelDown(false);
    co_await HelpUp(VictimOld, Paramedic);

    Paramedic->SetRun(false);
    SendTo(Paramedic, "Paramedic_RTWPos");
    co_await Seconds(0.75f);
    Victim->ClearLookAtTarget();
    SendTo(Victim, "Victim_RTWPos");
    co_await Seconds(0.7f);
    VictimOld->ClearLookAtTarget();
    // Only this last walk is awaited; Victim set out earlier, and both are marked as arrived when
    // it ends.
    co_await WalkTo(VictimOld, "VictimOld_RTWPos");

    Victim->SetInteractable(true);
    VictimOld->SetInteractable(true);
    victimState = victimOldState = NPCState::AtRTW;
    CompleteOptionalGoal("EvacuateVictim");
}

// Reacts to a collapse but not to waking up. Whoever went down, Victim turns to VictimOld and
// kneels, and the Worried state makes TalkToVictim play the plea for help.
void FireCarCountryroad::OnNPCKnockedOut(NPC& /*npc*/, bool isKnockedOut) {
    if (!isKnockedOut) return;
    Dialog::Show("Victim_CallForHelp", Victim);
    victimState = NPCState::Worried;
    Paramedic->SetRun(true);
    SendTo(Paramedic, "Paramedic_MissionPos");
    Face(Victim, VictimOld);
    Victim->KneelDown(true);
    Victim->SetIgnorePlayer(true);
    Victim->SetInteractable(true);
}

// When VictimOld is lifted, Victim stops kneeling and the stretcher is told to expect her by name.
// Picking up anybody else changes nothing here.
void FireCarCountryroad::OnPickup(NPC& npc) {
    if (VictimOld != &npc) return;
    Victim->KneelDown(false);
    TurnToPlayer(Victim);
    dropPatient->SetAwaitsItem(VictimOld->Name());
}

void FireCarCountryroad::OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) {
    // Marks a person as arrived if both the walker and the target fit, so at most one of the three
    // calls below acts. Whether the walk succeeded matters only for the goals further down.
    const auto checkIn = [&](Ref<NPC> person, std::string_view place, NPCState& state) {
        if (person != &npc || pathName != place) return;
        state = NPCState::AtRTW;
        Face(person, Paramedic);
        if (person != Caller) person->SetIgnorePlayer(false);
    };
    checkIn(Caller, "Caller_RTWPos", callerState);
    checkIn(Victim, "Victim_RTWPos", victimState);
    checkIn(VictimOld, "VictimOld_RTWPos", victimOldState);

    // Tested after each finished walk, so the order of arrival doesn't matter: with Caller and
    // Victim already in, VictimOld's successful walk completes both goals. After a faint,
    // "RescueVictim" stays Failed and just the evacuation completes.
    if (success && callerState == NPCState::AtRTW && victimState == NPCState::AtRTW &&
        victimOldState == NPCState::AtRTW) {
        CompleteOptionalGoal("EvacuateVictim");
        if (optionalGoals["RescueVictim"] != GoalState::Failed) CompleteOptionalGoal("RescueVictim");
    }
}

}  // namespace com::brantov::vorlune
