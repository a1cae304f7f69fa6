/*
 * Plays a fire behind a works gate, with a rescue and a power cut on the side. The required goals
 * advance through a trigger, a look at the fire and the fire's end. The ladder is moved away from
 * its own place at the start and returns when the fire is examined, while paramedic and stretcher
 * stay switched off until the victim is picked up. The container's heat is 1 from the activation
 * and 0 once the fire is cleared, which decides what the thermal camera finds and so when
 * CheckHeat can be completed.
 */
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/shell/GameProgress.h"
#include "game/world/fire/HeatArea.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Item.h"
#include "game/world/vehicles/Crane.h"

namespace com::brantov::vorlune {

/// A container burns in a haulier's yard, behind a works gate. The brigade's button at the gate opens it and cuts the
/// yard's power; a worker who tried to fight the fire lies unconscious beside it. The turntable ladder waits in the
/// street until somebody has seen what burns.
class FireContainer final : public MissionScript {
    static constexpr float POWER_OFF_DELAY = 2;  // seconds after the gate has been opened
    static constexpr std::string_view GATE = "Gate_factory";
    static constexpr std::string_view THERMAL_CAMERA = "IRCamera";

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override;
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnFireCleared() override;
    void OnPickup(NPC& npc) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    bool OnInteract(NPC& npc) override;
    void OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects) override;

    Routine PlayIntro();
    Routine SwitchPowerOff();

    Ref<NPC> SquadLeader;
    Ref<NPC> Victim;
    Ref<NPC> Paramedic;
    Ref<Crane> DLK;
    Ref<SceneObject> DLK_Static;
    // The ladder's own place in the level, saved in InitGoals before it is moved away and used in
    // OnExamined to bring it back.
    Vec3 DLKCranePosition{0};
    Quat DLKCraneRotation = NO_ROTATION;
    Ref<SceneObject> Electricity;
    Ref<HeatArea> heatSource;
    Ref<LevelTrigger> IntroTrigger;
    Ref<PointOfInterest> dropPatient;
    // Set by examining POI_Gate, and used for nothing but to drop the gate from the leader's
    // hints.
    bool foundGate = false;
    bool powerSwitchedOff = false;  // the gate's button cuts the power once, however often the gate is worked
};

REGISTER_COMPONENT(FireContainer);

void FireContainer::InitGoals() {
    AddRequiredGoals({"EnterSite", "InspectSite", "AllFireOut"});
    requiredGoals["EnterSite"] = GoalState::Active;
    AddOptionalGoals({"RescueVictim", "CheckHeat"});

    BindWalkTargets({"GF_IntroPos"});
    ExpectObjects({"LF24", "Trigger_EnterSite", "POI_Gate", "POI_Fire", GATE, THERMAL_CAMERA});
    SquadLeader = FindCharacter("SquadLeader");
    Victim = FindCharacter("LogisticVictimM01");
    Paramedic = FindCharacter("Paramedic");
    SquadLeader->SetInteractable(true);
    Paramedic->Object().SetActive(false);
    // He lies where he fell from the start, so that the intro doesn't show him standing by the fire.
    Victim->SetKnockedOut(true, true);

    DLK = FindVehicle("DLK").As<Crane>();
    DLK_Static = FindSceneObject("DLK_Static");
    // Has to be read before Relocate, which overwrites the transform. Read afterwards, it would
    // give the waiting place of DLK_Static, and the ladder would never get to the fire.
    DLKCranePosition = DLK->GetTransform().Position();
    DLKCraneRotation = DLK->GetTransform().Rotation();
    Tools::Relocate(DLK->Object(), DLK_Static->GetTransform().Position(), DLK_Static->GetTransform().Rotation());

    Electricity = FindSceneObject("Electricity");
    IntroTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    dropPatient = FindLevelObject<PointOfInterest>(STRETCHER);
    // Switched on again in OnPickup, together with the paramedic.
    dropPatient->Object().SetActive(false);
    MissionScript::InitGoals();
}

void FireContainer::CollectDialogs() {
    AddSpeakers({{"GF", "SquadLeader"}, {"PA", "Paramedic"}, {"VM", "LogisticVictimM01"}});
    AddDialogs({
        {"Intro", {"FireContainer.GF_Intro"}},
        {"Hint_Gate", {"FireContainer.GF_Hint_Gate"}},
        {"Hint_InspectSite", {"FireContainer.GF_Hint_InspectSite"}},
        {"Hint_EnterSite", {"FireContainer.GF_Hint_EnterSite"}},
        {"Hint_AllFireOut", {"FireContainer.GF_Hint_AllFireOut"}},
        {"Hint_CheckHeat", {"FireContainer.GF_Hint_CheckHeat"}},
        {"Hint_EndMission", {"FireContainer.GF_Hint_EndMission"}},
        {"Trigger_EnterSite", {"FireContainer.EnterSite"}},
        {"Inspect_Gate", {"FireContainer.Inspect_Gate"}},
        {"Inspect_Button", {"FireContainer.Inspect_Button"}},
        {"Inspect_Fire", {"FireContainerRadio.Inspect_Fire", "FireContainerRadio.GF_Inspect_Fire"}},
        {"Inspect_Victim", {"FireContainer.Inspect_Victim"}},
        {"Pickup_Victim", {"FireContainerRadio.PickupVictim", "FireContainerRadio.GF_PickupVictim"}},
        {"PowerOff", {"FireContainer.PowerOff"}},
    });
    MissionScript::CollectDialogs();
}

void FireContainer::OnMissionPrepare() {
    FindVehicle("LF24")->SetState(true);
}

void FireContainer::OnMissionActivated() {
    Victim->SetKnockedOut(true, true);
    // The rescue treats him as an item: the stretcher awaits his name, and OnDropAtPOI is handed
    // an Item when he is laid down.
    Victim->EnableItemState();
    heatSource = FindComponent<HeatArea>("HeatSource");
    heatSource->SetHeat(1);
    // The walk has to be ordered before PlayIntro starts, as the routine begins by waiting for his
    // arrival.
    SendTo(SquadLeader, "GF_IntroPos");
    StartRoutine(PlayIntro());
    MissionScript::OnMissionActivated();
}

// The leader has to be in place and the player inside Trigger_Intro before anything is said. The
// leader turns only after both waits, since before that the player may still be elsewhere.
Routine FireContainer::PlayIntro() {
    co_await Arrival(SquadLeader);
    co_await PlayerInside(IntroTrigger);
    TurnToPlayer(SquadLeader);
    co_await Talk(SquadLeader, "Intro");
}

// With the gate worked at second 10, the power goes at second 12, and trophy and dialog follow
// without a further wait.
Routine FireContainer::SwitchPowerOff() {
    co_await Seconds(POWER_OFF_DELAY);
    Electricity->SetActive(false);
    GameProgress::UnlockTrophy("Electrician");
    Dialog::Show("PowerOff");
}

void FireContainer::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_EnterSite") ReachRequiredGoal("EnterSite", "InspectSite");
    MissionScript::OnEntered(trigger);
}

void FireContainer::OnExamined(PointOfInterest& point) {
    if (point.Name() == "POI_Gate") {
        foundGate = true;
    } else if (point.Name() == "POI_Fire") {
        // Put back first, then switched on and opened, so that the ladder goes to work from its
        // saved place and not from where it waited.
        Tools::Relocate(DLK->Object(), DLKCranePosition, DLKCraneRotation);
        DLK->SetState(true);
        DLK->SetCraneOpen(true);
        ReachRequiredGoal("InspectSite", "AllFireOut");
    }
    MissionScript::OnExamined(point);
}

void FireContainer::OnFinished(Interaction& interaction, std::string_view item) {
    if (interaction.Name() == GATE) {
        // The flag is set as the routine starts, not when the power goes. A second press within
        // the two seconds of delay therefore starts no second routine.
        if (!std::exchange(powerSwitchedOff, true)) StartRoutine(SwitchPowerOff());
    } else if (interaction.Name() == "HeatSource" && item == THERMAL_CAMERA) {
        // CheckHeat is revealed here, in OnFireCleared and in OnDetectHeat, since the player may
        // take up the camera before the fire is out or after.
        optionalGoals.Reveal("CheckHeat");
    }
    MissionScript::OnFinished(interaction, item);
}

void FireContainer::OnFireCleared() {
    // As long as the heat stays at 1, a reading of the container finds something hot and leaves
    // CheckHeat open.
    heatSource->SetHeat(0);
    optionalGoals.Reveal("CheckHeat");
}

void FireContainer::OnPickup(NPC& npc) {
    // The paramedic's presence doubles as the record that this has been done. A victim set down on
    // the way and picked up again brings no second radio call.
    if (Victim != &npc || Paramedic->Object().IsActive()) return;
    dropPatient->SetAwaitsItem(Victim->Name());
    Dialog::Show("Pickup_Victim");
    Paramedic->Object().SetActive(true);
    dropPatient->Object().SetActive(true);
}

bool FireContainer::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // What TryLayOnStretcher turns down is left to the base.
    if (!TryLayOnStretcher(point, item, Victim, Paramedic)) return MissionScript::OnDropAtPOI(point, item);
    // Laying him down again is still accepted as a drop, but goal and trophy are given once.
    if (!optionalGoals.IsComplete("RescueVictim")) {
        CompleteOptionalGoal("RescueVictim");
        GameProgress::UnlockTrophy("Lifesaver");
    }
    return true;
}

bool FireContainer::OnInteract(NPC& npc) {
    if (SquadLeader != &npc) return MissionScript::OnInteract(npc);
    // foundGate is read at the moment of talking. Until the gate has been examined its hint stands
    // at the head of the list, before the goals.
    StartRoutine(GiveHint(
        SquadLeader, {HintStep::Unless(foundGate, "Hint_Gate"), "EnterSite", "InspectSite", "AllFireOut", "CheckHeat"},
        "Hint_EndMission"));
    return true;
}

// In place of the base's, which would award the heat trophy for finding the container hot.
void FireContainer::OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects) {
    // A hot reading reveals the goal and leaves it open, and one with nothing hot completes it.
    // Pointing the camera at the burning container is thus no mistake, but has to be repeated
    // after the fire.
    const bool heatFound = IsAnyObjectHot(heatObjects);
    PlayIRResponse(heatFound);
    optionalGoals.Reveal("CheckHeat");
    if (!heatFound) CompleteOptionalGoal("CheckHeat");
}

}  // namespace com::brantov::vorlune
