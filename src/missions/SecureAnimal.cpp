/*
 * Runs the hunt for the spider as an exchange between racks and path: a finished rack sets the
 * spider moving, and the next node it reaches stops it and opens that node's rack. If the back
 * door stands open at the right shelf, the spider changes to the escape path and scares a
 * neighbor. The first look at the spider opens the first rack and calls the expert, who appears
 * later and offers a box. Combining a box with the spider marks it as caught, and giving that box
 * to the expert completes the last goal.
 */
#include <array>

#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/shell/GameProgress.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/LevelObjectCollection.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/interaction/PointOfInterest.h"
#include "game/world/items/Item.h"
#include "game/world/items/MovingItem.h"
#include "game/world/paths/MotionPath.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// A bird-eating spider has got out of its tank in the pet shop of the apartment block. It runs from shelf to shelf,
/// and through the back door into the building if that stands open. An expert comes with a box to take it away.
class SecureAnimal final : public MissionScript {
    static constexpr std::string_view SHOP_KEY = "Key_Shop";
    // An index into shopRacks, so it means "ShopRack (3)", the fourth rack. At this one OnFinished
    // checks the back door.
    static constexpr int ESCAPE_SHELF = 3;
    // A node on "SpiderPath_Escape", not a shelf, although the number is the same as ESCAPE_SHELF.
    static constexpr int NEIGHBOR_NODE = 3;
    // The least time until the expert appears; he also waits for the player to be inside.
    static constexpr float EXPERT_SECONDS = 30;
    // Names of entries in CollectDialogs. The neighbor's routine picks one at random for each
    // scream.
    static constexpr std::array<const char*, 2> screams = {"Scream_V1", "Scream_V2"};

    void InitGoals() override;
    void CollectDialogs() override;
    void OnMissionPrepare() override;
    void OnMissionActivated() override;

    void OnEntered(LevelTrigger& trigger) override;
    void OnLeave(LevelTrigger& trigger) override;
    void OnExamined(PointOfInterest& point) override;
    void OnFinished(Interaction& interaction, std::string_view item) override;
    void OnItemPathNodeReached(MovingItem& item, MotionPath& motionPath, int nodeIndex) override;
    bool OnInteract(NPC& npc) override;
    void OnPickup(Item& item) override;
    void OnCombined(Item& newItem) override;
    bool OnDropAtPOI(PointOfInterest& point, Item& item) override;

    Routine PlayIntro();
    Routine HandleScreamingNeighbor();
    Routine SpiderExpertArrival();
    Routine TalkToSpiderExpert();
    Routine HandleDeliverSpider();
    Routine HandleDoorBell();
    void TalkToShopOwner();

    Ref<NPC> SquadLeader;
    Ref<NPC> ShopOwner;
    Ref<NPC> NeighborF01;
    Ref<NPC> SpiderExpert;
    Ref<MovingItem> spider;
    // Its active state also serves as the record of whether the expert has handed it over.
    Ref<Item> expertBox;
    LevelObjectCollection<Interaction> shopRacks;
    Ref<Door> doorShopBack;
    Ref<LevelTrigger> IntroTrigger;
    bool racksUnlocked = false;
    bool spiderCaught = false;
    // Keeps the loop in HandleScreamingNeighbor going. It is set when the spider reaches her and
    // cleared when the player comes to her.
    bool NPCNeighboIsScreaming = false;
    // Follows Trigger_Inside through OnEntered and OnLeave; the expert's arrival waits for it.
    bool playerInside = false;
    bool usedDoorBell = false;
    bool expertCalled = false;
};

REGISTER_COMPONENT(SecureAnimal);

void SecureAnimal::InitGoals() {
    AddRequiredGoals({"EnterSite", "InspectSite", "SecureAnimal"});
    AddOptionalGoals({"DeliverKey"});

    BindWalkTargets({"GF_IntroPos"});
    ExpectObjects({"LF24", "Trigger_InsideShop", "Trigger_Neighbor", "Trigger_Inside", "POI_Spider",
                   "Doorbell_Apartment", "Door_EntranceBuilding", SHOP_KEY, "PlasticBoxWithSpider",
                   "ExpertBoxWithSpider"});
    SquadLeader = FindCharacter("SquadLeader");
    ShopOwner = FindCharacter("ApartmentShopOwnerM01");
    NeighborF01 = FindCharacter("ApartmentNeighborF01");
    SpiderExpert = FindCharacter("ApartmentSpiderExpertM01");
    SquadLeader->SetInteractable(true);
    ShopOwner->SetInteractable(true);
    // The explicit std::string is needed because a string_view does not convert to one by itself.
    ShopOwner->SetAwaitsItem(std::string(SHOP_KEY));
    // OnExamined asks for this active state before it calls him, and SpiderExpertArrival switches
    // it on.
    SpiderExpert->Object().SetActive(false);
    expertBox = FindItem("ExpertBox");
    expertBox->Object().SetActive(false);
    NeighborF01->Object().SetActive(false);
    spider = FindItem<MovingItem>("Spider");
    spider->SetPath(FindPath("SpiderPath_Shop"));
    // The order has to match the nodes of "SpiderPath_Shop", because a node's index is used as the
    // rack's index: node 2 opens "ShopRack (2)".
    shopRacks = LevelObjectCollection<Interaction>({"ShopRack (0)", "ShopRack (1)", "ShopRack (2)", "ShopRack (3)",
                                                    "ShopRack (4)", "ShopRack (5)", "ShopRack (6)"});
    // No rack can be used at first. Rack 0 opens when the spider is first looked at, the others as
    // the spider reaches them.
    for (int i = 0; i < shopRacks.Length(); ++i) shopRacks[i]->SetCollider(false);
    racksUnlocked = false;
    doorShopBack = FindLevelObject<Door>("Door_ShopBack");
    IntroTrigger = FindLevelObject<LevelTrigger>("Trigger_Intro");
    MissionScript::InitGoals();
}

void SecureAnimal::CollectDialogs() {
    AddSpeakers({{"GF", "SquadLeader"},
                 {"SO", "ApartmentShopOwnerM01"},
                 {"NF", "ApartmentNeighborF01"},
                 {"SE", "ApartmentSpiderExpertM01"}});
    AddDialogs({
        {"Intro", {"SecureAnimal.GF_Intro_P1", "SecureAnimal.GF_Intro_P2"}},
        {"Hint_EnterSite", {"SecureAnimal.GF_Hint_EnterSite"}},
        {"Hint_InspectSite", {"SecureAnimal.GF_Hint_InspectSite"}},
        {"Hint_SecureAnimal", {"SecureAnimal.GF_Hint_SecureAnimal"}},
        {"ExpertArrived", {"SecureAnimalRadio.GF_SEArrived"}},
        {"ShopOwnerEntrance", {"SecureAnimal.SO_Entry_P1", "SecureAnimal.SO_Entry_P2"}},
        {"ShopOwnerThanks", {"SecureAnimal.SO_Thanks"}},
        {"ShopOwnerKey", {"SecureAnimal.SO_HandoverKey"}},
        {"FoundSpider", {"SecureAnimalRadio.FoundSpider_P1", "SecureAnimalRadio.GF_FoundSpider_P2"}},
        {"FoundDroppedBox", {"SecureAnimal.FoundDroppedBox"}},
        {"FoundPlasticBox", {"SecureAnimal.FoundPlasticBox"}},
        {"Scream_V1", {"SecureAnimal.NF_Scream_V1"}},
        {"Scream_V2", {"SecureAnimal.NF_Scream_V2"}},
        {"SpotPlayer", {"SecureAnimal.NF_SeePlayer"}},
        {"TalkNeighbor", {"SecureAnimal.NF_Talk"}},
        {"NeighborThanks", {"SecureAnimal.NF_Thanks"}},
        {"ExpertGiveBox", {"SecureAnimal.SE_GiveBox_P1", "SecureAnimal.SE_GiveBox_P2"}},
        {"ExpertAdvice", {"SecureAnimal.SE_Advice"}},
        {"ExpertTalk", {"SecureAnimal.SE_Talk"}},
        {"HandoverSpider",
         {"SecureAnimal.HandoverSpider_P1", "SecureAnimal.SE_HandoverSpider_P2", "SecureAnimal.SE_HandoverSpider_P3",
          "SecureAnimal.SE_HandoverSpider_P4", "SecureAnimal.SE_HandoverSpider_P5", "SecureAnimal.SE_HandoverSpider_P6",
          "SecureAnimal.SE_HandoverSpider_P7"}},
        {"CaughtSpider", {"SecureAnimalRadio.CaughtSpider_P1", "SecureAnimalRadio.GF_CaughtSpider_P2"}},
        {"PickupSpiderNotPossible", {"SecureAnimal.PickupSpiderNotPossible"}},
    });
    MissionScript::CollectDialogs();
}

void SecureAnimal::OnMissionPrepare() {
    FindVehicle("LF24")->SetState(true);
    MissionScript::OnMissionPrepare();
}

void SecureAnimal::OnMissionActivated() {
    StartRoutine(PlayIntro());
    MissionScript::OnMissionActivated();
}

// EnterSite is revealed only after the squad leader has finished speaking, and he speaks only once
// the player is in the intro trigger.
Routine SecureAnimal::PlayIntro() {
    co_await WalkTo(SquadLeader, "GF_IntroPos");
    co_await PlayerInside(IntroTrigger);
    SquadLeader->SetCallForPlayer(false);
    TurnToPlayer(SquadLeader);
    co_await Talk(SquadLeader, "Intro");
    requiredGoals.Reveal("EnterSite");
}

// The chase.

void SecureAnimal::OnExamined(PointOfInterest& point) {
    if (point.Name() == "POI_Spider") {
        // std::exchange returns the old value while setting the new one, so this block runs on the
        // first look alone.
        if (!std::exchange(racksUnlocked, true)) {
            // Starts the chase. The spider has no finished rack to send it off yet, so this first
            // one is opened by hand.
            shopRacks[0]->SetCollider(true);
            ReachRequiredGoal("InspectSite", "SecureAnimal");
        }
        // However often he is looked at, the expert is called once.
        if (!SpiderExpert->Object().IsActiveSelf() && !std::exchange(expertCalled, true)) {
            StartRoutine(SpiderExpertArrival());
        }
    }
    MissionScript::OnExamined(point);
}

void SecureAnimal::OnFinished(Interaction& interaction, std::string_view item) {
    if (const int shelf = shopRacks.IndexOf(interaction); shelf >= 0) {
        // Has to come before the spider moves on: OnItemPathNodeReached asks IsDone, and a rack
        // not yet marked would stop the spider again. Finishing rack 0 sends it to node 1, where
        // rack 1 opens and it waits; finishing rack 1 sends it on to node 2.
        shopRacks.OnHandled(interaction);
        // The door counts just at this moment. With it closed, the spider stays on the shop path
        // and runs on to the next rack. The path is changed before movement is enabled, so that it
        // sets off on the right one.
        if (shelf == ESCAPE_SHELF && doorShopBack->IsOpen()) spider->SetPath(FindPath("SpiderPath_Escape"));
        spider->SetEnableMovement(true);
    } else if (interaction.Name() == "Doorbell_Apartment" && !std::exchange(usedDoorBell, true)) {
        StartRoutine(HandleDoorBell());
    }
    MissionScript::OnFinished(interaction, item);
}

void SecureAnimal::OnItemPathNodeReached(MovingItem& item, MotionPath& motionPath, int nodeIndex) {
    if (spider != &item) return;
    // Racks already done are run past without a stop.
    if (motionPath.Name() == "SpiderPath_Shop" && !shopRacks.IsDone(nodeIndex)) {
        // The path may have more nodes than there are racks. With seven racks, node 7 has none to
        // open, but the spider still halts there.
        if (nodeIndex < shopRacks.Length()) shopRacks[nodeIndex]->SetCollider(true);
        spider->SetEnableMovement(false);
    } else if (motionPath.Name() == "SpiderPath_Escape" && nodeIndex == NEIGHBOR_NODE) {
        NeighborF01->Object().SetActive(true);
        NeighborF01->SetScared(true);
        // Must be true before the routine starts, or its loop would end before the first scream.
        NPCNeighboIsScreaming = true;
        StartRoutine(HandleScreamingNeighbor());
    }
}

// Screams, waits for the dialog to end, then pauses for 15 to 30 seconds. The flag is read again
// only after the pause, which is enough: once it is cleared, no further scream follows.
Routine SecureAnimal::HandleScreamingNeighbor() {
    while (NPCNeighboIsScreaming) {
        // Spoken by her, a scream turns the player's head to where she is.
        Dialog::Show(GameRandom().Pick(screams), NeighborF01);
        co_await While([] { return Dialog::IsActive(); });
        co_await Seconds(GameRandom().Range(15.0f, 30.0f));
    }
}

void SecureAnimal::OnEntered(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_InsideShop") {
        ReachRequiredGoal("EnterSite", "InspectSite");
    } else if (trigger.Name() == "Trigger_Neighbor") {
        // Reading and clearing in one step means she notices the player once, and only if she was
        // screaming. Passing her trigger before the spider has reached her does nothing.
        if (std::exchange(NPCNeighboIsScreaming, false)) {
            NeighborF01->SetInteractable(true);
            Dialog::Show("SpotPlayer", NeighborF01);
        }
    } else if (trigger.Name() == "Trigger_Inside") {
        playerInside = true;
    }
    MissionScript::OnEntered(trigger);
}

void SecureAnimal::OnLeave(LevelTrigger& trigger) {
    if (trigger.Name() == "Trigger_Inside") playerInside = false;
    MissionScript::OnLeave(trigger);
}

// The expert.

Routine SecureAnimal::SpiderExpertArrival() {
    // Both waits must be over. A player who is inside at second 30 gets him at once; one who comes
    // in at second 40 gets him then.
    co_await Seconds(EXPERT_SECONDS);
    // He gets out of his car where nobody in the shop sees him appear.
    co_await Until([this] { return playerInside; });
    SpiderExpert->Object().SetActive(true);
    SpiderExpert->SetInteractable(true);
    Dialog::Show("ExpertArrived");
}

// Picks one of three talks. He explains and hands over his box if it is still hidden and the
// spider is still free, gives advice while the box is out, and has another line once the spider is
// caught. A spider caught in the plastic box therefore leaves his own box hidden.
Routine SecureAnimal::TalkToSpiderExpert() {
    if (!expertBox->Object().IsActiveSelf() && !spiderCaught) {
        co_await Talk(SpiderExpert, "ExpertGiveBox");
        // Switched on after the talk, so the box appears when he has finished explaining.
        expertBox->Object().SetActive(true);
    } else {
        co_await Talk(SpiderExpert, spiderCaught ? "ExpertTalk" : "ExpertAdvice");
    }
}

void SecureAnimal::OnCombined(Item& newItem) {
    // Either box will do. The expert then expects exactly the one that was made.
    if (newItem.Name() == "PlasticBoxWithSpider" || newItem.Name() == "ExpertBoxWithSpider") {
        spiderCaught = true;
        SpiderExpert->SetAwaitsItem(newItem.Name());
    }
    MissionScript::OnCombined(newItem);
}

Routine SecureAnimal::HandleDeliverSpider() {
    CompleteRequiredGoal("SecureAnimal");
    SpiderExpert->PlayAnim("SpiderBox");
    SpiderExpert->SetIgnorePlayer(false);
    co_await Seconds(0.5f);
    // Started but not awaited, so the trophy is unlocked while he is still speaking.
    StartRoutine(Talk(SpiderExpert, "HandoverSpider"));
    GameProgress::UnlockTrophy("Bane Of Spiders");
}

// The others.

void SecureAnimal::TalkToShopOwner() {
    StartRoutine(Talk(ShopOwner, requiredGoals.IsComplete("EnterSite") ? "ShopOwnerThanks" : "ShopOwnerEntrance"));
}

// The door opens four seconds after the bell. A missing door or one that is open by then is left
// alone.
Routine SecureAnimal::HandleDoorBell() {
    co_await Seconds(4);
    const Ref<Door> entrance = FindLevelObject<Door>("Door_EntranceBuilding");
    if (entrance && !entrance->IsOpen()) entrance->Trigger();
}

bool SecureAnimal::OnInteract(NPC& npc) {
    if (ShopOwner == &npc) {
        TalkToShopOwner();
    } else if (NeighborF01 == &npc) {
        StartRoutine(Talk(NeighborF01, spiderCaught ? "NeighborThanks" : "TalkNeighbor"));
    } else if (SpiderExpert == &npc) {
        StartRoutine(TalkToSpiderExpert());
    } else if (SquadLeader == &npc) {
        StartRoutine(GiveHint(SquadLeader, {"EnterSite", "InspectSite", "SecureAnimal"}, "Hint_Generic"));
    } else {
        return false;
    }
    return true;
}

void SecureAnimal::OnPickup(Item& item) {
    // Revealed from Unknown only, so that dropping the key and picking it up again does not touch
    // a goal that is already open or completed.
    if (item.Name() == SHOP_KEY && optionalGoals["DeliverKey"] == GoalState::Unknown)
        optionalGoals.Reveal("DeliverKey");
    MissionScript::OnPickup(item);
}

bool SecureAnimal::OnDropAtPOI(PointOfInterest& point, Item& item) {
    // The ending fits "PlasticBoxWithSpider" and "ExpertBoxWithSpider" but not the empty
    // "ExpertBox".
    if (SpiderExpert == &point && item.Name().ends_with("BoxWithSpider")) {
        StartRoutine(HandleDeliverSpider());
    } else if (ShopOwner == &point && item.Name() == SHOP_KEY) {
        StartRoutine(Talk(ShopOwner, "ShopOwnerKey"));
        CompleteOptionalGoal("DeliverKey");
    }
    return MissionScript::OnDropAtPOI(point, item);
}

}  // namespace com::brantov::vorlune
