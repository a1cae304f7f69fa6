/*
 * A mission script built around a wandering man whose state decides what a talk with him leads to,
 * while two flags track his poisoned friend from container to stretcher. Routines poll for
 * arrivals and for the player's presence, then read the shared state afresh, because the player
 * may find and carry the friend at any point. The wanderer therefore either leads the way to the
 * friend or finds an empty container, and both ways end at the ambulance. The rescue goal is
 * reached when the friend lies on the stretcher and the wanderer has been sent off, whichever
 * comes first. The class also acts as validator for the works gate.
 */
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/interaction/Switch.h"
#include "game/world/items/Item.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// Two men sleep rough among the haulier's containers. One of them wanders between their resting places, asking for
/// his friend, who has shut himself into a container against the cold and lies there poisoned by the fumes of his
/// grill. Their brazier has set the pallets alight. The wanderer, once he has been spoken to, shows the way.
/// Once the works gate is open it stays open: shut again, it would keep the paramedic from the yard and the men from
/// the ambulance.
class MissingPerson final : public MissionScript, public IInteractValidator {
    // The usual order is Walking, Idle, AtContainer, AtVictim, AtRTW; AtVictim is left out if the
    // friend has already been carried away. Idle means that he has been spoken to and has not yet
    // reached the container. AtVictim and AtRTW are set as he sets off, so they do not prove that
    // he has arrived.
    enum class NPCState { Walking, Idle, AtRTW, AtContainer, AtVictim };

    static constexpr float UPDATE_TICK = 0.5f;  // seconds between two looks of a waiting routine
    static constexpr float MIN_REST = 10;       // seconds at each resting place
    static constexpr float MAX_REST = 20;
    static constexpr std::array<std::string_view, 5> idlePos{"Homeless_IdlePos_01", "Homeless_IdlePos_02",
                                                             "Homeless_IdlePos_03", "Homeless_IdlePos_04",
                                                             "Homeless_IdlePos_05"};

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override { FindVehicle("LF24")->SetState(true); }
    void OnMissionActivated() override;

    void OnExamined(PointOfInterest& point) override;
    void OnEntered(LevelTrigger& trigger) override;
    void OnPickup(Item& item) override;
    void OnPickup(NPC& npc) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    bool OnInteract(NPC& npc) override;
    bool IsInteractionPossible(Interaction& interaction, Ref<Item> item, std::string& reason) override;

    Routine PlayIntro();
    Routine HomelessWalkAround();
    Routine TalkToHomeless();
    Routine HomelessToContainer();
    Routine HomelessToRTW();
    Routine TalkToVictim();
    static Routine Arrived(Ref<NPC> npc);
    static Routine Inside(Ref<LevelTrigger> trigger);

    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    Ref<NPC> Homeless;
    Ref<NPC> HomelessVictim;
    NPCState homelessState = NPCState::Walking;
    // Cleared when the friend is picked up, not when he is set down.
    bool victimInContainer = true;
    // Set when the friend is laid on the stretcher, which OnPickup has moved beside the container
    // by then.
    bool victimAtRTW = false;

    Ref<LevelTrigger> IntroTrigger;
    Ref<LevelTrigger> AtContainerTrigger;
    Ref<LevelTrigger> HomelessPersonTrigger;
    Ref<PointOfInterest> HomelessPersonPOI;
    Ref<PointOfInterest> dropPatientObject;
    Ref<Item> belongingsItem;
    Ref<SceneObject> dropPatient_VictimPos;
    Ref<Door> ContainerDoor;
    Ref<Switch> Gate;
};

REGISTER_COMPONENT(MissingPerson);

void MissingPerson::InitGoals() {
    AddRequiredGoals({"InspectSite", "FindMissingPersons", "RescueVictim", "AllFireOut"});
    AddOptionalGoals({"DeliverBelongings"});
    homelessState = NPCState::Walking;

    BindWalkTargets({"GF_IntroPos", idlePos[0], idlePos[1], idlePos[2], idlePos[3], idlePos[4],
                     "Homeless_AtContainerTalk", "Homeless_AtContainer", "Homeless_AtVictim", "Homeless_RTWPos",
                     "PM_VictimPos"});
    ExpectObjects({"LF24", "POI_Victims", "POI_Stuff", "POI_Fire", "Gate_factory"});
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    Homeless = FindCharacter("Homeless_M01");
    HomelessVictim = FindCharacter("Homeless_M02");
    SquadLeader->SetInteractable(true);
    Homeless->SetIgnoreSmoke(true);
    Homeless->SetInteractable(true);
    Homeless->SetSkipDoorClosing(true);
    HomelessVictim->SetIgnoreSmoke(true);
    HomelessVictim->SetPoisoned(true);
    HomelessVictim->SetInteractable(true);
    HomelessVictim->SetIgnorePlayer(true);

    IntroTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    AtContainerTrigger = FindLevelObject<LevelTrigger>("Trigger_AtContainer");
    HomelessPersonTrigger = FindLevelObject<LevelTrigger>("Trigger_HomelessPerson");
    HomelessPersonPOI = FindLevelObject<PointOfInterest>("POI_FoundPerson");
    dropPatientObject = FindLevelObject<PointOfInterest>(STRETCHER);
    belongingsItem = FindItem("Rucksack");
    dropPatient_VictimPos = FindSceneObject("DropPatient_VictimPos");
    ContainerDoor = FindComponent<Door>("Container_Closed");
    Gate = FindComponent<Switch>("Gate_factory");
    // Makes the gate ask IsInteractionPossible below before it is used. A level without the gate
    // simply goes without the check.
    if (Gate) Gate->SetInteractValidator(this);
    MissionScript::InitGoals();
}

void MissingPerson::CollectDialogs() {
    AddSpeakers({{"GF", "SquadLeader"}, {"PA", "Paramedic"}, {"V1", "HomelessM01"}, {"V2", "HomelessM02"}});
    AddDialogs({
        {"Intro",
         {"MissingPerson.GF_Intro_P1", "MissingPerson.GF_Intro_P2", "MissingPerson.GF_Intro_P3",
          "GenericDialog.Understand_V1"}},
        {"Hint_InspectSite", {"MissingPerson.GF_Hint_InspectSite"}},
        {"Hint_FindPersons", {"MissingPerson.GF_Hint_FindPersons"}},
        {"Hint_AllFireOut", {"MissingPerson.GF_Hint_AllFireOut"}},
        {"Hint_EndMission", {"MissingPerson.GF_Hint_EndMission"}},
        {"MeetHomeless_P1",
         {"MissingPerson.V1_MeetHomeless_P1", "MissingPerson.MeetHomeless_P2", "MissingPerson.V1_MeetHomeless_P3"}},
        {"MeetHomeless_P2", {"MissingPerson.MeetHomeless_P4", "MissingPerson.MeetHomeless_P5"}},
        {"HomelessAtEmptyContainer",
         {"MissingPerson.V1_HomelessAtEmptyContainer_P1", "MissingPerson.HomelessAtEmptyContainer_P2",
          "MissingPerson.V1_HomelessAtEmptyContainer_P3"}},
        {"HomelessAtVictim_P1", {"MissingPerson.V1_HomelessAtVictim_P1"}},
        {"HomelessAtVictim_P2", {"MissingPerson.V1_HomelessAtVictim_P2"}},
        {"EvacuateHomeless", {"MissingPerson.EvacuateHomeless_P1", "MissingPerson.V1_EvacuateHomeless_P2"}},
        {"SendHomelessToRTW", {"MissingPerson.SendToRTW_P1", "MissingPerson.V1_SendToRTW_P2"}},
        {"HomelessAtRTW", {"MissingPerson.V1_AtRTW_P1", "MissingPerson.AtRTW_P2"}},
        {"GiveBelongings", {"MissingPerson.V1_GiveBelongings"}},
        {"FoundHomelessVictim",
         {"MissingPerson.HomelessVictim_P1", "MissingPerson.V2_HomelessVictim_P2", "MissingPerson.HomelessVictim_P3"}},
        {"Trigger_EnterSite", {"MissingPerson.EnterSite"}},
        {"Inspect_EmptyContainer01", {"GenericDialog.Empty_V1"}},
        {"Inspect_EmptyContainer02", {"GenericDialog.Empty_V2"}},
        {"Inspect_EmptyContainer03", {"GenericDialog.Empty_V3"}},
        {"Inspect_EmptyContainer04", {"GenericDialog.Empty_V5"}},
        {"Inspect_FoundSmoke", {"MissingPersonRadio.SmokeFound", "MissingPersonRadio.GF_SmokeFound"}},
        {"Inspect_FoundVictims", {"MissingPersonRadio.VictimFound", "MissingPersonRadio.GF_VictimFound"}},
        {"Inspect_FoundPerson", {"MissingPerson.Inspect_FoundPerson"}},
        {"Inspect_Fire", {"MissingPerson.Inspect_Fire"}},
        {"Inspect_Stuff", {"MissingPerson.Inspect_Stuff"}},
        {"KnockOnContainer01", {"MissingPerson.Knock_V1"}},
        {"KnockOnContainer02", {"MissingPerson.Knock_V2"}},
        {"KnockOnContainer03", {"MissingPerson.Knock_V3"}},
    });
    MissionScript::CollectDialogs();
}

void MissingPerson::OnMissionActivated() {
    // The rucksack cannot be reached until OnPickup for the friend turns its collider on again.
    belongingsItem->SetCollider(false);
    StartRoutine(PlayIntro());
    StartRoutine(HomelessWalkAround());
    MissionScript::OnMissionActivated();
}

// Returns at once if no path is being followed, so it belongs after SendTo. The end of a walk is
// noticed up to half a second late.
Routine MissingPerson::Arrived(Ref<NPC> npc) {
    while (npc->IsFollowingPath()) co_await Seconds(UPDATE_TICK);
}

// Tests whether the trigger is occupied now, not the moment of entering, so a player who is
// already inside passes without waiting.
Routine MissingPerson::Inside(Ref<LevelTrigger> trigger) {
    while (!trigger->IsInside()) co_await Seconds(UPDATE_TICK);
}

Routine MissingPerson::PlayIntro() {
    SendTo(SquadLeader, "GF_IntroPos");
    // The two waits may be fulfilled in either order: if the player is in the trigger first, the
    // second wait ends immediately once the squad leader has arrived.
    co_await Arrived(SquadLeader);
    co_await Inside(IntroTrigger);
    co_await Talk(SquadLeader, "Intro");
    SquadLeader->SetRun(false);
    requiredGoals.Reveal("InspectSite");
}

// He can be spoken to while resting but not while walking. The state is tested only between
// places, so after a talk this routine sleeps out its 10 to 20 seconds and then ends without
// sending him anywhere, leaving his movement to HomelessToContainer.
Routine MissingPerson::HomelessWalkAround() {
    // The remainder wraps the index: after place 4 comes (4 + 1) % 5 = 0, the first resting place
    // again.
    for (std::size_t place = 0; homelessState == NPCState::Walking; place = (place + 1) % idlePos.size()) {
        Homeless->SetRun(false);
        Homeless->SetInteractable(false);
        SendTo(Homeless, idlePos[place]);
        co_await Arrived(Homeless);
        Homeless->SetInteractable(true);
        Homeless->PlayAnim("KneelDown");
        co_await Seconds(GameRandom().Range(MIN_REST, MAX_REST));
    }
}

// Interaction is switched off for the talk and, apart from the AtRTW case, left off: the routine
// started next turns it on again when he is ready for another talk.
Routine MissingPerson::TalkToHomeless() {
    Homeless->SetIgnorePlayer(false);
    Homeless->SetInteractable(false);
    switch (homelessState) {
        case NPCState::Idle:
            co_await Talk(Homeless, "MeetHomeless_P1");
            co_await Seconds(UPDATE_TICK);
            StartRoutine(HomelessToContainer());
            // Shown while HomelessToContainer is already running, so the rest of the conversation
            // accompanies his departure.
            Dialog::Show("MeetHomeless_P2");
            break;
        case NPCState::AtContainer:
            co_await Talk(Homeless, "HomelessAtEmptyContainer");
            StartRoutine(HomelessToRTW());
            break;
        case NPCState::AtVictim:
            co_await Talk(Homeless, "EvacuateHomeless");
            StartRoutine(HomelessToRTW());
            break;
        case NPCState::AtRTW:
            co_await Talk(Homeless, "HomelessAtRTW");
            Homeless->SetInteractable(true);  // he still waits for the rucksack
            break;
        // Not reached through OnInteract, which turns Walking into Idle before it starts this
        // routine.
        case NPCState::Walking: break;
    }
}

Routine MissingPerson::HomelessToContainer() {
    Homeless->SetInteractable(false);
    Homeless->SetRun(true);
    SendTo(Homeless, "Homeless_AtContainerTalk");
    co_await Arrived(Homeless);
    co_await Seconds(1);
    // Set on arrival, a second before nothing else but the player's coming is awaited. Until then
    // he counts as Idle, which OnExamined takes into account.
    homelessState = NPCState::AtContainer;

    co_await Inside(AtContainerTrigger);
    // Read after the wait, because the friend may have been carried off in the meantime. He then
    // stays where he is in state AtContainer, and the next talk sends him to the ambulance.
    if (!victimInContainer) {
        Homeless->SetInteractable(true);
        co_return;
    }
    co_await Talk(Homeless, "HomelessAtVictim_P1");
    SendTo(Homeless, "Homeless_AtContainer");
    co_await Arrived(Homeless);

    // Opened, never shut: the player may have opened it already.
    if (!ContainerDoor->IsOpen()) ContainerDoor->Trigger();
    // Gives a door that does not open at once a single half-second tick before he walks on; it
    // does not wait for the door to finish.
    if (!ContainerDoor->IsOpen()) co_await Seconds(UPDATE_TICK);
    SendTo(Homeless, "Homeless_AtVictim");
    // Set before he gets there, so that TalkToVictim can include his line while he is still
    // approaching. Talking to him directly has to wait until he kneels.
    homelessState = NPCState::AtVictim;
    co_await Arrived(Homeless);
    Homeless->PlayAnim("KneelDown");
    Homeless->SetInteractable(true);
}

Routine MissingPerson::HomelessToRTW() {
    Homeless->SetInteractable(false);
    Homeless->SetRun(true);
    SendTo(Homeless, "Homeless_RTWPos");
    // Set at departure, so that a friend laid on the stretcher while he is walking already counts
    // in OnDropAtPOI.
    homelessState = NPCState::AtRTW;
    co_await Arrived(Homeless);

    // Lets him receive the rucksack, which OnDropAtPOI handles as a drop on him.
    Homeless->SetAwaitsItem(belongingsItem->Name());
    Homeless->SetInteractable(true);
    // If he was sent away while his friend still lay in the container, the search is not completed
    // here.
    if (!requiredGoals.IsComplete("FindMissingPersons") && !victimInContainer) {
        CompleteRequiredGoal("FindMissingPersons", "RescueVictim");
    }
    // Covers the friend having been laid on the stretcher before the wanderer left. OnDropAtPOI
    // covers the opposite order.
    if (victimAtRTW) ReachRequiredGoal("RescueVictim");
}

Routine MissingPerson::TalkToVictim() {
    if (homelessState == NPCState::AtVictim) co_await Talk(Homeless, "HomelessAtVictim_P2");
    co_await Talk(HomelessVictim, "FoundHomelessVictim");
    // Switched on after the talk; from then on he is handled like an item, by OnPickup and
    // OnDropAtPOI.
    HomelessVictim->EnableItemState();
}

bool MissingPerson::OnInteract(NPC& npc) {
    if (Homeless == &npc) {
        // Stops the wandering loop at its next test and gives TalkToHomeless a state with
        // something to say.
        if (homelessState == NPCState::Walking) homelessState = NPCState::Idle;
        StartRoutine(TalkToHomeless());
    } else if (HomelessVictim == &npc) {
        StartRoutine(TalkToVictim());
    } else if (SquadLeader == &npc) {
        StartRoutine(
            GiveHint(SquadLeader,
                     {"InspectSite", HintStep::ForGoals("Hint_FindPersons", {"FindMissingPersons", "RescueVictim"}),
                      "AllFireOut"},
                     "Hint_EndMission"));
    } else {
        return MissionScript::OnInteract(npc);
    }
    return true;
}

bool MissingPerson::IsInteractionPossible(Interaction& interaction, Ref<Item> /*item*/, std::string& reason) {
    // Refuses just one thing: using the gate while it is on. Other interactions, and opening the
    // gate, are allowed. If no gate was found, the comparison fails first and IsOn is not called.
    if (!(Gate == &interaction) || !Gate->IsOn()) return true;
    reason = LocaMgr::GetLocaText("Action.KeepGateOpen");
    return false;
}

void MissingPerson::OnExamined(PointOfInterest& point) {
    if (point.Name() == "POI_Victims") {
        ReachRequiredGoal("InspectSite", "FindMissingPersons");
        // While the wanderer is on his way to the container, the search stays open and only the
        // rescue is revealed; HomelessToRTW can complete the search later. In any other state,
        // finding the victims settles it here.
        if (homelessState == NPCState::Idle) {
            requiredGoals.Reveal("RescueVictim");
        } else {
            ReachRequiredGoal("FindMissingPersons", "RescueVictim");
        }
    } else if (point.Name() == "POI_Stuff" || HomelessPersonPOI == &point) {
        ReachRequiredGoal("InspectSite", "FindMissingPersons");
    } else if (point.Name() == "POI_Fire") {
        requiredGoals.Reveal("RescueVictim");
    }
    MissionScript::OnExamined(point);
}

void MissingPerson::OnEntered(LevelTrigger& trigger) {
    // Once the player comes this close, the point is switched off and can no longer be examined
    // from afar.
    if (HomelessPersonTrigger == &trigger) HomelessPersonPOI->Object().SetActive(false);
    MissionScript::OnEntered(trigger);
}

void MissingPerson::OnPickup(Item& item) {
    if (belongingsItem == &item) optionalGoals.Reveal("DeliverBelongings");
    MissionScript::OnPickup(item);
}

// Lifting the friend sets up the handover: the stretcher is told to expect him and moved beside
// the container, the paramedic is sent there, and the rucksack becomes reachable.
void MissingPerson::OnPickup(NPC& npc) {
    if (HomelessVictim != &npc) return;
    // HomelessToContainer and HomelessToRTW read this after their waits and change course
    // accordingly.
    victimInContainer = false;
    dropPatientObject->SetAwaitsItem(HomelessVictim->Name());
    belongingsItem->SetCollider(true);
    requiredGoals.Reveal("RescueVictim");
    const Transform& besideContainer = dropPatient_VictimPos->GetTransform();
    Tools::Relocate(dropPatientObject->Object(), besideContainer.Position(), besideContainer.Rotation());
    SendTo(Paramedic, "PM_VictimPos");
}

bool MissingPerson::OnDropAtPOI(PointOfInterest& point, Item& item) {
    if (TryLayOnStretcher(point, item, HomelessVictim, Paramedic)) {
        victimAtRTW = true;
        GameProgress::UnlockTrophy("Lifesaver");
        // With the wanderer not yet sent off, the goal stays open and HomelessToRTW reaches it
        // when he arrives.
        if (homelessState == NPCState::AtRTW) ReachRequiredGoal("RescueVictim");
    } else if (Homeless == &point && belongingsItem == &item) {
        Log::Info("{0} give {1} to {2}", *this, item, Homeless);
        Homeless->PlayAnim("SpiderBox");
        StartRoutine(Talk(Homeless, "GiveBelongings"));
        optionalGoals["DeliverBelongings"] = GoalState::Complete;
    }
    return MissionScript::OnDropAtPOI(point, item);
}

}  // namespace com::brantov::vorlune
