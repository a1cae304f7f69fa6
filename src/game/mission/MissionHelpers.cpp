// What every mission shares beyond its goals: the standing dialogs, talking, the coffee and the thermal camera.
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/GameProgress.h"
#include "game/world/fire/IHeatObject.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {
namespace {

// Heat() at or above this counts as hot: 0.5 passes, 0.49 does not.
constexpr float HOT = 0.5f;
// Talk passes these two bounds to TurnTo, which draws the allowed error in heading between them
// for each turn.
constexpr float TALK_MIN_DEVIATION = 20;
constexpr float TALK_MAX_DEVIATION = 45;

// The ids must match what GenericDialogs builds from topic and number. Its loop takes the count
// for all three topics from this list, so the three lists have to stay equally long;
// PlayIRResponse also needs them to be of one type to choose between them.
constexpr std::array dlgCheckHeat{"CheckHeat_1", "CheckHeat_2", "CheckHeat_3", "CheckHeat_4"};
constexpr std::array dlgDetectHeat{"DetectHeat_1", "DetectHeat_2", "DetectHeat_3", "DetectHeat_4"};
constexpr std::array dlgNoHeat{"NoHeat_1", "NoHeat_2", "NoHeat_3", "NoHeat_4"};

// Built afresh at each call: CollectDialogs moves the entries into the table, and RemoveDialogs
// uses just their ids.
std::vector<DialogTable::Entry> GenericDialogs(bool hasCoffee) {
    std::vector<DialogTable::Entry> all{
        {"ExtinguishStart", {"GenericRadio.ExtinguishStart"}},
        {"AllFireOut", {"GenericRadio.AllFireOut_1", "GenericRadio.AllFireOut_2"}},
        {"LeaveMissionArea", {"GenericDialog.LeaveMissionArea"}},
        {"WTF", {"GenericRadio.GF_WTF"}},
        {"DropPatient", {"GenericDialog.DropPatient"}},
        {"TooHeavy", {"Action.TooHeavy"}},
        {"Locked", {"GenericDialog.Locked"}},
        {"Hint_Generic", {"GenericDialog.GF_Hint_Generic"}},
    };
    for (const char* topic : {"CheckHeat", "DetectHeat", "NoHeat"}) {
        // Numbers start at 1 and go into both names: "NoHeat" with 2 gives the id "NoHeat_2" and
        // the line "GenericDialog.NoHeat_V2".
        for (std::size_t variant = 1; variant <= dlgCheckHeat.size(); ++variant) {
            all.push_back(
                {fmt::format("{0}_{1}", topic, variant), {fmt::format("GenericDialog.{0}_V{1}", topic, variant)}});
        }
    }
    // Without a bound coffee its lines stay out, so InitCoffeeForSquadLeaderGoal has to run before
    // CollectDialogs for them to be listed.
    if (hasCoffee) {
        all.push_back({"HotCoffee_V1", {"GenericDialog.GF_GotCoffee_V1"}});
        all.push_back({"HotCoffee_V2", {"GenericDialog.GF_GotCoffee_V2"}});
    }
    return all;
}

}  // namespace

void Mission::AddDialog(std::string id, std::vector<std::string> lines) {
    dialogs->Add({std::move(id), std::move(lines)});
}

void Mission::RemoveDialog(std::string_view id) {
    dialogs->Remove(id);
}

void Mission::CollectDialogs() {
    for (DialogTable::Entry& dialog : GenericDialogs(static_cast<bool>(coffee))) dialogs->Add(std::move(dialog));
}

void Mission::RemoveDialogs() {
    for (const DialogTable::Entry& dialog : GenericDialogs(static_cast<bool>(coffee))) RemoveDialog(dialog.id);
}

// Speaks one of the dialogs, picked at random if there are several. The ids come by value, since
// the routine goes on after its caller has moved on. The collider stays off from the turn until
// the dialog has ended.
Routine Mission::Talk(Ref<NPC> npc, std::vector<std::string> dialogIds) {
    if (dialogIds.empty()) throw std::logic_error("A talk needs a dialog");
    const Ref<Player> player = Player::Instance();
    npc->SetCollider(false);
    // An NPC who is busy is not turned and speaks from where he faces.
    if (npc->IsIdle()) co_await TurnTo(npc, player->Position(), TALK_MIN_DEVIATION, TALK_MAX_DEVIATION);
    if (!npc->IgnorePlayer()) npc->SetLookAtTarget(player->Head());
    co_await Dialog::ShowAndWait(dialogIds.size() == 1 ? dialogIds.front() : GameRandom().Pick(dialogIds), npc);
    npc->ClearLookAtTarget();
    npc->SetCollider(true);
}

// Copies the id into a string at once, so the pointer need not outlive the call.
Routine Mission::Talk(Ref<NPC> npc, const char* dialogId) {
    return Talk(npc, std::vector<std::string>{dialogId});
}

// Ends when the heading is close enough, not exact. With a drawn deviation of 30, an NPC who
// starts 90 off is stopped at about 30, on whichever side he comes from.
Routine Mission::TurnTo(Ref<NPC> npc, Vec3 position, float minDeviation, float maxDeviation) {
    npc->TurnTo(position);
    const float deviation = GameRandom().Range(minDeviation, maxDeviation);
    // Captures copies, because Until calls this again after the current step has been suspended.
    const auto isFacing = [npc, deviation] { return std::abs(npc->DeltaHeading()) <= deviation; };
    if (isFacing()) co_return;
    co_await Until(isFacing);
    npc->StopTurning();
}

// The marker is checked before anything on the paramedic is changed. The two flags set here are
// not put back: he stays out of the player's reach after the routine has ended.
Routine Mission::HandleParamedicCare(Ref<NPC> paramedic, Ref<SceneObject> stretcher) {
    const Ref<Transform> place = stretcher->GetTransform().Find("paramedic_pos");
    if (!place) throw std::logic_error(fmt::format("'{0}' has no child 'paramedic_pos'", stretcher));
    paramedic->SetIgnorePlayer(true);
    paramedic->SetInteractable(false);
    paramedic->Goto(place->Object());
    co_await While([paramedic] { return paramedic->IsFollowingPath(); });
    // Set after the walk, so that he ends up facing as the marker does, whatever direction he came
    // from.
    paramedic->GetTransform().SetRotation(place->Rotation());
    paramedic->PlayAnim("Stretcher_Idle");
}

void Mission::InitGoals() {
    InitCoffeeForSquadLeaderGoal();
}

// Leaves either both references set and the goal added, or both empty and no goal. OnPickup relies
// on this when it uses squadLeader after testing only the coffee. A coffee without a squad leader
// is hidden.
void Mission::InitCoffeeForSquadLeaderGoal() {
    coffee = FindItem("Coffee", false);
    squadLeader = NPC::Table().Find("SquadLeader");
    if (coffee && squadLeader) return optionalGoals.Add("HotCoffee");

    if (coffee) coffee->Object().SetActive(false);
    coffee = nullptr;
    squadLeader = nullptr;
}

void Mission::OnPickup(Item& item) {
    // An empty `coffee` differs from every item, so the goal is looked up only if it was added.
    // Once it is Active, picking the coffee up again changes nothing.
    if (coffee != &item || optionalGoals["HotCoffee"] != GoalState::Unknown) return;
    optionalGoals["HotCoffee"] = GoalState::Active;
    squadLeader->SetInteractable(true);
    squadLeader->SetAwaitsItem(item.Name());
}

// True means that the drop has been dealt with here. After the handover both references are empty,
// so no later drop matches.
bool Mission::OnDropAtPOI(PointOfInterest& pointOfInterest, Item& item) {
    if (squadLeader != &pointOfInterest || coffee != &item) return false;
    HandleCoffeeForSquadLeader();
    return true;
}

void Mission::HandleCoffeeForSquadLeader() {
    squadLeader->PlayAnim("HoldCoffee");
    squadLeader->SetIgnorePlayer(false);
    // Talk gets its own reference to the squad leader, which is why the member can be cleared
    // below while he is still speaking.
    StartRoutine(Talk(squadLeader, std::vector<std::string>{"HotCoffee_V1", "HotCoffee_V2"}));
    CompleteOptionalGoal("HotCoffee");
    squadLeader->SetIgnorePlayer(true);
    squadLeader = nullptr;
    coffee = nullptr;
    GameProgress::UnlockTrophy("Pleasant Coworker");
}

void Mission::OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects) {
    const bool heatFound = IsAnyObjectHot(heatObjects);
    if (heatFound) GameProgress::UnlockTrophy("Heat Sensor");
    PlayIRResponse(heatFound);
}

// Empty references are skipped, and an empty list is not hot, so OnDetectHeat then plays a
// "NoHeat" line.
bool Mission::IsAnyObjectHot(std::span<const Ref<IHeatObject>> heatObjects) {
    return std::ranges::any_of(heatObjects,
                               [](const Ref<IHeatObject>& object) { return object && object->Heat() >= HOT; });
}

void Mission::PlayIRResponse(bool heatFound) {
    Dialog::Show(GameRandom().Pick(heatFound ? dlgDetectHeat : dlgNoHeat));
}

void Mission::PlayIRHint() {
    Dialog::Show(GameRandom().Pick(dlgCheckHeat));
}

// `fits` decides whether the type is right; `type` only serves the messages. An item of the wrong
// type is logged even when it is not required, and a second error follows when it is.
Ref<Item> Mission::FindItem(std::string_view name, const std::type_info& type, bool (*fits)(Item&), bool isRequired) {
    if (Item* item = Item::Instances().Find(name).Get()) {
        if (fits(*item)) return item;
        Log::Error("Found item '{0}', wrong type: expected {1}, got {2}", name, TypeName(type),
                   TypeName(typeid(*item)));
    }
    if (isRequired) Log::Error("Item '{0}' of type '{1}' not found!", name, TypeName(type));
    return {};
}

Ref<LevelObject> Mission::FindLevelObject(std::string_view name, const std::type_info& type, bool (*fits)(LevelObject&),
                                          bool isRequired) {
    // Here the type is part of the search, unlike in FindItem: an object with the right name but
    // the wrong type is passed over, and the search goes on.
    const Ref<LevelObject> found =
        LevelObject::Instances().FindIf([&](LevelObject& object) { return object.Name() == name && fits(object); });
    if (!found && isRequired) Log::Error("Level object '{0}' of type '{1}' not found!", name, TypeName(type));
    return found;
}

// A name that no level object has is ignored without a message.
void Mission::SetActive(std::string_view name, bool isActive) {
    if (const Ref<LevelObject> object = LevelObject::Instances().Find(name)) object->Object().SetActive(isActive);
}

}  // namespace com::brantov::vorlune
