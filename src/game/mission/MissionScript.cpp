/*
 * Supplies the building blocks of a mission script: lookups that log what the scene lacks, tables
 * filled from lists, routines that direct characters, and the squad leader's hints.
 * BindWalkTargets must come before SendTo and WalkTo, which search only the bound targets. The
 * waiting routines poll a condition that holds its own reference to the character or trigger. The
 * two Try methods return false for a drop that is not theirs, so that a caller can ask them in
 * turn.
 */
#include "game/mission/MissionScript.h"

#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/player/Player.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Item.h"
#include "game/world/paths/MotionPath.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

void MissionScript::ReportMissing(std::string_view kind, std::string_view name) {
    Log::Error("{0} '{1}' not found!", kind, name);
}

// Logs a miss but still returns the empty reference, so callers must be ready for one.
template <class T>
Ref<T> MissionScript::FindIn(const Registry<T>& registry, std::string_view name) {
    const Ref<T> found = registry.Find(name);
    if (!found) ReportMissing(TypeName<T>(), name);
    return found;
}

Ref<NPC> MissionScript::FindCharacter(std::string_view name) {
    return FindIn(NPC::Table(), name);
}

Ref<Car> MissionScript::FindVehicle(std::string_view name) {
    return FindIn(Car::Instances(), name);
}

Ref<MotionPath> MissionScript::FindPath(std::string_view name) {
    return FindIn(MotionPath::Instances(), name);
}

Ref<SceneObject> MissionScript::FindSceneObject(std::string_view name) {
    const Ref<SceneObject> found = FindObject(name, Inactive::Include);
    if (!found) ReportMissing("Object", name);
    return found;
}

void MissionScript::ExpectObjects(std::initializer_list<std::string_view> names) {
    // The results are dropped on purpose; what counts is the error that FindSceneObject logs.
    for (const std::string_view name : names) FindSceneObject(name);
}

void MissionScript::BindWalkTargets(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // Missing objects are left out, so the list holds no empty reference when SendTo
        // dereferences an entry. Further calls append.
        if (const Ref<SceneObject> target = FindSceneObject(name)) walkTargets.push_back(target);
    }
}

void MissionScript::AddRequiredGoals(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) requiredGoals.Add(std::string(key));
}

void MissionScript::AddOptionalGoals(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) optionalGoals.Add(std::string(key));
}

void MissionScript::AddSpeakers(std::initializer_list<Speaker> speakers) {
    for (const Speaker& speaker : speakers) Dialog::AddSpeaker(speaker.code, fmt::format("NPC.{0}", speaker.character));
}

void MissionScript::AddParamedicSpeakers() {
    AddSpeakers({{"PA", "Paramedic"}, {"PM", "Paramedic"}});
}

void MissionScript::AddVictimAtAmbulanceDialog() {
    AddDialog("VictimAtRTW", {"GenericRadio.VictimAtRTW", "GenericRadio.GF_Understand_V1"});
}

void MissionScript::AddDialogs(std::initializer_list<DialogTable::Entry> entries) {
    // The elements of an initializer list are const, so id and lines are copied, not moved.
    for (const DialogTable::Entry& entry : entries) AddDialog(entry.id, entry.lines);
}

// Lets a hook that fires repeatedly report the same goal each time. Once the goal is complete,
// `nextToActivate` is ignored as well.
void MissionScript::ReachRequiredGoal(std::string_view name, std::string_view nextToActivate) {
    if (!requiredGoals.IsComplete(name)) CompleteRequiredGoal(name, nextToActivate);
}

void MissionScript::SendTo(Ref<NPC> npc, std::string_view target) const {
    const int index = FindObjectInList(walkTargets, target);
    // A negative index means not found: the error is logged and the NPC keeps doing what he did.
    if (index < 0) return ReportMissing("Walk target", target);
    npc->Goto(*walkTargets[index]);
}

// If the target is unknown, no new walk starts, and the wait only covers a path that the NPC may
// still be on.
Routine MissionScript::WalkTo(Ref<NPC> npc, std::string_view target) const {
    SendTo(npc, target);
    co_await Arrival(npc);
}

Routine MissionScript::Arrival(Ref<NPC> npc) {
    co_await While([npc] { return npc->IsFollowingPath(); });
}

Routine MissionScript::Idle(Ref<NPC> npc) {
    co_await Until([npc] { return npc->IsIdle(); });
}

Routine MissionScript::PlayerInside(Ref<LevelTrigger> trigger) {
    co_await Until([trigger] { return trigger->IsInside(); });
}

void MissionScript::TurnToPlayer(Ref<NPC> npc) {
    npc->TurnTo(Player::Instance()->Position());
}

void MissionScript::Face(Ref<NPC> npc, Ref<NPC> other) {
    npc->TurnTo(other->PositionWS());
    npc->SetLookAtTarget(other->Head());
}

// The victim has to be idle again before he is turned. Nothing waits for the turn itself; it runs
// during the three seconds.
Routine MissionScript::HelpUp(Ref<NPC> victim, Ref<NPC> helper) {
    victim->SetSitting(false);
    victim->SetKnockedOut(false, false);
    co_await Idle(victim);
    victim->TurnTo(helper->PositionWS());
    co_await Seconds(3);
}

// `goals` should not be empty: GiveHint would then go by `isOpen`, which stays false here, and the
// hint would never be spoken.
MissionScript::HintStep MissionScript::HintStep::ForGoals(std::string dialog, std::vector<std::string> goals) {
    HintStep step;
    step.dialog = std::move(dialog);
    step.goals = std::move(goals);
    return step;
}

// `done` is a snapshot taken when the list is built, whereas goals are looked up when GiveHint
// runs.
MissionScript::HintStep MissionScript::HintStep::Unless(bool done, std::string dialog) {
    HintStep step;
    step.dialog = std::move(dialog);
    step.isOpen = !done;
    return step;
}

// The order of the steps is their priority. An open step also comes before `whenDone`, for example
// an optional goal left over after all required ones. If no step is open but a required goal is
// incomplete, he says nothing.
Routine MissionScript::GiveHint(Ref<NPC> leader, std::vector<HintStep> steps, std::string whenDone) const {
    const auto isOpen = [this](const HintStep& step) {
        if (step.goals.empty()) return step.isOpen;
        return std::ranges::any_of(step.goals, [this](const std::string& goal) {
            // A goal is looked up among the required ones first; a name not found there is taken
            // for an optional goal.
            return !(requiredGoals.Contains(goal) ? requiredGoals : optionalGoals).IsComplete(goal);
        });
    };
    if (const auto open = std::ranges::find_if(steps, isOpen); open != steps.end()) {
        co_await Talk(leader, std::vector{open->dialog});
    } else if (AllRequiredGoalsComplete()) {
        co_await Talk(leader, std::vector{whenDone});
    }
}

bool MissionScript::TryGiveEscapeHood(const PointOfInterest& receiver, Item& item, Ref<NPC> victim) const {
    // The receiver is compared by identity, the item by its name.
    if (victim != &receiver || item.Name() != ESCAPE_HOOD) return false;
    Log::Info("{0} give {1} to {2}", *this, item, victim);
    victim->GiveSmokeMask(item);
    return true;
}

// A carried victim is an item under his own name. The stretcher is told to await that name, and
// TryLayOnStretcher recognises him by it.
void MissionScript::PrepareToCarry(Ref<NPC> victim) {
    victim->EnableItemState();
    FindLevelObject<PointOfInterest>(STRETCHER)->SetAwaitsItem(victim->Name());
}

bool MissionScript::TryLayOnStretcher(PointOfInterest& place, const Item& item, Ref<NPC> victim, Ref<NPC> paramedic) {
    if (place.Name() != STRETCHER || item.Name() != victim->Name()) return false;
    victim->PlayAnim("Stretcher");
    // Runs on by itself: the drop is reported as handled while the paramedic is still walking.
    StartRoutine(HandleParamedicCare(paramedic, place.Object()));
    return true;
}

}  // namespace com::brantov::vorlune
