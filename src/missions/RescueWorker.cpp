/*
 * Drives the accident mission from setup to rescue. InitGoals sets the goals and looks up the
 * characters and objects that the handlers later use without looking again, so it has to run
 * first. Triggers, examined points, finished interactions and drops are then matched by name, move
 * the goals along and are passed on to MissionScript. Longer scenes run as routines that wait for
 * walks, talks and the player. The intern's part hangs on internState, which his arrival, the main
 * switch's trigger and the foreman's key all change.
 */
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/player/Player.h"
#include "game/shell/GameProgress.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/LevelObjectCollection.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Item.h"
#include "game/world/items/SmokeScreenPlace.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// A worker has fallen from a ladder at the store hall's high-bay rack, and a canister that came down with him is
/// leaking. His workmates are about: the intern who meets the crew, the foreman with the key to the main switch, and
/// two in the canteen.
class RescueWorker final : public MissionScript {
    // Decides what the intern says in TalkToIntern and which events still move him. AskForKey is a
    // detour: it is entered from CallPlayer at the main switch and left for CallPlayer again when
    // the foreman gives up the key.
    enum class InternState { AtAccident = 0, CallPlayer = 1, AskForKey = 2, WaitForArrival = 3 };

    static constexpr float EMPLOYEE_WAIT_SECONDS = 30;  // at the open back door, for the player to come
    static constexpr float EMPLOYEE_STAY_SECONDS = 10;  // once he has offered his help

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override;
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    using MissionScript::OnPickup;
    // This overload would hide the base class's other OnPickup overloads, so the using-declaration
    // above has to stay with it.
    void OnPickup(NPC& npc) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    bool OnInteract(NPC& npc) override;

    Routine PlayIntroSquadLeader();
    Routine PlayArrivalIntern(bool triggeredByDialog);
    Routine PlayMoveToHallwayIntern();
    Routine HandleAskEmployeeToOpenDoor();
    Routine HandleKeyReveal();
    void TalkToIntern();
    void LookAtPlayer(Ref<NPC> npc) const;

    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> VictimMale;
    Ref<NPC> Foreman;
    Ref<NPC> Intern;
    Ref<NPC> Employee;
    Ref<NPC> Worker;
    LevelObjectCollection<Interaction> pileSpots;
    LevelObjectCollection<PointOfInterest> inspectSites;
    Ref<Item> keyPowerRoom;
    // Set once the foreman has offered the key. From then on he has just a generic line, and the
    // main switch's trigger no longer makes the intern talk about the key.
    bool keyRevealed = false;
    Ref<Door> backDoor;
    Ref<LevelTrigger> IntroTrigger;
    InternState internState = InternState::AtAccident;
};

REGISTER_COMPONENT(RescueWorker);

void RescueWorker::InitGoals() {
    MissionScript::InitGoals();
    AddRequiredGoals({"EnterSite", "InspectSite", "RescueVictim"});
    AddOptionalGoals({"CutPower", "CheckFluid", "SecureFluid", "SecureContainer"});
    requiredGoals["EnterSite"] = GoalState::Active;

    BindWalkTargets({"GFIntroPos", "GFMissionPos", "Worker_FrontDoorPos", "Worker_AccidentPos", "Worker_WaitAtHallPos",
                     "ToBackDoor", "ToCanteen"});
    // The handlers below look these objects up or compare their names later on, so a name changed
    // in the level has to change here and in the handler too.
    ExpectObjects({"LF24", STRETCHER, "MainSwitch", "POI_Identify_Fluid", "POI_InspectCanteen", "POI_InspectDoor",
                   "POI_Leak", "Trigger_MainSwitch", "Trigger_Enter", "Trigger_Intern"});
    pileSpots = LevelObjectCollection<Interaction>({"Pile_0", "Pile_1", "Pile_2", "Pile_3"});
    // The piles start switched off. An empty slot in the collection is skipped, not dereferenced.
    for (int i = 0; i < pileSpots.Length(); ++i) {
        if (pileSpots[i]) pileSpots[i]->Object().SetActive(false);
    }
    // InspectSite completes when all five of these have been examined; OnExamined reports each one
    // to the collection, and the order does not matter.
    inspectSites = LevelObjectCollection<PointOfInterest>(
        {"POI_Inspect_Ladder", "POI_Inspect_Victim", "POI_Inspect_Canister", "POI_Inspect_Fluid", "POI_Inspect_Rack"});
    keyPowerRoom = FindItem("Key_MainSwitch");
    // Hidden until HandleKeyReveal switches it on, so the key cannot be found before the foreman
    // has been asked.
    keyPowerRoom->Object().SetActive(false);

    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    VictimMale = FindCharacter("FactoryVictimM01");
    Foreman = FindCharacter("FactoryForemanM01");
    Intern = FindCharacter("FactoryInternM01");
    Employee = FindCharacter("FactoryEmployeeM01");
    Worker = FindCharacter("FactoryWorkerM01");
    SquadLeader->SetInteractable(true);
    VictimMale->SetInjured(true);
    VictimMale->EnableItemState();
    Foreman->SetInteractable(true);
    // Holds just until OnMissionActivated sends him to the front door and sets WaitForArrival.
    internState = InternState::AtAccident;
    Intern->PlayAnim("KneelDown");
    Employee->SetInteractable(true);
    Worker->SetInteractable(true);

    backDoor = FindLevelObject<Door>("Door_Back");
    IntroTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    SmokeScreenPlace::DisableAll();
}

void RescueWorker::CollectDialogs() {
    MissionScript::CollectDialogs();
    // The short codes come back inside the dialog keys, as VM does in
    // "RescueWorker.VM_Talk_Victim_P2". A key such as "RescueWorker.Talk_Victim_P1" carries none.
    AddSpeakers({{"GF", "SquadLeader"},
                 {"PM", "Paramedic"},
                 {"VM", "FactoryVictimM01"},
                 {"FM", "FactoryForemanM01"},
                 {"IM", "FactoryInternM01"},
                 {"ME", "FactoryEmployeeM01"},
                 {"MW", "FactoryWorkerM01"}});
    // The left-hand names are what Talk and Dialog::Show are given in this class, so both sides
    // must be renamed together. The Hint_ entries match the three goal names that OnInteract
    // passes to GiveHint.
    AddDialogs({
        {"Inspect_Ladder", {"RescueWorker.Inspect_Ladder"}},
        {"Talk_Victim",
         {"RescueWorker.Talk_Victim_P1", "RescueWorker.VM_Talk_Victim_P2", "RescueWorker.Talk_Victim_P3"}},
        {"Inspect_Canister", {"RescueWorker.Inspect_Canister"}},
        {"Inspect_Fluid", {"RescueWorker.Inspect_Fluid"}},
        {"Inspect_Rack", {"RescueWorker.Inspect_Rack"}},
        {"Inspect_Canteen",
         {"RescueWorker.Inspect_Canteen_P1", "RescueWorker.Inspect_Canteen_P2", "RescueWorker.ME_Inspect_Canteen_P3"}},
        {"Inspect_Door", {"RescueWorker.Inspect_ElectricityDoor"}},
        {"Intro", {"RescueWorker.GF_Intro_P1", "RescueWorker.GF_Intro_P2"}},
        {"Foreman_Generic", {"RescueWorker.FM_Generic"}},
        {"Intern_Info", {"RescueWorker.IM_TalkVictim_P1"}},
        {"Talk_Key", {"RescueWorker.IM_TalkKey_P1", "RescueWorker.TalkKey_P2"}},
        {"Talk_Intern", {"RescueWorker.IM_TalkVictim_P2"}},
        {"Talk_Arrival", {"RescueWorker.IM_TalkArrival"}},
        {"Talk_Employee", {"RescueWorker.ME_Talk_Employee"}},
        {"Talk_Worker", {"RescueWorker.MW_Talk_Worker"}},
        {"Employee_CanIHelp", {"RescueWorker.ME_CanIHelp"}},
        {"AskForKey", {"RescueWorker.Ask_Key_P1", "RescueWorker.FM_Ask_Key_P2"}},
        {"Found_Leakage", {"RescueWorker.Found_Leakage"}},
        {"Secured_Fluid", {"RescueWorker.Secured_Fluid"}},
        {"Stopped_Leakage", {"RescueWorker.Stopped_Leakage"}},
        {"Bound_Fluid", {"RescueWorker.Bound_Fluid"}},
        {"Pickup_Victim", {"RescueWorker.Pickup_Victim"}},
        {"Help_Victim", {"RescueWorker.PM_Help_Victim_P1", "RescueWorker.VM_Help_Victim_P2"}},
        {"Identify_Fluid", {"RescueWorkerRadio.Found_Fluid_P1", "RescueWorkerRadio.GF_Found_Fluid_P2"}},
        {"Touch_Fluid", {"RescueWorker.Touch_Fluid"}},
        {"Main_Switch", {"RescueWorker.Main_Switch"}},
        {"Power_Off", {"RescueWorkerRadio.Power_Off", "GenericRadio.GF_Understand_V1"}},
        {"NoElectricity", {"GenericDialog.NoElectricity"}},
        {"PanSpot", {"RescueWorker.PanSpot"}},
        {"Hint_InspectSite", {"RescueWorker.GF_Hint_InspectSite"}},
        {"Hint_RescueVictim", {"RescueWorker.GF_Hint_RescueVictim"}},
        {"Hint_SecureFluid", {"RescueWorker.GF_Hint_SecureFluid"}},
    });
}

void RescueWorker::OnMissionPrepare() {
    FindVehicle("LF24")->SetState(true);
}

// The squad leader's intro and the intern's walk run side by side. From here the intern counts as
// waiting at the front door, even while he is still on his way, so whichever comes first, a talk
// or the player entering, starts his arrival scene.
void RescueWorker::OnMissionActivated() {
    SquadLeader->SetRun(true);
    StartRoutine(PlayIntroSquadLeader());
    Intern->SetRun(true);
    SendTo(Intern, "Worker_FrontDoorPos");
    Intern->SetInteractable(true);
    internState = InternState::WaitForArrival;
    MissionScript::OnMissionActivated();
}

// Each co_await holds back the steps after it: he waves only once he stands at his place, and
// speaks only when the player is inside the intro trigger. The last walk is not awaited, so the
// routine ends while he is still under way.
Routine RescueWorker::PlayIntroSquadLeader() {
    co_await WalkTo(SquadLeader, "GFIntroPos");
    // He waves the crew over from beside the engine, so that nobody waits at the crew door for him to speak.
    SquadLeader->SetCallForPlayer(true);
    co_await PlayerInside(IntroTrigger);
    SquadLeader->SetCallForPlayer(false);
    TurnToPlayer(SquadLeader);
    co_await Talk(SquadLeader, "Intro");
    SendTo(SquadLeader, "GFMissionPos");
}

void RescueWorker::LookAtPlayer(Ref<NPC> npc) const {
    TurnToPlayer(npc);
    npc->SetLookAtTarget(Player::Instance()->Head());
}

// Leads the intern to the accident. When the player has spoken to him he answers first; when the
// player has simply walked in through Trigger_Enter, he runs ahead without a word.
Routine RescueWorker::PlayArrivalIntern(bool triggeredByDialog) {
    if (triggeredByDialog) co_await Talk(Intern, "Talk_Arrival");
    // Set before the run and not after it, so that a trigger or a talk on the way no longer finds
    // WaitForArrival and does not start this routine again.
    internState = InternState::CallPlayer;
    // Switched off for the run and on again once he has arrived and faces the player, so that a
    // talk does not interrupt the walk.
    Intern->SetInteractable(false);
    Intern->SetRun(true);
    co_await WalkTo(Intern, "Worker_AccidentPos");
    LookAtPlayer(Intern);
    Intern->SetInteractable(true);
    Intern->SetCallForPlayer(true);
}

// Changes his place but not internState. He is still in WaitForArrival afterwards, so a talk in
// the hallway, or the player entering the site, sends him on to the accident as before.
Routine RescueWorker::PlayMoveToHallwayIntern() {
    Intern->SetInteractable(false);
    Intern->SetRun(true);
    co_await WalkTo(Intern, "Worker_WaitAtHallPos");
    LookAtPlayer(Intern);
    Intern->SetInteractable(true);
}

// Has a case for each InternState and no default; a new state needs its own line here or he stays
// silent.
void RescueWorker::TalkToIntern() {
    switch (internState) {
        case InternState::WaitForArrival: StartRoutine(PlayArrivalIntern(true)); break;
        case InternState::CallPlayer: StartRoutine(Talk(Intern, "Intern_Info")); break;
        case InternState::AskForKey: StartRoutine(Talk(Intern, "Talk_Key")); break;
        case InternState::AtAccident: StartRoutine(Talk(Intern, "Talk_Intern")); break;
    }
}

// Plays the whole scene of the employee: he answers at the canteen, opens the back door, waits
// there for the player, offers his help and walks back to the canteen.
Routine RescueWorker::HandleAskEmployeeToOpenDoor() {
    for (const Ref<NPC>& npc : {Employee, Worker}) npc->SetLookAtTarget(Player::Instance()->Head());
    TurnToPlayer(Employee);
    co_await Talk(Employee, "Inspect_Canteen");
    co_await WalkTo(Employee, "ToBackDoor");
    Employee->ClearLookAtTarget();
    // A door that already stands open is left as it is.
    if (!backDoor->IsOpen()) backDoor->Trigger();
    // The wait ends at whichever comes first. Started at second 100, it lasts until the player is
    // near him or until second 130.
    const double deadline = Time::Now() + EMPLOYEE_WAIT_SECONDS;
    co_await Until([this, deadline] { return Employee->IsPlayerNear() || Time::Now() >= deadline; });
    Employee->ClearLookAtTarget();
    // The wait does not say why it ended, so nearness is asked again. If time ran out with nobody
    // near, the offer of help and the walk back are both skipped.
    if (!Employee->IsPlayerNear()) co_return;
    co_await Talk(Employee, "Employee_CanIHelp");
    co_await Seconds(EMPLOYEE_STAY_SECONDS);
    Employee->SetRun(false);
    SendTo(Employee, "ToCanteen");
}

// The first talk hands over the key and later ones get the generic line. The key has to be active
// before it is offered, since InitGoals switched it off.
Routine RescueWorker::HandleKeyReveal() {
    if (keyRevealed) {
        co_await Talk(Foreman, "Foreman_Generic");
        co_return;
    }
    co_await Talk(Foreman, "AskForKey");
    keyPowerRoom->Object().SetActive(true);
    Foreman->OfferItem(*keyPowerRoom);
    keyRevealed = true;
    // Just the detour is undone. An intern who is still in WaitForArrival keeps that state, or his
    // arrival scene would be lost.
    if (internState == InternState::AskForKey) internState = InternState::CallPlayer;
}

// Characters are told apart by identity, not by name. False means that this mission starts nothing
// of its own, as for the employee and the worker, although both can be addressed.
bool RescueWorker::OnInteract(NPC& npc) {
    if (Foreman == &npc) {
        StartRoutine(HandleKeyReveal());
    } else if (Intern == &npc) {
        TalkToIntern();
    } else if (SquadLeader == &npc) {
        StartRoutine(GiveHint(SquadLeader, {"InspectSite", "RescueVictim", "SecureFluid"}, "Hint_Generic"));
    } else {
        return false;
    }
    return true;
}

void RescueWorker::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_MainSwitch" && !optionalGoals.IsComplete("CutPower")) {
        optionalGoals["CutPower"] = GoalState::Active;
        // Until the foreman has handed it over, the intern can say where the key is.
        if (!keyRevealed && internState == InternState::CallPlayer) internState = InternState::AskForKey;
    }
    if (trigger.Name() == "Trigger_Enter" && !requiredGoals.IsComplete("EnterSite")) {
        CompleteRequiredGoal("EnterSite", "InspectSite");
        // Applies if the player went in without talking to the intern at the door.
        if (internState == InternState::WaitForArrival) StartRoutine(PlayArrivalIntern(false));
    }
    if (trigger.Name() == "Trigger_Intern" && internState == InternState::AtAccident) {
        internState = InternState::CallPlayer;
        TurnToPlayer(Intern);
        Intern->SetInteractable(true);
    }
    MissionScript::OnEntered(trigger);
}

void RescueWorker::OnExamined(PointOfInterest& point) {
    // The fluid's goal opens only from Unknown: opened again, a goal that the piles had completed would stay open.
    if (point.Name() == "POI_Identify_Fluid" && !optionalGoals.IsComplete("CheckFluid")) {
        CompleteOptionalGoal("CheckFluid");
        optionalGoals.Reveal("SecureFluid");
        GameProgress::UnlockTrophy("Good Nose");
    }
    if (point.Name() == "POI_InspectCanteen") {
        StartRoutine(HandleAskEmployeeToOpenDoor());
        // Just an intern who has not yet been sent to the accident moves to the hallway; in later
        // states he stays where the scene needs him.
        if (internState == InternState::WaitForArrival) StartRoutine(PlayMoveToHallwayIntern());
    }
    if (point.Name() == "POI_InspectDoor") Intern->SetInteractable(true);
    // The goal is tested first, so points examined after its completion are no longer counted.
    if (!requiredGoals.IsComplete("InspectSite") && inspectSites.OnHandled(point).allDone) {
        // The victim may be on the stretcher before the last point is examined. RescueVictim is
        // then not named as the next goal, which would bring up a goal already done.
        CompleteRequiredGoal("InspectSite", requiredGoals.IsComplete("RescueVictim") ? "" : "RescueVictim");
    }
    MissionScript::OnExamined(point);
}

void RescueWorker::OnFinished(Interaction& interaction, std::string_view item) {
    // The guard keeps the goal and the trophy to the first use of the switch.
    if (interaction.Name() == "MainSwitch" && !optionalGoals.IsComplete("CutPower")) {
        CompleteOptionalGoal("CutPower");
        GameProgress::UnlockTrophy("Electrician");
    }
    // Every finished interaction is shown to the pile collection, which reports when the last pile
    // is done. This does not ask whether the fluid was identified before, so SecureFluid can
    // complete without having been revealed.
    if (pileSpots.OnHandled(interaction).allDone) CompleteOptionalGoal("SecureFluid");
    MissionScript::OnFinished(interaction, item);
}

// Just the victim matters here. The stretcher starts to expect him by name at the moment he is
// lifted.
void RescueWorker::OnPickup(NPC& npc) {
    if (VictimMale != &npc) return;
    FindLevelObject<PointOfInterest>(STRETCHER)->SetAwaitsItem(VictimMale->Name());
    Dialog::Show("Pickup_Victim", VictimMale);
}

bool RescueWorker::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // The item itself is not looked at: whatever arrives here for POI_Leak stops the leak. The
    // guard and the collider that is switched off keep this to one time.
    if (point.Name() == "POI_Leak" && !optionalGoals.IsComplete("SecureContainer")) {
        point.SetCollider(false);
        CompleteOptionalGoal("SecureContainer");
        Dialog::Show("Stopped_Leakage");  // the pan has no word of its own for the one place it is meant for
    }
    // True means that the victim now lies on the stretcher. Either way the drop goes on to the
    // base class, whose answer is returned.
    if (TryLayOnStretcher(point, item, VictimMale, Paramedic)) {
        CompleteRequiredGoal("RescueVictim");
        GameProgress::UnlockTrophy("Lifesaver");
    }
    return MissionScript::OnDropAtPOI(point, item);
}

}  // namespace com::brantov::vorlune
