/*
 * Event hooks move this mission along: they check which character, trigger or object an event
 * concerns, update goals and start coroutines that play out talks and walks over time. The
 * victim's rescue passes from a talk on the balcony to the two crane hooks, which do nothing until
 * she is in the cabin. The old man advances one stage per conversation, while the neighbour and
 * the resident each leave after a single one. Enum states and flags carry progress between
 * routines that may run at the same time, so the point at which a routine sets them matters. Fire,
 * smoke, heat and room checks feed their goals independently of the evacuation.
 */
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/mission/SmokedRooms.h"
#include "game/player/Player.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelObjectCollection.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/interaction/PointOfInterest.h"
#include "game/world/items/Item.h"
#include "game/world/vehicles/Crane.h"

namespace com::brantov::vorlune {

/// A flat burns on the second floor of the apartment block. Its tenant has fled onto her balcony, and three more
/// people are in the building: the neighbour across the landing, a grumpy old man upstairs and a resident below.
class FireRoom final : public MissionScript {
    // Moves forward only: HandleVictimOnBalcony sets InsideCabin and OnCraneReachedGround sets
    // DownOnGround. Both crane hooks test for InsideCabin, so lowering an empty cabin has no
    // effect on the mission.
    enum class VictimState { OnBalcony, InsideCabin, DownOnGround };
    // Names the stage the old man has reached, not the one he is heading for. Each routine writes
    // its state at the end, after the walk or talk that leads there, and TalkToOldMan picks the
    // next routine from it.
    enum class OldManState { AtHome, AtElevator, Complaining, Outside };

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects) override;
    void OnStoppedBurning(FlammableObject& fire, bool burnedOut) override;
    void OnSmokeChanged(SmokeRoom& room) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    bool OnInteract(NPC& npc) override;
    void OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool success) override;
    void OnNPCKnockedOut(NPC& npc, bool isKnockedOut) override;
    void OnCraneMovingDown() override;
    void OnCraneReachedGround() override;

    Routine PlayIntro();
    Routine HandleVictimOnBalcony();
    Routine OpenEntranceDoor();
    Routine GetVictimToRTW();

    void TalkToNeighbor();
    void TalkToResident();
    void TalkToOldMan();
    void RevealEvacuateBuilding();
    void CheckBuildingEvacuated();
    Routine NeighborToRTW();
    Routine ResidentToRTW(bool talkWithPlayer);
    Routine OldManToElevator();
    Routine OldManComplaining();
    Routine OldManToRTW();
    void FaceLiftButton();

    /// The neighbour's and the old man's doors answer a bell after a while. A door that stands open stays so.
    Routine AnswerDoor(Ref<Door> door, float seconds, const char* response);
    static void OpenIfClosed(Ref<Door> door);

    Ref<NPC> VictimBalcony;
    Ref<NPC> Resident;
    Ref<NPC> Neighbor;
    Ref<NPC> OldMan;
    Ref<NPC> SquadLeader;
    Ref<NPC> Paramedic;
    VictimState victimState = VictimState::OnBalcony;
    OldManState oldManState = OldManState::AtHome;
    Ref<Door> doorOldMan;
    Ref<Door> doorNeighbor;
    Ref<Interaction> doorBuildingEntrance;
    Ref<Interaction> elevatorDoor;
    Ref<Crane> DLK;
    Ref<Transform> cabinNPCSpot;
    SmokedRooms smokedRooms;
    LevelObjectCollection<PointOfInterest> examinedAreas;
    // Latched the first time nothing burns any more and never cleared, so a fire that flares up
    // later does not bring the message again.
    bool firesOut = false;
    bool NPCNeighborAtRTW = false;
    // Set on arrival. It selects the resident's later small talk and stops OnEntered from sending
    // him down again.
    bool NPCResidentAtRTW = false;
    bool enteredBurningRoom = false;
};

REGISTER_COMPONENT(FireRoom);

void FireRoom::InitGoals() {
    AddRequiredGoals({"RescueVictim", "AllFireOut", "VentilateRooms"});
    AddOptionalGoals({"EvacuateBuilding", "InspectSite", "CheckHeat", "EmberPocket"});
    // The goal names are added before the base class initialises its goals, so keep new goals
    // above this call.
    MissionScript::InitGoals();

    BindWalkTargets({"GF_EntrancePos", "GF_IntroPos", "Paramedic_DLKPos", "Paramedic_RTWPos", "Victim_DLKExitPos",
                     "Victim_RTWPos", "Neighbor_EvacuatePos", "Resident_EvacuatePos", "OldMan_ElevatorPos",
                     "OldMan_EvacuatePos"});
    ExpectObjects({"LF24", STRETCHER, ESCAPE_HOOD, "IRCamera", "Trigger_Apartment", "Doorbell_GrumpyOldMan",
                   "Doorbell_Neighbor", "Door_Neighbor_Knock", "EmberPocket"});
    SquadLeader = FindCharacter("SquadLeader");
    Paramedic = FindCharacter("Paramedic");
    VictimBalcony = FindCharacter("ApartmentVictimBalconyWO01");
    OldMan = FindCharacter("ApartmentGrumpyMO01");
    Neighbor = FindCharacter("ApartmentNeighborF02");
    Resident = FindCharacter("ApartmentNeighborM02");
    doorOldMan = FindLevelObject<Door>("Door_GrumpyOldMan");
    doorNeighbor = FindLevelObject<Door>("Door_Neighbor");
    doorBuildingEntrance = FindLevelObject<Interaction>("UnlockEntranceDoor");
    elevatorDoor = FindLevelObject<Interaction>("Elevator_Button_OG3");
    DLK = FindVehicle("DLK").As<Crane>();
    // Without a crane the cabin spot stays unset, and OnMissionActivated likewise leaves the crane
    // alone.
    if (DLK) cabinNPCSpot = FindChild<Transform>(DLK->Object(), "NPCSpot");
    examinedAreas = LevelObjectCollection<PointOfInterest>({"POI_Bedroom", "POI_LivingRoom", "POI_Bathroom"});

    SquadLeader->SetInteractable(true);
    VictimBalcony->SetRun(false);
    VictimBalcony->SetCallForPlayer(true);
    VictimBalcony->SetInteractable(true);
    OldMan->SetSkipDoorClosing(false);
    OldMan->SetRun(false);
    OldMan->SetInteractable(true);
    Neighbor->SetSkipDoorClosing(false);
    Neighbor->SetInteractable(true);
    // The old man gets no such exemption: he can collapse on the way down, which OldManToRTW and
    // OnNPCKnockedOut both deal with.
    Neighbor->SetIgnoreSmoke(true);
    Resident->SetInteractable(true);
}

void FireRoom::CollectDialogs() {
    MissionScript::CollectDialogs();
    // The tags come back inside the line keys: VB marks the balcony victim in FireRoom.VB_Help_P1,
    // for instance.
    AddSpeakers({{"GF", "SquadLeader"},
                 {"VB", "ApartmentVictimBalconyWO01"},
                 {"OM", "ApartmentGrumpyMO01"},
                 {"NM", "ApartmentNeighborM02"},
                 {"NF", "ApartmentNeighborF02"}});
    // Talk and Dialog::Show look up these keys as plain strings, so renaming one means changing
    // its callers too. Hints pair with goals by name: the goal AllFireOut in OnInteract's hint
    // list has its text under Hint_AllFireOut.
    AddDialogs({
        {"Intro", {"FireRoom.GF_Intro_P1", "FireRoom.GF_Intro_P2"}},
        {"Hint_RescueVictim", {"FireRoom.GF_Hint_RescueVictim"}},
        {"Hint_EnterSite", {"FireRoom.GF_Hint_EnterSite"}},
        {"Hint_AllFireOut", {"FireRoom.GF_Hint_AllFireOut"}},
        {"Hint_InspectSite", {"FireRoom.GF_Hint_InspectSite"}},
        {"Hint_CheckHeat", {"FireRoom.GF_Hint_CheckHeat"}},
        {"Hint_VentilateRooms", {"FireRoom.GF_Hint_VentilateRooms"}},
        {"Hint_EndMission", {"FireRoom.GF_Hint_EndMission"}},
        {"HelpVictim", {"FireRoom.VB_Help_P1", "FireRoom.Help_P2"}},
        {"TakeCare", {"FireRoom.TakeCare"}},
        {"LeaveDLK", {"FireRoom.VB_LeaveDLK_P1", "FireRoom.LeaveDLK_P2"}},
        {"ThankYou", {"FireRoom.VB_ThankYou"}},
        {"EvacuateNeighbor", {"FireRoom.EvacuateNeighbor_P1", "FireRoom.NF_EvacuateNeighbor_P2"}},
        {"NeighborDefault", {"FireRoom.NF_Outside"}},
        {"OldManEvacuate", {"FireRoom.EvacuateOldMan_P1", "FireRoom.OM_EvacuateOldMan_P2"}},
        {"OldManAtElevator",
         {"FireRoom.OldManAtElevator_P1", "FireRoom.OM_OldManAtElevator_P2", "FireRoom.OM_OldManAtElevator_P3"}},
        {"OldManStairway", {"FireRoom.OldManToStairway_P1", "FireRoom.OM_OldManToStairway_P2"}},
        {"OldManDefault", {"FireRoom.OM_Outside"}},
        {"EvacuateResident",
         {"FireRoom.EvacuateResident_P1", "FireRoom.NM_EvacuateResident_P2", "FireRoom.NM_EvacuateResident_P3",
          "FireRoom.EvacuateResident_P4"}},
        {"ResidentDefault", {"FireRoom.NM_Outside"}},
        {"Inspect_RoomLivingroom", {"GenericDialog.Empty_V1"}},
        {"Inspect_RoomBathroom", {"GenericDialog.Empty_V3"}},
        {"Inspect_RoomBedroom", {"GenericDialog.Empty_V2"}},
        {"Inspect_Apartment", {"FireRoom.FoundApartment_P1", "FireRoom.FoundApartment_P2"}},
        {"Inspect_VictimBalcony", {"FireRoom.FoundVictimBalcony"}},
        {"Inspect_Fire", {"FireRoomRadio.FoundFire_P1", "FireRoomRadio.GF_FoundFire_P2"}},
        {"DoorCheckV1", {"FireRoom.DoorCheck_V1"}},
        {"DoorCheckV2", {"FireRoom.DoorCheck_V2"}},
        {"DoorResponse", {"FireRoom.DoorResponse_V1"}},
        {"ElevatorButton", {"FireRoom.ElevatorButton"}},
        {"EnteredSite", {"FireRoomRadio.EnteredSite_P1", "FireRoomRadio.GF_EnteredSite_P2"}},
        {"FireOut", {"FireRoomRadio.FireOut_P1", "FireRoomRadio.GF_FireOut_P2"}},
        {"EmberFound", {"FireRoomRadio.EmberFound_P1", "GenericRadio.GF_Understand_V1"}},
        {"VentingArea", {"SmokeKitchen.VentingArea"}},
    });
}

void FireRoom::OnMissionActivated() {
    // The smoked rooms are gathered before anything else starts, so that OnSmokeChanged has a set
    // of rooms to judge by.
    smokedRooms.Collect();
    StartRoutine(PlayIntro());
    if (DLK) {
        DLK->SetState(true);
        DLK->SetCraneOpen(true);
    }
    MissionScript::OnMissionActivated();
}

Routine FireRoom::PlayIntro() {
    co_await Talk(SquadLeader, "Intro");
    SquadLeader->SetRun(false);
    // Revealed after the talk has ended, so the goal does not appear while the squad leader is
    // still explaining it.
    requiredGoals.Reveal("RescueVictim");
}

// The woman on the balcony.

Routine FireRoom::HandleVictimOnBalcony() {
    // Her state remains OnBalcony during the whole talk, so it is this switch, not the state, that
    // keeps a second click from starting the routine again.
    VictimBalcony->SetInteractable(false);
    co_await Talk(VictimBalcony, "HelpVictim");
    VictimBalcony->SetEnabled(false);
    Transform& victim = VictimBalcony->GetTransform();
    victim.SetParent(cabinNPCSpot, false);
    victim.SetLocalPose(Vec3(0), NO_ROTATION);
    // Set last, once she is attached to the cabin. If the crane comes down during the talk, both
    // crane hooks still see OnBalcony and return.
    victimState = VictimState::InsideCabin;
}

// Runs alongside HandleVictimOnBalcony, both started by the same click on the victim. The squad
// leader gives no hints while he is away: interaction comes back when he has returned to his
// place.
Routine FireRoom::OpenEntranceDoor() {
    SquadLeader->SetInteractable(false);
    SquadLeader->SetRun(false);
    co_await WalkTo(SquadLeader, "GF_EntrancePos");
    co_await Seconds(8);
    doorBuildingEntrance->Trigger();
    co_await WalkTo(SquadLeader, "GF_IntroPos");
    SquadLeader->SetInteractable(true);
}

void FireRoom::OnCraneMovingDown() {
    if (victimState != VictimState::InsideCabin) return;
    Dialog::Show("TakeCare");
    // Started while the cabin is still on its way, which gives the paramedic time to run to the
    // crane before the victim steps out.
    StartRoutine(GetVictimToRTW());
}

// Bridges the two crane hooks: it starts in the first and waits for the state set by the second.
// The state is polled every three seconds, so her thanks may come up to about three seconds after
// landing.
Routine FireRoom::GetVictimToRTW() {
    Paramedic->SetRun(true);
    SendTo(Paramedic, "Paramedic_DLKPos");
    while (victimState != VictimState::DownOnGround) co_await Seconds(3);
    co_await Talk(VictimBalcony, "ThankYou");
    Paramedic->SetRun(false);
    SendTo(Paramedic, "Paramedic_RTWPos");
    // The paramedic gets a second's head start, so the victim follows him instead of setting off
    // at the same moment.
    co_await Seconds(1);
    SendTo(VictimBalcony, "Victim_RTWPos");
}

void FireRoom::OnCraneReachedGround() {
    if (victimState != VictimState::InsideCabin) return;
    Transform& victim = VictimBalcony->GetTransform();
    // Detached before she is placed, or she would go on moving with the cabin. Her position then
    // still is the cabin spot, and the teleport puts her 1.5 units ahead of it in the direction
    // she faces.
    victim.SetParent(nullptr);
    VictimBalcony->Teleport(victim.Position() + 1.5f * victim.Forward());
    VictimBalcony->SetEnabled(true);
    // Stays off until OnNPCFinishedPath sees her finish the path it checks for and turns it on
    // again.
    VictimBalcony->SetInteractable(false);
    SendTo(VictimBalcony, "Victim_DLKExitPos");
    // Releases the waiting loop in GetVictimToRTW and makes a further landing return at the guard
    // above.
    victimState = VictimState::DownOnGround;
    CompleteRequiredGoal("RescueVictim", "AllFireOut");
    FindVehicle("LF24")->SetState(true);
}

// The residents.

void FireRoom::RevealEvacuateBuilding() {
    // Several conversations lead here. Only an unknown goal is revealed, so one already shown or
    // completed keeps its state.
    if (optionalGoals["EvacuateBuilding"] == GoalState::Unknown) optionalGoals.Reveal("EvacuateBuilding");
}

// Called at the end of both the neighbour's and the old man's walk, since either may be last. If
// she arrives while he is still at the lift, nothing happens, and his own arrival completes the
// goal.
void FireRoom::CheckBuildingEvacuated() {
    if (NPCNeighborAtRTW && oldManState == OldManState::Outside) CompleteOptionalGoal("EvacuateBuilding");
}

void FireRoom::TalkToNeighbor() {
    if (NPCNeighborAtRTW) {
        StartRoutine(Talk(Neighbor, "NeighborDefault"));
        return;
    }
    RevealEvacuateBuilding();
    StartRoutine(NeighborToRTW());
}

// The walk and the wait for arrival are separate steps because the door has to open in between,
// two seconds after she sets off. WalkTo would hold the routine until the walk was over.
Routine FireRoom::NeighborToRTW() {
    co_await Talk(Neighbor, "EvacuateNeighbor");
    Neighbor->SetInteractable(false);
    SendTo(Neighbor, "Neighbor_EvacuatePos");
    co_await Seconds(2);
    OpenIfClosed(doorNeighbor);
    co_await Arrival(Neighbor);
    // Must come before CheckBuildingEvacuated, which reads this flag.
    NPCNeighborAtRTW = true;
    Neighbor->SetInteractable(true);
    CheckBuildingEvacuated();
}

void FireRoom::TalkToResident() {
    if (NPCResidentAtRTW) {
        StartRoutine(Talk(Resident, "ResidentDefault"));
        return;
    }
    RevealEvacuateBuilding();
    StartRoutine(ResidentToRTW(true));
}

// With talkWithPlayer false he leaves without a word. OnEntered uses this when the player goes
// into the burning flat before the resident has got out.
Routine FireRoom::ResidentToRTW(bool talkWithPlayer) {
    if (talkWithPlayer) co_await Talk(Resident, "EvacuateResident");
    Resident->SetInteractable(false);
    co_await WalkTo(Resident, "Resident_EvacuatePos");
    NPCResidentAtRTW = true;
    Resident->SetInteractable(true);
}

void FireRoom::TalkToOldMan() {
    switch (oldManState) {
        case OldManState::AtHome: StartRoutine(OldManToElevator()); break;
        case OldManState::AtElevator: StartRoutine(OldManComplaining()); break;
        case OldManState::Complaining: StartRoutine(OldManToRTW()); break;
        case OldManState::Outside: StartRoutine(Talk(OldMan, "OldManDefault")); break;
    }
}

// Follows the neighbour's pattern: set off, open the door after two seconds, then wait for
// arrival. Interaction is off throughout, because the state is still AtHome and another click
// would start the same routine again.
Routine FireRoom::OldManToElevator() {
    RevealEvacuateBuilding();
    OldMan->SetInteractable(false);
    co_await Talk(OldMan, "OldManEvacuate");
    OldMan->Goto(*FindSceneObject("OldMan_ElevatorPos"), 0, true);
    co_await Seconds(2);
    OpenIfClosed(doorOldMan);
    co_await Arrival(OldMan);
    FaceLiftButton();
    oldManState = OldManState::AtElevator;
    OldMan->SetInteractable(true);
}

Routine FireRoom::OldManComplaining() {
    OldMan->SetInteractable(false);
    co_await Talk(OldMan, "OldManAtElevator");
    // Turned to the button once more, whichever way the talk has left him facing.
    FaceLiftButton();
    oldManState = OldManState::Complaining;
    OldMan->SetInteractable(true);
}

// If he collapses, the routine ends with his state still Complaining and his interaction off, so
// the evacuation check is not reached. OnNPCKnockedOut prepares him to be carried and OnDropAtPOI
// tries to lay him on the stretcher.
Routine FireRoom::OldManToRTW() {
    OldMan->SetInteractable(false);
    co_await Talk(OldMan, "OldManStairway");
    co_await WalkTo(OldMan, "OldMan_EvacuatePos");
    // A man who collapsed in the smoke on his way down has not got out: he is carried to the stretcher instead.
    if (OldMan->IsKnockedOut()) co_return;
    oldManState = OldManState::Outside;
    OldMan->SetInteractable(true);
    CheckBuildingEvacuated();
}

void FireRoom::FaceLiftButton() {
    const Ref<Transform> button = &elevatorDoor->GetTransform();
    OldMan->TurnTo(button->Position());
    OldMan->SetLookAtTarget(button);
}

// Waits, optionally has someone call out, then opens the door. The old man's bell takes 3 + 2 = 5
// seconds; the neighbour's passes a null response, skips the call and its pause, and takes 2. The
// response pointer must outlive these waits, as the string literal passed by OnFinished does.
Routine FireRoom::AnswerDoor(Ref<Door> door, float seconds, const char* response) {
    co_await Seconds(seconds);
    if (response) {
        Dialog::Show(response);
        co_await Seconds(2);
    }
    // Asked again although OnFinished has already checked: during the wait the tenant may have set
    // off and opened the door through OpenIfClosed, or an earlier ring may have been answered.
    if (door->IsOpen()) co_return;
    door->Trigger();
    co_await Until([door] { return door->IsOpen(); });
}

void FireRoom::OpenIfClosed(Ref<Door> door) {
    // The bell may have opened it already, and triggering an open door would shut it in the walker's face.
    if (!door->IsOpen()) door->Trigger();
}

// Hooks.

bool FireRoom::OnInteract(NPC& npc) {
    if (SquadLeader == &npc) {
        StartRoutine(GiveHint(SquadLeader,
                              {"RescueVictim", HintStep::Unless(enteredBurningRoom, "Hint_EnterSite"), "AllFireOut",
                               "InspectSite", "CheckHeat", "VentilateRooms"},
                              "Hint_EndMission"));
    } else if (VictimBalcony == &npc) {
        // A click while she is in the cabin matches neither branch and does nothing.
        if (victimState == VictimState::OnBalcony) {
            StartRoutine(HandleVictimOnBalcony());
            StartRoutine(OpenEntranceDoor());
        } else if (victimState == VictimState::DownOnGround) {
            StartRoutine(Talk(VictimBalcony, "LeaveDLK"));
        }
    } else if (Neighbor == &npc) {
        TalkToNeighbor();
    } else if (Resident == &npc) {
        TalkToResident();
    } else if (OldMan == &npc) {
        TalkToOldMan();
    }
    return false;
}

void FireRoom::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_Apartment") {
        enteredBurningRoom = true;
        if (!NPCResidentAtRTW) StartRoutine(ResidentToRTW(false));
    }
    MissionScript::OnEntered(trigger);
}

void FireRoom::OnExamined(PointOfInterest& point) {
    if (point.Name().starts_with("POI_HeatSource_")) {
        PlayIRHint();
    } else if (!optionalGoals.IsComplete("InspectSite")) {
        // The goal completes when the last of the three rooms is handled, in whatever order. After
        // the bedroom and the living room allDone is still false; the bathroom makes it true.
        // Points outside the collection fail the isMember test.
        if (const auto handled = examinedAreas.OnHandled(point); handled.isMember && handled.allDone) {
            CompleteOptionalGoal("InspectSite");
        }
    }
    MissionScript::OnExamined(point);
}

void FireRoom::OnFinished(Interaction& interaction, std::string_view item) {
    const std::string_view name = interaction.Name();
    if (name == "Doorbell_GrumpyOldMan") {
        if (!doorOldMan->IsOpen()) StartRoutine(AnswerDoor(doorOldMan, 3, "DoorResponse"));
    } else if (name == "Doorbell_Neighbor" || name == "Door_Neighbor_Knock") {
        if (!doorNeighbor->IsOpen()) StartRoutine(AnswerDoor(doorNeighbor, 2, nullptr));
    } else if (name.starts_with("HeatSource_") && item == "IRCamera") {
        // The guard matters because OnDetectHeat may have completed the goal already, and
        // revealing it then would disturb that state.
        if (optionalGoals["CheckHeat"] == GoalState::Unknown) optionalGoals.Reveal("CheckHeat");
    } else if (name == "EmberPocket") {
        if (!optionalGoals.IsComplete("EmberPocket")) CompleteOptionalGoal("EmberPocket");
    }
    MissionScript::OnFinished(interaction, item);
}

void FireRoom::OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects) {
    const bool heatFound = IsAnyObjectHot(heatObjects);
    PlayIRResponse(heatFound);
    // A cold reading completes the goal, even one not yet revealed. A hot reading gets the spoken
    // response and leaves the goal open.
    if (!heatFound && !optionalGoals.IsComplete("CheckHeat")) CompleteOptionalGoal("CheckHeat");
}

void FireRoom::OnStoppedBurning(FlammableObject& fire, bool burnedOut) {
    // The order of the two tests counts: while something still burns, the exchange is not
    // evaluated and the flag stays false. With the last fire out, it returns the old false and
    // stores true, so the block runs once; later calls get true back and skip it.
    if (!FlammableObject::IsAnyBurning() && !std::exchange(firesOut, true)) {
        Dialog::Show("FireOut");
        if (!requiredGoals.IsComplete("AllFireOut")) CompleteRequiredGoal("AllFireOut", "VentilateRooms");
    }
    MissionScript::OnStoppedBurning(fire, burnedOut);
}

void FireRoom::OnSmokeChanged(SmokeRoom& room) {
    // The collection stands on the left of the && so that it hears of every change reported here,
    // even after the goal is complete.
    if (smokedRooms.OnSmokeChanged(room) && !requiredGoals.IsComplete("VentilateRooms")) {
        CompleteRequiredGoal("VentilateRooms");
    }
}

bool FireRoom::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // A hood that has been handed over ends the matter here, without the base class. The stretcher
    // attempt below does not: its result is not used, and the drop is passed on either way.
    if (TryGiveEscapeHood(point, item, OldMan) || TryGiveEscapeHood(point, item, Neighbor)) return true;
    TryLayOnStretcher(point, item, OldMan, Paramedic);
    return MissionScript::OnDropAtPOI(point, item);
}

void FireRoom::OnNPCFinishedPath(NPC& npc, std::string_view pathName, bool /*success*/) {
    if (VictimBalcony != &npc || pathName != "EvacuateBalcony") return;
    Paramedic->Goto(VictimBalcony->Object(), 1);
    VictimBalcony->SetInteractable(true);
    TurnToPlayer(VictimBalcony);
}

void FireRoom::OnNPCKnockedOut(NPC& npc, bool isKnockedOut) {
    // Reacts to the collapse alone; the same hook with isKnockedOut false changes nothing.
    if (OldMan == &npc && isKnockedOut) PrepareToCarry(OldMan);
}

}  // namespace com::brantov::vorlune
