/*
 * Looks up its cast and the stretcher in InitGoals, and the callbacks then compare what happens
 * against them. Someone knocked out is put into his item state, being picked up tells the
 * stretcher whose name to await, and a drop is matched against the victims by name. The overrides
 * hand on to MissionScript, except when the player interacts with the paramedic.
 */
#include "game/characters/NPC.h"
#include "game/mission/MissionScript.h"
#include "game/world/items/Item.h"
#include "game/world/vehicles/Crane.h"

namespace com::brantov::vorlune {

/// The developers' level, for trying out what missions are made of. It has no goals and no menu lists it. Whoever is
/// knocked out can be carried to the stretcher.
class TestScene final : public MissionScript {
    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionActivated() override;

    void OnNPCKnockedOut(NPC& npc, bool isKnockedOut) override;
    void OnPickup(NPC& npc) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;
    bool OnInteract(NPC& npc) override;

    /// Keeps somebody walking to and fro. Start it to watch the gait.
    Routine NPCRun();

    Ref<NPC> Paramedic;
    std::vector<Ref<NPC>> victims;
    Ref<PointOfInterest> dropPatient;
    Ref<Crane> DLK;
    Ref<NPC> SquadLeader;
};

REGISTER_COMPONENT(TestScene);

void TestScene::InitGoals() {
    BindWalkTargets({"Spot1", "Spot2"});
    Paramedic = FindCharacter("Paramedic");
    victims = {FindCharacter("Victim"), FindCharacter("Homeless_M01")};
    dropPatient = FindLevelObject<PointOfInterest>(STRETCHER);
    MissionScript::InitGoals();
}

void TestScene::CollectDialogs() {
    MissionScript::CollectDialogs();
    AddSpeakers({{"GF", "SquadLeader"}});
    AddDialogs({
        {"TestDialog", {"Training.Finished_P2"}},
        {"WindowSmoke", {"SmokeKitchenRadio.WindowSmoke", "SmokeKitchenRadio.GF_ConfirmSmokeWindow"}},
    });
}

void TestScene::OnMissionActivated() {
    // The level must hold LF24, DLK and SquadLeader, as the results are used without a test.
    FindVehicle("LF24")->SetState(true);
    DLK = FindVehicle("DLK").As<Crane>();
    DLK->SetCraneOpen(true);
    SquadLeader = FindCharacter("SquadLeader");
    SquadLeader->SetInteractable(true);
    MissionScript::OnMissionActivated();
}

void TestScene::OnNPCKnockedOut(NPC& npc, bool isKnockedOut) {
    if (isKnockedOut) npc.EnableItemState();
    MissionScript::OnNPCKnockedOut(npc, isKnockedOut);
}

void TestScene::OnPickup(NPC& npc) {
    // An empty dropPatient skips this step, and the pickup is still passed on.
    if (dropPatient) dropPatient->SetAwaitsItem(npc.Name());
    MissionScript::OnPickup(npc);
}

bool TestScene::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // The index finds the character behind the item: one named Homeless_M01 gives 1. A negative
    // index means that no victim was dropped.
    const int victim = FindObjectInList(victims, item.Name());
    if (victim >= 0 && Paramedic) TryLayOnStretcher(point, item, victims[victim], Paramedic);
    return MissionScript::OnDropAtPOI(point, item);
}

bool TestScene::OnInteract(NPC& npc) {
    if (Paramedic != &npc) return MissionScript::OnInteract(npc);
    npc.Object().SetActive(false);
    return true;
}

Routine TestScene::NPCRun() {
    // Without this character the routine ends at once.
    for (const Ref<NPC> walker = FindCharacter("Homeless_M01"); walker;) {
        co_await WalkTo(walker, "Spot1");
        co_await WalkTo(walker, "Spot2");
        // Gives up the frame even if both walks should return immediately, so the loop cannot
        // spin.
        co_await NextFrame();
    }
}

}  // namespace com::brantov::vorlune
