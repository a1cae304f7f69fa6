/*
 * Ties together three strands in a burning house: the crew's way from inspection to entry and
 * fire, the resident's flight, and the return of her cat. She leaves either because the player
 * sends her out, by talk or by hood, or in panic from smoke or an explosion; both ways run through
 * PrepareToFlee and Flee, but only the first completes her rescue. victimFemaleInBedroom and
 * victimFemaleBusy keep the two ways from running together. Once she is outside, she takes the
 * caught cat; the neighbor stands in for her if she is knocked out.
 */
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/SmokedRooms.h"
#include "game/player/Player.h"
#include "game/shell/GameProgress.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/interaction/SmokeDetector.h"
#include "game/world/items/ItemDeposit.h"
#include "game/world/items/MovingItem.h"
#include "game/world/paths/MotionPath.h"
#include "game/world/smoke/SmokeRoom.h"
#include "game/world/vehicles/Car.h"
#include "missions/FamilyHomeSearch.h"

namespace com::brantov::vorlune {

/// A pot of fat burns in the kitchen and smoke fills the house. The resident sleeps upstairs, and her cat hides in the
/// attic.
class SmokeKitchen final : public FamilyHomeSearch {
    static constexpr std::string_view CAUGHT_CAT = "BasketWithCat";

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionActivated() override;
    void OnCompleted(float score) override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnDoorChanged(Door& door, std::string_view item) override;
    void OnPickup(Item& item) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    bool OnInteract(NPC& npc) override;
    void OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) override;
    void OnNPCKnockedOut(NPC& npc, bool isKnockedOut) override;
    void OnSmokeChanged(SmokeRoom& room) override;
    void OnExtinguisherEffect(FlammableObject& fire, DamageEffect effect) override;

    Routine PlayIntroSquadLeader();
    void CompleteInspectSite();
    void ReportEntry(const Door& door);

    void TalkToResident();
    Routine HandleVictimEscape();
    Routine HandleVictimPanic();
    Routine PrepareToFlee(const char* routineName);
    Routine Flee();

    Routine HandleCatRescue();
    void HandleCatRescuedWithoutTalk();
    void AskForCat();
    Routine HandleBasketDrop(Ref<NPC> receiver, Ref<Item> basket);

    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> VictimFemale;
    Ref<NPC> Neighbor;
    Ref<MovingItem> cat;
    Ref<Door> frontDoor;
    Ref<LevelTrigger> IntroTrigger;
    // Emptied by Flee when she gets outside, so the hood is dealt with once.
    Ref<Item> escapeHood;
    SmokedRooms smokedRooms;
    // Means that no flight has begun yet, not exactly where she is: PrepareToFlee clears it before
    // she takes a step.
    bool victimFemaleInBedroom = true;
    bool victimFemaleBusy = false;  // keeps her escape and her panic apart
    // Lets just the first explosion have an effect.
    bool explodedFlag = false;
};

REGISTER_COMPONENT(SmokeKitchen);

void SmokeKitchen::InitGoals() {
    FamilyHomeSearch::InitGoals();
    AddRequiredGoals({"InspectSite", "EnterSite", "AllFireOut"});
    AddOptionalGoals({"RescueVictimFemale", "RescueCat", "VentilateRooms", "InspectRooms", "DisableDetectors"});

    BindAreas({"POI_UG_BoilerRoom", "POI_UG_Garage"}, {"POI_Attic_Cat", "POI_Attic_CatBasket"});
    BindWalkTargets({"GFIntroPos", "Victim_Exit", "ToBasket"});
    // Names are compared letter by letter. OnDoorChanged uses the same spelling "Door_Bedroon", so
    // the two have to change together.
    ExpectObjects({"LF24", STRETCHER, "Victim_ExitLook", "Trigger_EnterRoom_Bedroom", "Trigger_EnterRoom_Livingroom",
                   "Door_Bedroon", "Door_KitchenEntry", "Garage_gate_01", "POI_WindowSmoke", "POI_DoorSmoke", "Basket",
                   CAUGHT_CAT});
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    VictimFemale = FindCharacter("FamilyHomeVictimF01");
    Neighbor = FindCharacter("FamilyHomeNeighborM01");
    cat = FindItem<MovingItem>("Cat");
    frontDoor = FindLevelObject<Door>("Door_FrontEntry");
    IntroTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    escapeHood = FindItem(ESCAPE_HOOD);

    SquadLeader->SetInteractable(true);
    // OnDoorChanged relies on this state to notice that the player has found her asleep.
    VictimFemale->SetSleeping(true);
    VictimFemale->SetInteractable(true);
    Neighbor->SetInteractable(true);
    Neighbor->SetTalking(true);
    cat->SetPath(FindPath("CatPath"));
    cat->SetEnableMovement(true);
    FindLevelObject<Door>("Window_Kitchen")->ShowSmokeIndicator(1);
}

void SmokeKitchen::CollectDialogs() {
    FamilyHomeSearch::CollectDialogs();
    AddSpeakers({{"GF", "SquadLeader"}, {"VF", "FamilyHomeVictimF01"}, {"NM", "FamilyHomeNeighborM01"}});
    AddSearchDialogs();
    // Entries that end in _1 and _2, such as DialogVictim_CatMissing_1 and _2, are given to Talk
    // together as alternatives, while the keys within one entry belong to the same conversation.
    AddDialogs({
        {"Intro", {"SmokeKitchen.GF_Intro_P1", "SmokeKitchen.GF_Intro_P2"}},
        {"WindowVictim", {"SmokeKitchen.VictimFound", "SmokeKitchen.VictimCallHelp"}},
        {"WindowSmoke", {"SmokeKitchenRadio.WindowSmoke", "SmokeKitchenRadio.GF_ConfirmSmokeWindow"}},
        {"DoorSmoke", {"SmokeKitchenRadio.DoorSmoke", "SmokeKitchenRadio.GF_ConfirmSmokeDoor"}},
        {"BurningPotSmoke", {"SmokeKitchenRadio.BurningPot", "SmokeKitchenRadio.GF_ConfirmSmokePot"}},
        {"BurningPot", {"SmokeKitchenRadio.FoundPot", "GenericRadio.GF_Understand_V2"}},
        {"Attic_Cat", {"SmokeKitchen.Attic_Cat"}},
        {"Attic_CatBasket", {"SmokeKitchen.Attic_CatBasket"}},
        {"RoomEGLivingroom", {"GenericDialog.Empty_V1"}},
        {"RoomOGBedroom", {"GenericDialog.Victim_Danger", "SmokeKitchen.VF_Victim_Found"}},
        {"RoomAttic", {"GenericDialog.Empty_V1"}},
        {"RoomUGBoilerRoom", {"GenericDialog.Empty_V2"}},
        {"EnterBuilding_BackDoor",
         {"SmokeKitchenRadio.Status_Entered_Building_BackDoor", "SmokeKitchenRadio.GF_Confirm_Entered_Building_Smoke"}},
        {"EnterBuilding_FrontDoor",
         {"SmokeKitchenRadio.Status_Entered_Building_FrontDoor", "SmokeKitchenRadio.GF_Confirm_Entered_Building"}},
        {"EnterBuilding_Garage",
         {"SmokeKitchenRadio.Status_Entered_Building_Garage", "SmokeKitchenRadio.GF_Confirm_Entered_Building"}},
        {"UsedDoormat", {"SmokeKitchen.DoorMat"}},
        {"UsedDoorbell", {"SmokeKitchen.DoorBell", "GenericDialog.NoEffekt_V1"}},
        {"UsedCat", {"SmokeKitchen.CatCatched"}},
        {"VentingArea", {"SmokeKitchen.VentingArea"}},
        {"DialogVictim_FoundSleeping",
         {"SmokeKitchen.VF_Evacuate_P1", "SmokeKitchen.Evacuate_P2", "SmokeKitchenRadio.Evacuate_Victim",
          "GenericRadio.GF_Understand_V1"}},
        {"DialogVictim_CatMissing_1", {"SmokeKitchen.VF_Cat_Missing_V1_1", "SmokeKitchen.VF_Cat_Missing_V1_2"}},
        {"DialogVictim_CatMissing_2", {"SmokeKitchen.VF_Cat_Missing_V2"}},
        {"DialogVictim_Generic", {"SmokeKitchen.VF_Generic"}},
        {"DialogNeighbor_Smoke_1", {"SmokeKitchen.NM_Smoke_V1"}},
        {"DialogNeighbor_Smoke_2", {"SmokeKitchen.NM_Smoke_V2"}},
        {"DialogNeighbor_Generic", {"SmokeKitchen.NM_Generic"}},
        {"DialogNeighbor_Cat", {"SmokeKitchen.CatToNeighbor"}},
        {"DialogVictim_Cat", {"SmokeKitchen.CatToOwner"}},
        {"VictimAtRTW", {"SmokeKitchenRadio.VictimAtRTW", "GenericRadio.GF_Understand_V1"}},
        {"Hint_InspectSite", {"SmokeKitchen.GF_Hint_InspectSite"}},
        {"Hint_EnterSite", {"SmokeKitchen.GF_Hint_EnterSite"}},
        {"Hint_AllFireOut", {"SmokeKitchen.GF_Hint_AllFireOut"}},
    });
}

void SmokeKitchen::OnMissionActivated() {
    // Gathers the smoked rooms as the mission starts, ahead of the changes that OnSmokeChanged
    // hands to this collection.
    smokedRooms.Collect();
    Neighbor->SetTalking(false);
    StartRoutine(PlayIntroSquadLeader());
    AnnounceRequiredGoal("InspectSite");
    FamilyHomeSearch::OnMissionActivated();
}

void SmokeKitchen::OnCompleted(float score) {
    FamilyHomeSearch::OnCompleted(score);
    // Needs the full score exactly; 0.99 unlocks nothing.
    if (score == 1) GameProgress::UnlockTrophy("Kitchen Hero");
}

Routine SmokeKitchen::PlayIntroSquadLeader() {
    co_await WalkTo(SquadLeader, "GFIntroPos");
    co_await PlayerInside(IntroTrigger);
    TurnToPlayer(SquadLeader);
    co_await Talk(SquadLeader, "Intro");
    requiredGoals.Reveal("InspectSite");
}

// Usually leads on to EnterSite. If the player went in first, for instance by the front door,
// ReportEntry has already completed EnterSite, and the next goal is AllFireOut.
void SmokeKitchen::CompleteInspectSite() {
    CompleteRequiredGoal("InspectSite", requiredGoals["EnterSite"] == GoalState::Unknown ? "EnterSite" : "AllFireOut");
    FindVehicle("LF24")->SetState(true);
    TurnToPlayer(SquadLeader);
}

void SmokeKitchen::OnEntered(LevelTrigger& trigger) {
    // Catches a player who went inside without looking at the smoke: reaching the living room
    // counts as having inspected the site.
    if (trigger.Name() == "Trigger_EnterRoom_Livingroom" && !requiredGoals.IsComplete("InspectSite")) {
        CompleteInspectSite();
    }
    FamilyHomeSearch::OnEntered(trigger);
}

void SmokeKitchen::OnExamined(PointOfInterest& point) {
    // One of the two points is enough. The second finds InspectSite complete and changes nothing
    // here.
    const bool showsSmoke = point.Name() == "POI_WindowSmoke" || point.Name() == "POI_DoorSmoke";
    if (showsSmoke && !requiredGoals.IsComplete("InspectSite")) {
        optionalGoals.Reveal("VentilateRooms");
        CompleteInspectSite();
    }
    // The goal is assigned and not revealed, which would also reopen a completed one; hence the
    // test.
    if (point.Name() == "POI_Attic_Cat" && !optionalGoals.IsComplete("RescueCat")) {
        optionalGoals["RescueCat"] = GoalState::Active;
        cat->SetEnableMovement(true);
    }
    FamilyHomeSearch::OnExamined(point);
}

void SmokeKitchen::OnFinished(Interaction& interaction, std::string_view item) {
    // Matches by prefix, so that each detector counts whatever follows in its name.
    if (interaction.Name().starts_with("Smokedetector")) {
        optionalGoals.Reveal("DisableDetectors");
        // Searches for a detector that is still on and completes the goal when there is none. With
        // one of three still sounding, the search finds it and the goal stays open.
        if (!SmokeDetector::List().FindIf(std::mem_fn(&SmokeDetector::IsOn))) CompleteOptionalGoal("DisableDetectors");
    }
    FamilyHomeSearch::OnFinished(interaction, item);
}

void SmokeKitchen::OnDoorChanged(Door& door, std::string_view /*item*/) {
    // Closing a door is also reported here and is of no interest.
    if (!door.IsOpen()) return;
    // Works once, since it wakes her. If panic has woken her before, opening the door neither
    // reveals the goal nor makes her expect the hood.
    if (door.Name() == "Door_Bedroon" && VictimFemale->CurrState() == NPC::State::Sleeping) {
        optionalGoals.Reveal("RescueVictimFemale");
        VictimFemale->SetSleeping(false);
        TurnToPlayer(VictimFemale);
        VictimFemale->SetAwaitsItem(std::string(ESCAPE_HOOD));
    }
    if (!requiredGoals.IsComplete("EnterSite")) ReportEntry(door);
}

// Finds the entrance by the door's name, completes the goal and shows the matching radio report:
// the garage gate gives "EnterBuilding_Garage". A door inside the house matches no row and leaves
// the goal open.
void SmokeKitchen::ReportEntry(const Door& door) {
    constexpr std::pair<std::string_view, std::string_view> ENTRANCES[] = {
        {"Door_KitchenEntry", "EnterBuilding_BackDoor"},
        {"Garage_gate_01", "EnterBuilding_Garage"},
        {"Door_FrontEntry", "EnterBuilding_FrontDoor"},
    };
    for (const auto& [entrance, report] : ENTRANCES) {
        if (door.Name() != entrance) continue;
        CompleteRequiredGoal("EnterSite");
        Dialog::Show(report);
    }
}

void SmokeKitchen::OnPickup(Item& item) {
    // Picking up the basket hints at the cat before the resident has mentioned it.
    if (item.Name() == "Basket") optionalGoals.Reveal("RescueCat");
    FamilyHomeSearch::OnPickup(item);
}

bool SmokeKitchen::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // A hood that she accepts ends the handling here, without the base class. The cases below all
    // go on to it.
    if (TryGiveEscapeHood(point, item, VictimFemale)) {
        StartRoutine(HandleVictimEscape());
        return true;
    }
    if (TryLayOnStretcher(point, item, VictimFemale, Paramedic)) Dialog::Show("VictimAtRTW");
    // Both can take the cat, but each expects it only after a certain event: she when AskForCat
    // has run, he when his walk has ended.
    for (const Ref<NPC>& receiver : {VictimFemale, Neighbor}) {
        if (receiver == &point && item.Name() == CAUGHT_CAT) StartRoutine(HandleBasketDrop(receiver, item));
    }
    return FamilyHomeSearch::OnDropAtPOI(point, item);
}

bool SmokeKitchen::OnInteract(NPC& npc) {
    Log::Info("{0} talk to {1}", *this, npc);
    if (VictimFemale == &npc) {
        TalkToResident();
    } else if (Neighbor == &npc) {
        StartRoutine(requiredGoals.IsComplete("AllFireOut")
                         ? Talk(Neighbor, "DialogNeighbor_Generic")
                         : Talk(Neighbor, {"DialogNeighbor_Smoke_1", "DialogNeighbor_Smoke_2"}));
    } else if (SquadLeader == &npc) {
        StartRoutine(GiveHint(SquadLeader, {"InspectSite", "EnterSite", "AllFireOut"}, "Hint_Generic"));
    } else {
        return false;
    }
    return true;
}

// This class sends the neighbor on one walk, to "ToBasket" after the resident was knocked out. At
// its end he is ready to take the cat in her place.
void SmokeKitchen::OnNPCFinishedPath(NPC& npc, std::string_view /*pathName*/, bool /*success*/) {
    if (Neighbor == &npc) Neighbor->SetAwaitsItem(std::string(CAUGHT_CAT));
}

void SmokeKitchen::OnNPCKnockedOut(NPC& npc, bool isKnockedOut) {
    // Coming round again is ignored; only the moment she is knocked out counts.
    if (VictimFemale != &npc || !isKnockedOut) return;
    PrepareToCarry(VictimFemale);
    SendTo(Neighbor, "ToBasket");
    // Set directly to Failed. HandleVictimEscape checks for the knockout before it completes the
    // goal, so it does not overwrite this.
    optionalGoals["RescueVictimFemale"] = GoalState::Failed;
}

void SmokeKitchen::OnSmokeChanged(SmokeRoom& room) {
    if (smokedRooms.OnSmokeChanged(room)) CompleteOptionalGoal("VentilateRooms");
    // Smoke frightens her only if it is in her own room and she has not begun to leave. A room
    // aired down to zero reports a change too, but does not drive her out.
    if (room.Smoke() > 0 && victimFemaleInBedroom && VictimFemale->IsInRoom(room)) StartRoutine(HandleVictimPanic());
}

void SmokeKitchen::OnExtinguisherEffect(FlammableObject& fire, DamageEffect effect) {
    FamilyHomeSearch::OnExtinguisherEffect(fire, effect);
    // The right-hand side is evaluated for explosions only, so other effects do not use up the
    // flag. The first explosion passes and later ones return here.
    if (effect != DamageEffect::Explosion || std::exchange(explodedFlag, true)) return;
    Dialog::Show("WTF");
    if (victimFemaleInBedroom && !optionalGoals.IsComplete("RescueVictimFemale")) StartRoutine(HandleVictimPanic());
}

// The order of the cases matters: she first has to get out, then a cat already returned leaves
// just small talk, and a cat in the player's hand is taken at once. Otherwise she asks for it.
void SmokeKitchen::TalkToResident() {
    const Ref<Item> held = Player::Instance()->ActiveItem();
    if (victimFemaleInBedroom) {
        StartRoutine(HandleVictimEscape());
    } else if (optionalGoals.IsComplete("RescueCat")) {
        StartRoutine(Talk(VictimFemale, "DialogVictim_Generic"));
    } else if (held && held->Name() == CAUGHT_CAT) {
        HandleCatRescuedWithoutTalk();
    } else {
        StartRoutine(HandleCatRescue());
    }
}

// The way out on the player's word. The talk comes after PrepareToFlee, which waits until she is
// idle, and the goal completes only after the walk.
Routine SmokeKitchen::HandleVictimEscape() {
    co_await PrepareToFlee("HandleVictimFlee");
    co_await Talk(VictimFemale, "DialogVictim_FoundSleeping");
    co_await Flee();
    // She may collapse on the way. Completing the goal now would cover the failure that
    // OnNPCKnockedOut recorded.
    if (VictimFemale->IsKnockedOut()) co_return;
    CompleteOptionalGoal("RescueVictimFemale");
    Log::Info("{0}: victim saved, calling for player again", *this);
}

// Leaves without a talk and without completing RescueVictimFemale, since nobody led her out. She
// is woken first because PrepareToFlee waits for her to be idle.
Routine SmokeKitchen::HandleVictimPanic() {
    VictimFemale->SetSleeping(false);
    co_await PrepareToFlee("HandleVictimPanic");
    co_await Flee();
    if (!VictimFemale->IsKnockedOut()) Log::Info("{0}: victim fled, calling for player again", *this);
}

Routine SmokeKitchen::PrepareToFlee(const char* routineName) {
    // Cleared ahead of the wait, so that more smoke, an explosion or a talk during it does not
    // start a second flight.
    victimFemaleInBedroom = false;
    co_await Until([this] { return VictimFemale->IsIdle() && !victimFemaleBusy; });
    Log::Info("{0}: {1} started, npc={2}", *this, routineName, VictimFemale);
    // Claimed right after the wait with no co_await in between, so another routine waiting on the
    // same flag cannot slip in.
    victimFemaleBusy = true;
    VictimFemale->SetSkipDoorClosing(true);
    if (!frontDoor->IsOpen()) {
        // She has a key: the door's effects unlock it, and it stays as it is.
        frontDoor->TriggerWithoutAnimation();
        frontDoor->TriggerWithoutAnimation();
    }
    SetActive("Trigger_EnterRoom_Bedroom", false);
}

Routine SmokeKitchen::Flee() {
    co_await WalkTo(VictimFemale, "Victim_Exit");
    // Knocked out on the way, she does not turn or call for the player; OnNPCKnockedOut takes over
    // from there.
    if (VictimFemale->IsKnockedOut()) co_return;
    // Outside she needs no hood. One that the player still carries stays his, or it would block a slot unseen.
    VictimFemale->SetAwaitsItem({});
    // The member is emptied in the same step, so this happens once. Neither a missing hood nor one
    // that the player still holds is touched.
    if (const Ref<Item> hood = std::exchange(escapeHood, {}); hood && !hood->IsPickedUp()) {
        VictimFemale->TakeOffSmokeMask(*hood);
        ItemDeposit::Hide(*hood);
    }
    VictimFemale->TurnTo(FindSceneObject("Victim_ExitLook")->GetTransform().Position());
    VictimFemale->SetCallForPlayer(true);
    // Released last, when she stands outside and has turned round.
    victimFemaleBusy = false;
}

Routine SmokeKitchen::HandleCatRescue() {
    Log::Info("{0}: HandleCatRescue started, npc={1}", *this, VictimFemale);
    co_await Talk(VictimFemale, {"DialogVictim_CatMissing_1", "DialogVictim_CatMissing_2"});
    AskForCat();
}

// Called with the cat's basket in the player's hand, which TalkToResident has checked; the active
// item is dereferenced here without another test. She has to expect the basket before it is
// dropped on her, so AskForCat comes first.
void SmokeKitchen::HandleCatRescuedWithoutTalk() {
    Log::Info("{0}: HandleCatRescue started, npc={1}", *this, VictimFemale);
    AskForCat();
    VictimFemale->Drop(*Player::Instance()->ActiveItem());
}

// Shared by both ways of raising the cat with her. Revealing the goal here covers a player who
// never picked up the basket or looked in the attic.
void SmokeKitchen::AskForCat() {
    VictimFemale->SetAwaitsItem(std::string(CAUGHT_CAT));
    optionalGoals.Reveal("RescueCat");
}

// Takes both by value, so the routine keeps its own references: the list in OnDropAtPOI that
// receiver comes from is gone by the time the wait is over.
Routine SmokeKitchen::HandleBasketDrop(Ref<NPC> receiver, Ref<Item> basket) {
    const bool isOwner = receiver == VictimFemale;
    receiver->PlayAnim("Animalbox");
    receiver->SetIgnorePlayer(false);
    Log::Info("{0} cat {1} is returned to {2}", *this, basket, receiver);
    // Just the owner's scene has this pause; with the neighbor the goal completes at once.
    if (isOwner) co_await Seconds(0.5f);
    CompleteOptionalGoal("RescueCat");
    StartRoutine(Talk(receiver, isOwner ? "DialogVictim_Cat" : "DialogNeighbor_Cat"));
    GameProgress::UnlockTrophy("Furball");
}

}  // namespace com::brantov::vorlune
