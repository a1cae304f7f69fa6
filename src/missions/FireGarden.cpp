/*
 * Directs a garden fire around the owner, whose next scene depends on where he is when the player
 * talks to him or the gas explodes. victimMaleState records that, changing as walks are finished
 * and scenes are played. The scenes are routines that take turns through ClaimVictim and
 * victimBusy. He can be sent indoors in time; if the explosion finds him outside he is knocked
 * out, and talking to him then calls the paramedic. gfAtEntrance ties the squad leader's movements
 * into these scenes.
 */
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/shell/GameProgress.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Item.h"
#include "game/world/items/SmokeScreenPlace.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// A compost heap burns beside a shed that holds a propane bottle. The owner would like to watch.
class FireGarden final : public MissionScript {
    // A walk leaves the old value standing until it succeeds. AtSquadLeader therefore also covers
    // the way out to the garden, and OutsideWatching the way back in.
    enum class NPCState { Init, AtSquadLeader, OutsideWatching, InsideWatching, KnockedOut, Stunned, InsideSafe };

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnDoorChanged(Door& door, std::string_view item) override;
    void OnDrop(Item& item) override;
    bool OnInteract(NPC& npc) override;
    void OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) override;
    void OnStoppedBurning(FlammableObject& fire, bool burnedOut) override;
    void OnExplode(ExplosiveObject& explosive) override;

    Routine PlayIntro();
    Routine PlayVictimIntro();
    void OnTalkToVictim();
    Routine HandleEvacuate();
    Routine HandleWindowClosing();
    Routine CloseWindows();
    Routine HandleVictimKnockOut();
    Routine HandleSquadLeaderReaction();
    Routine HandleStunnedVictim();
    Routine HandleParamedicRescue();
    /// Waits until no other routine is directing the owner, and then is the one that does.
    Routine ClaimVictim();
    void PreventExplosion();

    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> VictimMale;
    Ref<Door> backDoor;
    std::array<Ref<Door>, 2> backsideWindows;
    Ref<LevelTrigger> GardenTrigger_GF;
    NPCState victimMaleState = NPCState::Init;
    // Set by ClaimVictim and cleared by the routine that claimed him, on early returns too. A
    // claim that isn't given back leaves the later scenes waiting for good. HandleStunnedVictim
    // alone ends with it still set and leaves the release to HandleParamedicRescue.
    bool victimBusy = false;
    // Raised by examining the shed and used up by one question to the owner. It is withdrawn when
    // the shed door has been worked or the gas has exploded.
    bool canAskForKey = false;
    // Set at the end of the leader's walk in PlayIntro, but in HandleParamedicRescue already as he
    // is sent back. Between the explosion and that moment it is false.
    bool gfAtEntrance = false;
};

REGISTER_COMPONENT(FireGarden);

void FireGarden::InitGoals() {
    AddRequiredGoals({"EnterSite", "InspectSite", "AllFireOut"});
    AddOptionalGoals({"StopSmoke", "RescueVictimMale", "PreventExplosion", "EmberPocket"});

    BindWalkTargets({"ToSquadLeader", "GotoOutside", "ReturnInside", "ToHouse", "ToExplosion", "ToGarden",
                     "VictimToRTW", "ParaToRTW"});
    ExpectObjects({"LF24", "Trigger_Entry", "Trigger_SmokeShed", "POI_Compost", "POI_Shed", "POI_GasBottle", "ShedDoor",
                   "EmberPocket", "Compost_01_Burning", "Propangasflasche"});
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    VictimMale = FindCharacter("FamilyHomeVictimMO01");
    backDoor = FindLevelObject<Door>("Door_KitchenEntry");
    backsideWindows = {FindLevelObject<Door>("Window_Kitchen_L"), FindLevelObject<Door>("Window_Kitchen_R")};
    GardenTrigger_GF = FindLevelObject<LevelTrigger>("Trigger_GFGarden");

    VictimMale->SetRun(false);
    VictimMale->SetInteractable(true);
    SquadLeader->SetInteractable(true);
    // The owner came out this way: the door's effects unlock it, and it stays as it is.
    backDoor->TriggerWithoutAnimation();
    backDoor->TriggerWithoutAnimation();
    SmokeScreenPlace::DisableAll();
    MissionScript::InitGoals();
}

void FireGarden::CollectDialogs() {
    AddSpeakers({{"GF", "SquadLeader"}, {"VM", "FamilyHomeVictimMO01"}});
    AddDialogs({
        {"Intro", {"FireGarden.GF_Hint_InspectSite"}},
        {"GF_ReactToExplosion", {"FireGarden.GF_ReactToExplosion"}},
        {"Hint_InspectSite", {"FireGarden.GF_Hint_InspectSite"}},
        {"Hint_EnterSite", {"FireGarden.GF_Hint_EnterSite"}},
        {"Hint_AllFireOut", {"FireGarden.GF_Hint_AllFireOut"}},
        {"Hint_EmberPocket", {"FireGarden.GF_Hint_EmberPocket"}},
        {"VictimMale_FireOut", {"FireGarden.VM_FireOut"}},
        {"VictimMale_Generic", {"FireGarden.VM_Generic"}},
        {"Victim_FireOut", {"FireGarden.VM_FireOut"}},
        {"Victim_Thanks", {"FireGarden.VM_Generic"}},
        {"AskForShedKey", {"FireGarden.AskShedKey", "FireGarden.VM_GiveKey_P1", "FireGarden.VM_GiveKey_P2"}},
        {"CloseWindows", {"FireGarden.CloseWindow"}},
        {"EvacuateVictimMale", {"FireGarden.VM_Evacuate_P1", "FireGarden.Evacuate_P2", "FireGarden.VM_Evacuate_P3"}},
        {"RescueVictimMale", {"FireGarden.VM_Explosion_P1"}},
        {"DetectFire", {"FireGardenRadio.DetectFire", "GenericRadio.GF_Understand_V2"}},
        {"CallParamedic", {"FireGardenRadio.Explosion_P2", "FireGardenRadio.GF_Explosion_P3"}},
        {"HeatedShed", {"FireGarden.HeatedShed"}},
        {"ClosedShed", {"FireGarden.ClosedShed"}},
        {"FoundGasBottle", {"FireGarden.FoundGasBottle"}},
        {"SmokeShed", {"FireGardenRadio.SmokeShed", "GenericRadio.GF_Understand_V1"}},
        {"UsedDoorbell", {"SmokeKitchen.DoorBell", "GenericDialog.NoEffekt_V1"}},
    });
    MissionScript::CollectDialogs();
}

void FireGarden::OnMissionActivated() {
    FindVehicle("LF24")->SetState(true);
    StartRoutine(PlayVictimIntro());
    MissionScript::OnMissionActivated();
}

// Keeps the claim on the owner until the leader has reached the house. Until then he has no small
// talk for the player, and an evacuation or a knock-out that is started meanwhile waits in
// ClaimVictim.
Routine FireGarden::PlayVictimIntro() {
    co_await ClaimVictim();
    co_await WalkTo(VictimMale, "ToSquadLeader");
    Face(VictimMale, SquadLeader);
    VictimMale->SetCallForPlayer(true);
    co_await Seconds(1);
    VictimMale->SetCallForPlayer(false);
    co_await Until([this] { return gfAtEntrance; });
    Face(VictimMale, SquadLeader);
    victimBusy = false;
}

Routine FireGarden::PlayIntro() {
    co_await Talk(SquadLeader, "Intro");
    AnnounceRequiredGoal("EnterSite");
    SquadLeader->SetRun(false);
    co_await WalkTo(SquadLeader, "ToHouse");
    // Ends the wait in PlayVictimIntro, which then releases the owner. Without it no later scene
    // would get hold of him.
    gfAtEntrance = true;
}

void FireGarden::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_Entry") StartRoutine(PlayIntro());
    if (trigger.Name() == "Trigger_SmokeShed") {
        ReachRequiredGoal("EnterSite", "InspectSite");
        // The test keeps a later entry from sending him out again when he is already watching,
        // indoors or hurt.
        if (victimMaleState == NPCState::AtSquadLeader) SendTo(VictimMale, "GotoOutside");
    }
    MissionScript::OnEntered(trigger);
}

void FireGarden::OnExamined(PointOfInterest& point) {
    // A look at the compost counts only while the goal is active. An earlier one leaves the goals
    // alone and has to be repeated.
    if (point.Name() == "POI_Compost" && requiredGoals["InspectSite"] == GoalState::Active) {
        CompleteRequiredGoal("InspectSite", "AllFireOut");
    }
    if (point.Name() == "POI_Shed") canAskForKey = true;
    if (point.Name() == "POI_GasBottle") optionalGoals.Reveal("PreventExplosion");
    MissionScript::OnExamined(point);
}

void FireGarden::OnFinished(Interaction& interaction, std::string_view item) {
    if (interaction.Name() == "ShedDoor") canAskForKey = false;
    if (interaction.Name() == "EmberPocket") CompleteOptionalGoal("EmberPocket");
    MissionScript::OnFinished(interaction, item);
}

void FireGarden::OnDoorChanged(Door& door, std::string_view /*item*/) {
    // Both windows are read anew at each door event, whichever door it came from. With the left
    // one shut and the right one open this is false. Shutting the right one makes it true, and the
    // goal is completed if it is active by then.
    const bool areWindowsShut = !backsideWindows[0]->IsOpen() && !backsideWindows[1]->IsOpen();
    if (!door.IsOpen() && areWindowsShut && optionalGoals["StopSmoke"] == GoalState::Active) {
        CompleteOptionalGoal("StopSmoke");
    }
}

void FireGarden::OnDrop(Item& item) {
    // No place is checked: the bottle counts as secured wherever it is put down.
    if (item.Name() == "Propangasflasche") PreventExplosion();
}

void FireGarden::OnStoppedBurning(FlammableObject& fire, bool burnedOut) {
    if (fire.Name() == "Compost_01_Burning") PreventExplosion();
    MissionScript::OnStoppedBurning(fire, burnedOut);
}

// Reached by putting the bottle down and by the compost going out. Neither makes good an explosion
// that has already happened, as a failed goal stays failed.
void FireGarden::PreventExplosion() {
    if (optionalGoals["PreventExplosion"] != GoalState::Failed) CompleteOptionalGoal("PreventExplosion");
}

bool FireGarden::OnInteract(NPC& npc) {
    if (VictimMale == &npc) {
        OnTalkToVictim();
    } else if (SquadLeader == &npc) {
        StartRoutine(GiveHint(SquadLeader, {"EnterSite", "InspectSite", "AllFireOut", "EmberPocket"}, "Hint_Generic"));
    } else {
        return false;
    }
    return true;
}

// The order of the tests is the order of importance. An open question about the key goes before
// whatever his state calls for, and is asked once until the shed is examined again. Small talk is
// left for the remaining states and is skipped while a routine directs him. The scenes need no
// such test, because they queue up in ClaimVictim.
void FireGarden::OnTalkToVictim() {
    if (std::exchange(canAskForKey, false)) {
        StartRoutine(Talk(VictimMale, "AskForShedKey"));
    } else if (victimMaleState == NPCState::OutsideWatching) {
        StartRoutine(HandleEvacuate());
    } else if (victimMaleState == NPCState::InsideWatching) {
        StartRoutine(HandleWindowClosing());
    } else if (victimMaleState == NPCState::Stunned) {
        StartRoutine(HandleStunnedVictim());
    } else if (!victimBusy) {
        StartRoutine(Talk(VictimMale, requiredGoals.IsComplete("AllFireOut") ? "Victim_Thanks" : "VictimMale_FireOut"));
    }
}

void FireGarden::OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) {
    // A walk that failed changes nothing: the owner keeps the state of the place he set out from,
    // and the paramedic begins no rescue.
    if (!success) return;
    // Carries on from HandleStunnedVictim, which sent him here.
    if (Paramedic == &npc && pathName == "ToGarden") StartRoutine(HandleParamedicRescue());
    if (VictimMale != &npc) return;
    if (pathName == "ToSquadLeader") victimMaleState = NPCState::AtSquadLeader;
    if (pathName == "GotoOutside" || pathName == "ReturnInside") {
        victimMaleState = pathName == "GotoOutside" ? NPCState::OutsideWatching : NPCState::InsideWatching;
        VictimMale->SetInteractable(true);
    }
}

Routine FireGarden::ClaimVictim() {
    co_await While([this] { return victimBusy; });
    // Follows the wait with no other await in between, so no second routine can slip in. An await
    // added here could let two scenes take him at once.
    victimBusy = true;
}

Routine FireGarden::HandleEvacuate() {
    co_await ClaimVictim();
    // A rescue that has failed isn't revived. As the completion below asks for Active, the walk
    // indoors then earns nothing.
    if (optionalGoals["RescueVictimMale"] != GoalState::Failed) optionalGoals["RescueVictimMale"] = GoalState::Active;
    co_await Talk(VictimMale, "EvacuateVictimMale");
    // The end of this path makes OnNPCFinishedPath set InsideWatching, from which the next talk
    // leads to HandleWindowClosing.
    co_await WalkTo(VictimMale, "ReturnInside");
    if (optionalGoals["RescueVictimMale"] == GoalState::Active) optionalGoals["RescueVictimMale"] = GoalState::Complete;
    co_await Seconds(5);
    co_await CloseWindows();
    optionalGoals.Reveal("StopSmoke");
    VictimMale->SetInteractable(true);
    victimBusy = false;
}

Routine FireGarden::HandleWindowClosing() {
    co_await ClaimVictim();
    co_await Talk(VictimMale, "CloseWindows");
    co_await Seconds(2);
    co_await CloseWindows();
    // From here on talking to him brings small talk and no longer the windows.
    victimMaleState = NPCState::InsideSafe;
    VictimMale->SetInteractable(true);
    victimBusy = false;
}

// A shut window is passed over and costs no time. Each one that is closed is followed by a pause
// of 0.7 to 2.1 seconds, the last included, so the caller waits 1.4 to 4.2 seconds with both open
// and not at all with none.
Routine FireGarden::CloseWindows() {
    for (const Ref<Door>& window : backsideWindows) {
        if (!window->IsOpen()) continue;
        window->Trigger();
        co_await Seconds(GameRandom().Range(0.7f, 2.1f));
    }
}

void FireGarden::OnExplode(ExplosiveObject& /*explosive*/) {
    // Set at once, so that the bottle being put down or the compost going out later can't complete
    // the goal.
    optionalGoals["PreventExplosion"] = GoalState::Failed;
    canAskForKey = false;
    // The state changes when a walk is finished, so while he is on his way out he is still
    // AtSquadLeader. The test that follows passes him over, and this explosion doesn't knock him
    // out.
    if (victimMaleState == NPCState::AtSquadLeader) SendTo(VictimMale, "GotoOutside");
    if (victimMaleState == NPCState::OutsideWatching) StartRoutine(HandleVictimKnockOut());
    StartRoutine(HandleSquadLeaderReaction());
    GameProgress::UnlockTrophy("Explosive");
}

// If HandleEvacuate has the owner, the claim comes through only after his walk indoors. With
// InsideWatching reached, he is spared. Talking is switched off here before the wait, but
// HandleEvacuate switches it on again just before it releases him, so the early return doesn't
// have to.
Routine FireGarden::HandleVictimKnockOut() {
    VictimMale->SetInteractable(false);
    co_await ClaimVictim();
    if (victimMaleState != NPCState::OutsideWatching) {  // he was on his way in, and has made it
        victimBusy = false;
        co_return;
    }
    canAskForKey = false;
    VictimMale->SetKnockedOut(true, false);
    victimMaleState = NPCState::KnockedOut;
    optionalGoals["RescueVictimMale"] = GoalState::Failed;
    // He can't be talked to while he lies there. After five seconds he sits up as Stunned, and
    // talking to him leads to HandleStunnedVictim.
    co_await Seconds(5);
    VictimMale->SetSitting(true);
    victimMaleState = NPCState::Stunned;
    VictimMale->SetInteractable(true);
    victimBusy = false;
}

Routine FireGarden::HandleSquadLeaderReaction() {
    SquadLeader->SetRun(true);
    co_await WalkTo(SquadLeader, "ToExplosion");
    gfAtEntrance = false;
    co_await PlayerInside(GardenTrigger_GF);
    // The player may take his time. If HandleParamedicRescue has sent the leader back in the
    // meantime, gfAtEntrance is true again and his words about the explosion are dropped.
    if (!gfAtEntrance) co_await Talk(SquadLeader, "GF_ReactToExplosion");
}

Routine FireGarden::HandleStunnedVictim() {
    co_await ClaimVictim();  // until the paramedic has taken him away
    co_await Talk(VictimMale, "RescueVictimMale");
    VictimMale->SetInteractable(false);
    Dialog::Show("CallParamedic");
    Paramedic->ClearLookAtTarget();
    // The routine ends here without giving the owner back. The claim passes to
    // HandleParamedicRescue, which begins when this walk has succeeded.
    SendTo(Paramedic, "ToGarden");
}

// Runs under the claim taken in HandleStunnedVictim, so it must not call ClaimVictim itself: it
// would wait for its own release.
Routine FireGarden::HandleParamedicRescue() {
    Paramedic->SetIgnorePlayer(true);
    Face(Paramedic, VictimMale);
    VictimMale->SetInteractable(false);
    VictimMale->SetIgnorePlayer(true);
    co_await Seconds(1);
    Paramedic->PlayAnim("KneelDown");
    VictimMale->SetLookAtTarget(Paramedic->Head());
    co_await Seconds(2);
    co_await HelpUp(VictimMale, Paramedic);

    VictimMale->ClearLookAtTarget();
    SendTo(VictimMale, "VictimToRTW");
    // Gives the owner a head start of 1.75 seconds before the paramedic follows at a walk.
    co_await Seconds(1.75f);
    Paramedic->SetRun(false);
    SendTo(Paramedic, "ParaToRTW");
    if (!gfAtEntrance) {
        co_await Seconds(5);
        // Set before the leader has moved, because HandleSquadLeaderReaction may still be waiting
        // for the player and reads it to decide whether he speaks.
        gfAtEntrance = true;
        SquadLeader->ClearLookAtTarget();
        SquadLeader->SetRun(false);
        SendTo(SquadLeader, "ToHouse");
    }
    // The owner has been walking during the waits above. He is given back only once he has
    // arrived, so no other scene can pull him off this path.
    co_await Arrival(VictimMale);
    victimBusy = false;
}

}  // namespace com::brantov::vorlune
