/*
 * Runs the mission in which a burning flue is swept and the soot that falls out below is put out.
 * Two events drive it, the finished sweep and the first opening of the vent door. They may come in
 * either order, and the later one lights the soot. From there the required goals lead through
 * AllFireOut and CheckHeat to VentilateRooms, which needs the smoked rooms to be clear. Beside
 * this runs a countdown that sets a box in the attic alight, unless the sweep or the player stops
 * it first.
 */
#include "engine/particles/ParticleSystem.h"
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/SmokedRooms.h"
#include "game/shell/GameProgress.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/fire/HeatArea.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Item.h"
#include "game/world/smoke/SmokeRoom.h"
#include "game/world/vehicles/Crane.h"
#include "missions/FamilyHomeSearch.h"

namespace com::brantov::vorlune {

/// Soot burns in the chimney of the family home. It is swept from the roof, and what falls out in the boiler room is
/// put out there. Meanwhile a box in the attic is getting hot.
class FireChimney final : public FamilyHomeSearch {
    // Counted from the activation of the mission, so with 300 the box catches fire five minutes in
    // if nothing has stopped it by then.
    static constexpr float ATTIC_BOX_SECONDS = 300;
    static constexpr float VENT_DOOR_SMOKE = 0.8f;
    // OnBegin and OnFinished compare this with the name of the item in use, so it has to match the
    // brush's name in the level to the letter.
    static constexpr std::string_view BRUSH = "Kaminbesen";

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override;
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnLeave(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnBegin(Interaction& interaction, std::string_view item, float duration) override;
    void OnInterrupt(Interaction& interaction) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnDoorChanged(Door& door, std::string_view item) override;
    void OnDrop(Item& item) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    bool OnInteract(NPC& npc) override;
    void OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects) override;
    void OnStartBurning(FlammableObject& fire) override;
    void OnStoppedBurning(FlammableObject& fire, bool burnedOut) override;
    void OnSmokeChanged(SmokeRoom& room) override;

    Routine PlayIntro();
    Routine IgniteAtticBox(float countdown);
    void ReportBurningBox();
    void SweepChimney();
    void HandleCleanedChimney();
    void CheckVentilation();

    Ref<NPC> SquadLeader;
    Ref<NPC> VictimFemale;
    Ref<Crane> DLK;
    // Set when the leader is sent off to the garden door, not when he gets there. PlayIntro waits
    // for the arrival itself.
    bool NPC_SL_atGardenDoor = false;

    // HandleCleanedChimney sets all of them to 0 together. As long as one of them is hot,
    // CheckHeat can't be completed.
    std::vector<Ref<HeatArea>> heatSources;
    std::vector<Ref<ParticleSystem>> chimneySmokeObjects;
    LevelObjectCollection<PointOfInterest> inspectChimneyPoi;
    Ref<SceneObject> hotSmoke;
    Ref<ParticleSystem> hotSmokePFX;
    Ref<FlammableObject> remains;
    Ref<FlammableObject> remainsInPan;
    Ref<PointOfInterest> poiHotAsh;
    Ref<PointOfInterest> poiPlacePan;
    SmokedRooms smokedRooms;
    Ref<SmokeRoom> boilerRoom;
    // Read once, when the soot falls: it decides whether remainsInPan or remains is lit.
    bool placedPan = false;
    // Stays set when the door is shut again, so the way out for the soot counts as open from the
    // first opening on.
    bool chimneyDoorOpened = false;
    bool chimneyCleaned = false;

    Ref<Item> atticBoxItem;
    Ref<FlammableObject> flammableBox;
    // Cleared by the sweep and by putting the box down, and read a single time, at the end of the
    // countdown in IgniteAtticBox.
    bool boxIgnitionEnable = true;
    bool flammableBoxNearChimney = false;  // the player is in the attic
    bool detectedBurningBox = false;
    // Set the first time the box stops burning, whether it was put out or burned out.
    bool extinguishedBox = false;
};

REGISTER_COMPONENT(FireChimney);

void FireChimney::InitGoals() {
    FamilyHomeSearch::InitGoals();
    // Each of these five goals has a dialog in CollectDialogs named Hint_ plus the goal's name,
    // for the hints that OnInteract lets the squad leader give. A goal added here wants one as
    // well.
    AddRequiredGoals({"InspectSite", "CleanedChimney", "AllFireOut", "CheckHeat", "VentilateRooms"});
    AddOptionalGoals({"PreventFire", "ShutoffGas", "InspectRooms"});

    BindAreas({"POI_ChimneyDoor", "POI_UG_Garage"}, {"POI_Attic"});
    BindWalkTargets({"ToGardenDoor", "ToEntrance"});
    ExpectObjects({"LF24", "Trigger_SquadLeader", "Trigger_Intro", "Trigger_Attic", "Trigger_UG_BoilerRoom",
                   "ChimneyTop", "gasengine_lever_01", "chimney_vent_door", BRUSH, "IRCamera", "Auffangwanne"});
    SquadLeader = FindCharacter("SquadLeader");
    VictimFemale = FindCharacter("FamilyHomeVictimF02");
    DLK = FindVehicle("DLK").As<Crane>();
    for (const char* name : {"HeatSource_0", "HeatSource_1", "HeatSource_2", "HeatSource_3"}) {
        heatSources.push_back(FindComponent<HeatArea>(name));
    }
    chimneySmokeObjects = {FindComponent<ParticleSystem>("SmokeColumn_Chimney"),
                           FindComponent<ParticleSystem>("SmokeColumn_ChimneyDoor")};
    remains = FindComponent<FlammableObject>("BurningRemains");
    remainsInPan = FindComponent<FlammableObject>("BurningRemains_Pan");
    atticBoxItem = FindItem("AtticBox");
    flammableBox = FindComponent<FlammableObject>("AtticBoxOnFire");
    poiHotAsh = FindLevelObject<PointOfInterest>("POI_HotAsh");
    poiPlacePan = FindLevelObject<PointOfInterest>("POI_DrainPan");
    hotSmoke = FindSceneObject("HotSmoke");
    hotSmokePFX = FindComponent<ParticleSystem>("SmokeColumn_Chimney_hot");
    // Holds points for the heat sources 0, 2 and 3, while heatSources holds 0 to 3. The two lists
    // therefore don't line up by index and can't be walked together.
    inspectChimneyPoi =
        LevelObjectCollection<PointOfInterest>({"POI_HeatSource_0", "POI_HeatSource_2", "POI_HeatSource_3"});

    SquadLeader->SetInteractable(true);
    SquadLeader->SetRun(true);
    VictimFemale->SetInteractable(true);
    VictimFemale->SetRun(false);
    // The box has to be inactive from the start, because it lights itself when IgniteAtticBox
    // activates it. The two remains wait for HandleCleanedChimney, which activates one of them.
    for (const Ref<FlammableObject>& fire : {remains, remainsInPan, flammableBox}) fire->Object().SetActive(false);
    poiHotAsh->Object().SetActive(false);
    hotSmoke->SetActive(false);
    hotSmokePFX->Stop();
}

void FireChimney::CollectDialogs() {
    FamilyHomeSearch::CollectDialogs();
    AddSpeakers({{"GF", "SquadLeader"}, {"VF", "FamilyHomeVictimF02"}});
    AddSearchDialogs();
    AddDialogs({
        {"Intro", {"FireChimney.GF_Intro_P1", "FireChimney.GF_Intro_P2"}},
        {"Hint_EnterSite", {"FireChimney.GF_Hint_EnterSite"}},
        {"Hint_InspectSite", {"FireChimney.GF_Hint_InspectSite_P1", "FireChimney.GF_Hint_InspectSite_P2"}},
        {"Hint_CleanedChimney", {"FireChimney.GF_Hint_CleanedChimney_P1", "FireChimney.GF_Hint_CleanedChimney_P2"}},
        {"Hint_AllFireOut", {"FireChimney.GF_Hint_AllFireOut"}},
        {"Hint_CheckHeat", {"FireChimney.GF_Hint_CheckHeat"}},
        {"Hint_VentilateRooms", {"FireChimney.GF_Hint_VentilateRooms"}},
        {"InspectChimney", {"FireChimney.InspectChimney"}},
        {"POI_Chimney", {"FireChimney.ObserveChimney"}},
        {"POI_Heating", {"FireChimney.ObserveHeating"}},
        {"HeatingOff", {"FireChimney.HeatingOff"}},
        {"POI_ChimneyDoor", {"FireChimney.ChimneyDoor"}},
        {"PlacedPan", {"FireChimney.PlacedPan"}},
        {"PanSpot", {"FireChimney.PanSpot"}},
        {"HotAsh", {"FireChimney.HotAsh"}},
        {"SecuredBox", {"FireChimneyRadio.SecureBox_P1", "FireChimneyRadio.GF_SecureBox_P1"}},
        {"BoxIgnited",
         {"FireChimney.BoxIgnited_P1", "FireChimneyRadio.BoxIgnited_P2", "FireChimneyRadio.GF_BoxIgnited_P3"}},
        {"BoxExtinguished", {"FireChimneyRadio.BoxExtinguished_P1", "GenericRadio.GF_Understand_V1"}},
        {"RoomEGLivingroom", {"FireChimney.InspectLivingRoom"}},
        {"RoomOGBedroom", {"FireChimney.InspectBedroom"}},
        {"RoomAttic", {"FireChimney.InspectAttic"}},
        {"RoomUGBoilerRoom", {"FireChimneyRadio.InspectBoiler_P1", "FireChimneyRadio.GF_InspectBoiler_P2"}},
        {"ChimneyDoorOpened", {"FireChimneyRadio.ChimneyDoorOpened", "FireChimneyRadio.GF_ChimneyDoorOpened"}},
        {"SmellFire", {"FireChimney.VF_SmellFire_P1", "FireChimney.VF_SmellFire_P2"}},
        {"Generic", {"FireChimney.VF_Generic"}},
    });
}

void FireChimney::OnMissionPrepare() {
    FindVehicle("LF24")->SetState(true);
    // Without a ladder the preparation ends here, with LF24 already set up.
    if (!DLK) return;
    DLK->SetState(true);
    DLK->SetCraneOpen(true);
}

void FireChimney::OnMissionActivated() {
    // Collect has to come before First. boilerRoom is taken by its place in the collection, not by
    // a name, and may still be empty afterwards, which OnDoorChanged allows for.
    smokedRooms.Collect();
    boilerRoom = smokedRooms.First();
    StartRoutine(IgniteAtticBox(ATTIC_BOX_SECONDS));
    FamilyHomeSearch::OnMissionActivated();
}

// The walk to the garden door has to be ordered before this starts, since the first wait is for
// the leader's arrival. He was set to run in InitGoals and is put back to walking for the way to
// the entrance.
Routine FireChimney::PlayIntro() {
    co_await Arrival(SquadLeader);
    co_await Talk(SquadLeader, "Intro");
    AnnounceRequiredGoal("InspectSite");
    SquadLeader->SetRun(false);
    SendTo(SquadLeader, "ToEntrance");
}

void FireChimney::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_SquadLeader") {
        if (!std::exchange(NPC_SL_atGardenDoor, true)) SendTo(SquadLeader, "ToGardenDoor");
    } else if (trigger.Name() == "Trigger_Intro") {
        // Ignored until Trigger_SquadLeader has been entered: before that the leader hasn't been
        // sent anywhere, and the intro would have no arrival to wait for.
        if (NPC_SL_atGardenDoor) StartRoutine(PlayIntro());
    } else if (trigger.Name() == "Trigger_Attic") {
        flammableBoxNearChimney = true;
        // Covers a box that caught fire while the player was elsewhere. If he is already up here
        // when it does, OnStartBurning reports it.
        if (flammableBox->IsBurning()) ReportBurningBox();
    } else if (trigger.Name() == "Trigger_UG_BoilerRoom") {
        Dialog::Show("RoomUGBoilerRoom");
    }
    FamilyHomeSearch::OnEntered(trigger);
}

void FireChimney::OnLeave(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_Attic") flammableBoxNearChimney = false;
}

void FireChimney::OnExamined(PointOfInterest& point) {
    FamilyHomeSearch::OnExamined(point);
    if (point.Name().starts_with("POI_HeatSource_")) PlayIRHint();
    if (point.Name() == "POI_Attic") optionalGoals.Reveal("PreventFire");
}

bool FireChimney::OnInteract(NPC& npc) {
    if (SquadLeader == &npc) {
        const std::vector<std::string>& goals = requiredGoals.OrderedKeys();
        StartRoutine(GiveHint(SquadLeader, {goals.begin(), goals.end()}, "Hint_Generic"));
        return true;
    }
    if (VictimFemale == &npc) StartRoutine(Talk(npc, requiredGoals.IsComplete("AllFireOut") ? "Generic" : "SmellFire"));
    return false;
}

void FireChimney::OnBegin(Interaction& interaction, std::string_view item, float /*duration*/) {
    const bool isSweeping = interaction.Name() == "ChimneyTop" && item == BRUSH;
    // The hot smoke belongs to a sweep with the vent door still unopened. IsPlaying is asked so
    // that a sweep begun again doesn't restart a column that is already rising.
    if (isSweeping && !chimneyCleaned && !chimneyDoorOpened && !hotSmokePFX->IsPlaying()) hotSmokePFX->Play();
}

void FireChimney::OnInterrupt(Interaction& interaction) {
    // Breaking off the sweep takes its smoke away. SweepChimney, in contrast, leaves the column
    // running, and the opening of the vent door ends it.
    if (interaction.Name() == "ChimneyTop") hotSmokePFX->Stop();
}

void FireChimney::OnFinished(Interaction& interaction, std::string_view item) {
    if (interaction.Name() == "ChimneyTop") {
        if (item == BRUSH && !chimneyCleaned) SweepChimney();
    } else if (interaction.Name() == "gasengine_lever_01") {
        CompleteOptionalGoal("ShutoffGas");
    } else if (interaction.Name().starts_with("HeatSource_") && item == "IRCamera") {
        requiredGoals.Reveal("CheckHeat");
    }
    FamilyHomeSearch::OnFinished(interaction, item);
}

// One half of a pair with OnDoorChanged. Door first, then sweep: the soot falls at once and
// HandleCleanedChimney is called from here. Sweep first, then door: hotSmoke shows in the meantime
// and OnDoorChanged makes the call. Since the sweep and the first opening each count once,
// HandleCleanedChimney runs once in either order.
void FireChimney::SweepChimney() {
    chimneyCleaned = true;
    for (const Ref<ParticleSystem>& column : chimneySmokeObjects) column->Stop();
    // A countdown that runs out after this ends without a fire. It does nothing for a box that
    // burns already, and it doesn't complete PreventFire, which takes putting the box down.
    boxIgnitionEnable = false;
    if (chimneyDoorOpened) {
        HandleCleanedChimney();
    } else {
        hotSmoke->SetActive(true);
    }
    // The pan's place goes with the sweep, so the pan has to be set down before it.
    poiPlacePan->Object().SetActive(false);
    GameProgress::UnlockTrophy("Chimney Sweep");
}

void FireChimney::OnDoorChanged(Door& door, std::string_view /*item*/) {
    // The exchange has to stay last. Other doors and the closing of this one then leave the flag
    // alone, and the first opening is the one event that gets past this line.
    if (door.Name() != "chimney_vent_door" || !door.IsOpen() || std::exchange(chimneyDoorOpened, true)) return;
    hotSmoke->SetActive(false);
    hotSmokePFX->Stop();
    if (chimneyCleaned) {
        HandleCleanedChimney();
    } else {
        Dialog::Show("ChimneyDoorOpened");
    }
    if (boilerRoom) boilerRoom->ChangeSmoke(VENT_DOOR_SMOKE);
    ReachRequiredGoal("InspectSite", "CleanedChimney");
}

void FireChimney::HandleCleanedChimney() {
    // Has to come before Ignite, because OnStoppedBurning passes a fire on to the base only once
    // CleanedChimney is complete.
    CompleteRequiredGoal("CleanedChimney", "AllFireOut");
    FlammableObject& fallen = placedPan ? *remainsInPan : *remains;
    // InitGoals switched the object off, so it is activated before it is lit.
    fallen.Object().SetActive(true);
    fallen.Ignite(0);
    // The flue counts as cold from here on, even while the fallen soot still burns, and a camera
    // reading can now complete CheckHeat.
    for (const Ref<HeatArea>& wall : heatSources) wall->SetHeat(0);
    poiHotAsh->Object().SetActive(true);
}

bool FireChimney::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // The exchange is reached only with the right point and the right item, so another item
    // dropped here can't use up the flag. Once the pan is placed, a further drop goes to the base
    // like all the others.
    if (poiPlacePan != &point || item.Name() != "Auffangwanne" || std::exchange(placedPan, true)) {
        return FamilyHomeSearch::OnDropAtPOI(point, item);
    }
    point.SetCollider(false);
    Dialog::Show("PlacedPan");
    return true;
}

// While InspectSite is open, a reading completes it whatever the camera shows, hot or cold. Later
// readings count towards CheckHeat, and for that the whole chimney has to be cold, not just what
// is in view. Aimed at a cool wall while HeatSource_2 is hot, heatFound is false, yet the chimney
// test returns and the goal stays open.
void FireChimney::OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects) {
    if (!requiredGoals.IsComplete("InspectSite")) {
        Dialog::Show("InspectChimney");
        CompleteRequiredGoal("InspectSite", "CleanedChimney");
        for (int i = 0; i < inspectChimneyPoi.Length(); ++i) inspectChimneyPoi[i]->SetCollider(false);
        return;
    }

    const bool heatFound = IsAnyObjectHot(heatObjects);
    PlayIRResponse(heatFound);
    // Copied into a list of the interface type, because a vector of HeatArea references doesn't
    // convert to the span of IHeatObject references.
    const std::vector<Ref<IHeatObject>> chimney(heatSources.begin(), heatSources.end());
    if (heatFound || IsAnyObjectHot(chimney) || requiredGoals.IsComplete("CheckHeat")) return;
    CompleteRequiredGoal("CheckHeat", "VentilateRooms");
    // The rooms may have cleared before VentilateRooms became active. No smoke change need follow
    // that would complete the goal, so it is checked here as well as in OnSmokeChanged.
    CheckVentilation();
}

void FireChimney::OnSmokeChanged(SmokeRoom& room) {
    if (smokedRooms.OnSmokeChanged(room)) CheckVentilation();
}

void FireChimney::CheckVentilation() {
    // Clear rooms alone aren't enough: a goal that isn't active yet is left as it is.
    if (smokedRooms.IsEmpty() && requiredGoals["VentilateRooms"] == GoalState::Active) {
        CompleteRequiredGoal("VentilateRooms");
    }
}

// Decides a single time, when the countdown ends. A box that is being carried at that moment is
// spared for good, as no new countdown is started, but PreventFire still waits for it to be put
// down.
Routine FireChimney::IgniteAtticBox(float countdown) {
    co_await Seconds(countdown);
    if (!boxIgnitionEnable || atticBoxItem->IsPickedUp()) co_return;
    // The box to carry and the box that burns are two objects, and one is swapped for the other
    // here.
    atticBoxItem->Object().SetActive(false);
    flammableBox->Object().SetActive(true);  // and lights itself
}

void FireChimney::OnDrop(Item& item) {
    // No place is checked: wherever the box is put down, it counts as secured.
    if (atticBoxItem != &item || optionalGoals.IsComplete("PreventFire")) return;
    boxIgnitionEnable = false;
    Dialog::Show("SecuredBox");
    CompleteOptionalGoal("PreventFire");
}

void FireChimney::OnStartBurning(FlammableObject& fire) {
    if (flammableBox != &fire || optionalGoals.IsComplete("PreventFire")) return;
    optionalGoals["PreventFire"] = GoalState::Failed;
    // If the player isn't in the attic he can't know yet, and the report waits until OnEntered
    // sees him come up.
    if (flammableBoxNearChimney) ReportBurningBox();
    SetActive("POI_Attic", false);
}

// May be asked for at the outbreak and again on each entry into the attic while the box burns. The
// first call speaks, the later ones stay silent.
void FireChimney::ReportBurningBox() {
    if (!std::exchange(detectedBurningBox, true)) Dialog::Show("BoxIgnited");
}

void FireChimney::OnStoppedBurning(FlammableObject& fire, bool burnedOut) {
    // The exchange stands before the test of burnedOut, so a box that burns out uses up the
    // message as well, without a word.
    if (flammableBox == &fire && !std::exchange(extinguishedBox, true) && !burnedOut) Dialog::Show("BoxExtinguished");
    if (remains == &fire || remainsInPan == &fire) {
        poiHotAsh->Object().SetActive(false);
        poiPlacePan->Object().SetActive(false);
    }
    // Putting out the box is not the end of it while the soot still burns in the flue.
    if (requiredGoals.IsComplete("CleanedChimney")) FamilyHomeSearch::OnStoppedBurning(fire, burnedOut);
}

}  // namespace com::brantov::vorlune
