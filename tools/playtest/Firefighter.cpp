/*
 * Carries out the deeds of a route as a player would, by walking, looking and pressing buttons
 * through the body. A name is first awaited as an object, a component or an item; the deed then
 * finds a vantage, walks there, opens doors on its way, aims, and holds or taps a button. Walking
 * and aiming call each other, because a door in the way must itself be walked to and aimed at; the
 * count of doors being opened bounds this and protects the detours of the outer walk. Failures
 * travel as StepFailure, and a few are caught to try again or to explain them better.
 */
#include "Firefighter.h"

#include "World.h"
#include "game/characters/NPC.h"
#include "game/characters/NPCItem.h"
#include "game/player/InteractionHandler.h"
#include "game/player/Player.h"
#include "game/world/fire/Extinguisher.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/CombineItem.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune::playtest {
namespace {

using Action = Body::Action;

// Shared by the snags of a walk and by the attempts at aiming, working, spraying and scanning.
constexpr int MAX_TRIES = 12;
// Also bounds what is no snag: doors opened and legs broken off by a loss of control.
constexpr int MAX_LEGS = 60;
// Opening a door can need a walk through another door, which can need a third. Beyond this depth
// he gives up.
constexpr int MAX_NESTED_DOORS = 3;
/// He plans the opening of a door from this many waypoints before it.
constexpr int DOOR_APPROACH = 7;
// After running out of stamina he waits for this much before he works again, so that he doesn't
// run out again at once.
constexpr float RESTED = 0.95f;

// Seconds.
constexpr float MOMENT = 0.25f;
// For the hands to finish taking, stowing or combining.
constexpr float HANDS_PATIENCE = 3;
constexpr float LONGEST_WORK = 300;
// A jet that misses for this long without a break counts as badly placed.
constexpr float LONGEST_MISS = 2;

/// Puts the stance back that the route had chosen.
template <class Work>
void KeepingStance(Body& body, Work work) {
    // Must be read before the work, since TakeUp changes the stance to suit its aim.
    const bool wasCrouched = ThePlayer().IsCrouching();
    work();
    // The work may have ended the level or begun a dialog; then there is nobody to crouch, or no
    // control to do it with.
    if (Player::Instance() && Body::HasControl()) body.SetCrouched(wasCrouched);
}

float DistanceTo(const SceneObject& object) {
    return glm::distance(ThePlayer().Position(), object.GetTransform().Position());
}

// Asks less than IsReady: a swinging door can be targeted already, but is not yet worth walking
// to.
bool CanBeTargeted(Component& component) {
    const Ref<IInteractiveObject> target = Ref(component).As<IInteractiveObject>();
    return target && target->IsEnabled() && !LiveColliders(component.Object()).empty();
}

/// What can be waited for: people stop walking, doors swinging, and animals running.
bool IsReady(Component& target) {
    if (!CanBeTargeted(target)) return false;
    if (const Ref<NPC> npc = Ref(target).As<NPC>()) return npc->IsInRange(0);
    if (const Ref<Door> door = Ref(target).As<Door>()) return !door->IsMoving();
    return true;
}

// Compares the component itself, so another component on the same object doesn't pass for it.
bool IsUnderCrossHair(Component& target) {
    return ThePlayer().GetInteractionHandler().Target().As<Component>() == &target;
}

// Compares names with the setups of the interaction. Work passes null to ask whether empty hands
// will do.
bool Takes(Interaction& interaction, Ref<Item> item) {
    const auto setups = FieldValues<InteractionSetup>(interaction, "interactionSetup");
    return std::ranges::count(setups, item ? item->Name() : "", &InteractionSetup::itemName) > 0;
}

// For deeds that need something in hand; the reference is good only while he keeps the item.
Item& HeldItem() {
    if (!ThePlayer().ActiveItem()) throw StepFailure("he holds nothing");
    return *ThePlayer().ActiveItem();
}

}  // namespace

// Waits until one object of the name is active and returns the nearest active one. The list is
// taken once, so objects that get the name during the wait are not in it.
SceneObject& Firefighter::AwaitObject(std::string_view name) {
    std::vector<Ref<SceneObject>> named = RequireNamed(name);
    // The null test is for objects that are destroyed during the wait.
    const auto isActive = [](const Ref<SceneObject>& object) { return object && object->IsActive(); };
    if (!session.WaitUntil([&] { return std::ranges::any_of(named, isActive); }, patience)) {
        throw StepFailure("{} is not active", name);
    }
    // The inactive and destroyed must go first, because DistanceTo reads every one that is left.
    // At least one is, or the wait would have failed.
    std::erase_if(named, std::not_fn(isActive));
    return *std::ranges::min(named, {}, [](const Ref<SceneObject>& object) { return DistanceTo(*object); });
}

template <class T>
Component& Firefighter::Await(std::string_view name, std::string_view kind) {
    // Kept as Refs, since the wait lets the game run and a candidate can vanish meanwhile.
    std::vector<Ref<Component>> candidates;
    const auto add = [&](const std::vector<Ref<T>>& found) {
        for (const Ref<T>& one : found) {
            // A person is an item only to somebody who wants to carry him.
            if (!std::is_same_v<T, Item> && one.template As<NPCItem>()) continue;
            // A trigger is set off by walking into it and not by the cross-hair.
            if (!one.template As<LevelTrigger>()) candidates.push_back(one.template As<Component>());
        }
    };
    const std::vector<Ref<SceneObject>> named = RequireNamed(name);
    for (const Ref<SceneObject>& object : named) add(object->GetComponents<T>());
    // Children count only if no object of the name has a fitting component itself; otherwise a
    // handle inside a door could be chosen instead of the door.
    if (candidates.empty()) {
        for (const Ref<SceneObject>& object : named) add(object->GetComponentsInChildren<T>(Inactive::Include));
    }
    if (candidates.empty()) throw StepFailure("{} is not {}", name, kind);

    const auto isOffered = [](const Ref<Component>& candidate) { return candidate && CanBeTargeted(*candidate); };
    if (!session.WaitUntil([&] { return std::ranges::any_of(candidates, isOffered); }, patience)) {
        throw StepFailure(
            "{} can't be targeted: it is inactive or carried, its collider is off, or a dialog never ends", name);
    }
    std::erase_if(candidates, std::not_fn(isOffered));
    return *std::ranges::min(candidates, {}, [](const Ref<Component>& one) { return DistanceTo(one->Object()); });
}

Component& Firefighter::AwaitTarget(std::string_view name) {
    return Await<IInteractiveObject>(name, "a level object or an item");
}

Item& Firefighter::AwaitItem(std::string_view name) {
    // The cast holds because Await<Item> gathers its candidates from Items alone.
    return static_cast<Item&>(Await<Item>(name, "an item"));
}

// These volumes outlast a walk: Walk clears the locked doors and the snags, but not them.
void Firefighter::Avoid(const SceneObject& object) {
    object.Collect(detours.volumes, Inactive::Include);
}

// Plans, follows the way up to the first door, opens it and plans again, until a way without doors
// has been followed to its end.
void Firefighter::Walk(const Destination& destination, bool sprint) {
    // A walk within the opening of a door keeps the detours. Otherwise it would forget that this
    // door is shut and plan a way through it.
    if (doorsBeingOpened == 0) {
        detours.lockedDoors.clear();
        detours.snags.clear();
    }
    for (int leg = 0, snags = 0; leg < MAX_LEGS && snags < MAX_TRIES; ++leg) {
        body.AwaitControl();
        const std::vector<Waypoint> way = Plan(destination);
        const auto atDoor =
            std::ranges::find_if(way, [](const Waypoint& point) { return static_cast<bool>(point.door); });
        // The end is exclusive. A door at index 10 gives 10 - 7 = 3, so points 0 to 2 are
        // followed. At index 3 it is 3 - 2 = 1, and at index 0 the minimum is -1, which gives 1
        // too: at least one point is left to follow.
        const auto end =
            atDoor == way.end() ? atDoor : atDoor - std::min<std::ptrdiff_t>(atDoor - way.begin() - 1, DOOR_APPROACH);
        if (!body.Follow({way.begin(), end}, sprint)) {
            // Without control, the stop says nothing about the way. It costs a leg but no snag.
            if (!Body::HasControl()) continue;
            ++snags;
            // The next plan is told of the place where he got stuck. The waits grow with the
            // snags, from 0.25 s to 3 s at the twelfth.
            detours.snags.push_back(body.LastHeadedFor());
            session.Wait(MOMENT * static_cast<float>(snags));  // whoever is in the way may move on
        } else if (atDoor == way.end()) {
            return;
        } else {
            OpenInPassing(*atDoor->door);
        }
    }
    throw StepFailure("he is stuck on the way to {}, heading for {}", destination.description,
                      ToText(body.LastHeadedFor()));
}

// A swinging door can block a way for a moment. Only then is a failure put off: he waits for the
// doors and plans once more, and a second failure goes to the caller.
std::vector<Waypoint> Firefighter::Plan(const Destination& destination) {
    const auto isAnyDoorMoving = [] { return static_cast<bool>(Door::List().FindIf(std::mem_fn(&Door::IsMoving))); };
    try {
        return FindWay(destination, detours);
    } catch (const StepFailure&) {
        if (!isAnyDoorMoving()) throw;
    }
    session.WaitUntil(std::not_fn(isAnyDoorMoving), patience);
    return FindWay(destination, detours);
}

// Frees his hands as far as the door needs it, opens it, and gives him back what he held. A
// refusal is noted and not thrown, so that Walk can look for another way.
void Firefighter::OpenInPassing(Door& door) {
    session.WaitUntil([&] { return !door.IsMoving(); }, patience);
    if (door.IsOpen()) return;
    if (doorsBeingOpened == MAX_NESTED_DOORS) throw StepFailure("doors stand in each other's way at {}", door);

    const Ref<Item> held = ThePlayer().ActiveItem();
    // A heavy item can't be stowed, so it goes on the floor unless the door accepts it.
    const bool mustPutDown = held && held->IsHeavy() && !Takes(door, held);
    ++doorsBeingOpened;
    detours.lockedDoors.emplace_back(door);  // he is to open it from this side
    try {
        if (mustPutDown) {
            // Points from the door to him, so he turns his back on it and does not drop the load
            // in the doorway.
            const Vec3 back = Flattened(ThePlayer().Position() - BoundsOf(door.Object()).center);
            body.Face([back] { return back; });
            body.Drop();
        }
        if (!mustPutDown && !(held && held->IsHeavy())) body.Hold(nullptr);
        Aim(door);
        // Somebody else may have opened it while he walked up; using it now could shut it again.
        if (!door.IsOpen() && !door.IsMoving()) Use(door);
        // Skipped when the door refuses. It then stays listed as locked until a walk outside any
        // opening clears the list.
        std::erase(detours.lockedDoors, Ref(door));
    } catch (const StepFailure& refusal) {
        session.Note(fmt::format("{} does not open: {}", door, refusal.what()));
    }
    --doorsBeingOpened;
    // If he was stopped before he could drop the load, he still has it and there is nothing to
    // pick up.
    if (mustPutDown && !held->IsPickedUp()) {
        Take(*held);
    } else {
        body.Hold(held);
    }
}

// Walks to the vantage and takes the stance that its aim needs. Returns nothing if there is no aim
// from where he came to stand, which callers take as a failed try.
std::optional<Vec3> Firefighter::TakeUp(Vantage& vantage) {
    Walk(vantage.GetDestination());
    std::optional<Vantage::Aim> aim = vantage.AimFrom(ThePlayer().Position(), true);
    if (!aim) aim = vantage.AimFrom(ThePlayer().Position(), false);
    if (!aim) return std::nullopt;
    body.SetCrouched(aim->isCrouched);
    return aim->point;
}

// Returns only with the cross-hair on the target, which he ends up facing; otherwise it throws.
void Firefighter::Aim(Component& component) {
    // The Ref notices if the target is destroyed on the way. The name is copied for the messages
    // that may follow then.
    const Ref<Component> target = component;
    const std::string name = component.Name();
    const std::string failure = fmt::format("the cross-hair does not get {}", name);
    Vantage vantage = Vantage::ToReach(component);
    std::string cause = "it slips away from every place that he tries";
    for (int tries = 0; tries < MAX_TRIES; ++tries) {
        if (!session.WaitUntil([&] { return target && IsReady(*target); }, patience)) {
            throw StepFailure("{} does not become ready for him", name);
        }
        const Vec3 before = target->GetTransform().Position();
        // Tells a bad place from a target that has moved on: more than 0.1 m, no longer ready, or
        // gone.
        const auto hasChanged = [&] {
            return !target || !IsReady(*target) || glm::distance(before, target->GetTransform().Position()) > 0.1f;
        };
        try {
            const std::optional<Vec3> point = TakeUp(vantage);
            // Walking and turning take time, so readiness and control are asked again after them.
            if (point && body.LookAt(*point) && Body::HasControl() && target && IsReady(*target) &&
                IsUnderCrossHair(*target))
                return;
            if (point && Body::HasControl()) cause = vantage.Judge(EyePosition(), *point);
        } catch (const StepFailure& refusal) {
            // A dialog that begins on the way takes points of interest out of sight.
            if (!hasChanged()) Explain(vantage, failure, refusal.what());
        }
        // The place is to blame only if the target kept still and he kept control. Ruling it out
        // in other cases would use up good places.
        if (!hasChanged() && Body::HasControl()) vantage.RuleOut(ThePlayer().Position());
    }
    Explain(vantage, failure, cause);
}

// Always ends in a StepFailure, and its callers count on that. Before it throws, he goes in front
// of the target and looks at its middle, to add what stands between them to the message.
void Firefighter::Explain(const Vantage& vantage, std::string_view failure, std::string_view cause) {
    if (!Body::HasControl()) throw StepFailure("{}: {}", failure, cause);
    std::string seen = "nothing of it shows from in front of it";
    try {
        Walk(vantage.GetApproach());
        if (const std::optional<Vec3> point = vantage.MiddleSeenFrom(EyePosition()); point && body.LookAt(*point)) {
            seen = vantage.Judge(EyePosition(), *point);
            // An empty judgement means that nothing is in the way from here.
            if (seen.empty()) seen = "only here does it work, and a step aside loses it";
        }
    } catch (const StepFailure&) {
        // He can't even get in front of it, so the first cause is all there is to tell.
        throw StepFailure("{}: {}", failure, cause);
    }
    throw StepFailure("{}. Looking at the middle of it from in front, {}. Before that: {}", failure, seen, cause);
}

// Interactions are worked on until they are done; an item is used by combining it with the part in
// his hands.
void Firefighter::Use(Component& target) {
    KeepingStance(body, [&] {
        if (const Ref<Interaction> interaction = Ref(target).As<Interaction>()) return Work(*interaction);

        const Ref<Item> item = Ref(target).As<Item>();
        const Ref<CombineItem> part = ThePlayer().ActiveItem().As<CombineItem>();
        if (item && !(part && part->CanCombine(*item)))
            throw StepFailure("he holds nothing that combines with {}", target);
        Aim(target);
        body.Tap(Action::Interact);
        // The hands become busy only after the tap. Asked at once, they would still seem free and
        // the wait would end too early.
        session.Wait(MOMENT);
        const auto areHandsFree = [] { return !Player::Instance() || !ThePlayer().GetInventory().IsBusy(); };
        session.WaitUntil(areHandsFree, HANDS_PATIENCE);
        session.Wait(MOMENT);
    });
}

// Holds the button until the interaction completes, and starts again from aiming if something
// interrupts him. A refusal by the game is final and is not tried again.
void Firefighter::Work(Interaction& interaction) {
    const Ref<Item> held = ThePlayer().ActiveItem();
    // True if he holds something light that the interaction has no use for, while empty hands
    // would do. A heavy item stays in his arms.
    const bool needsHands = held && !held->IsHeavy() && !Takes(interaction, held) && Takes(interaction, nullptr);
    if (needsHands) body.Hold(nullptr);

    for (int tries = 0;; ++tries) {
        if (tries == MAX_TRIES) throw StepFailure("his work on {} is interrupted again and again", interaction);
        if (!ThePlayer().HasStamina()) session.WaitUntil([] { return ThePlayer().Stamina() >= RESTED; }, patience);
        Aim(interaction);
        const InteractionHandler& handler = ThePlayer().GetInteractionHandler();
        session.WaitUntil([&] { return handler.LastInteractionResult() != InteractionQueryResult::Busy; }, patience);
        if (const InteractionQueryResult result = handler.LastInteractionResult();
            result != InteractionQueryResult::Ok) {
            throw StepFailure("{} refuses him: {}", interaction, EnumName(result));
        }
        if (HoldInteract(interaction, LONGEST_WORK)) break;
    }
    // The work is over when the door begins to swing, but the next step may want to go through it.
    if (const Ref<Door> door = Ref(interaction).As<Door>())
        session.WaitUntil([&] { return !door->IsMoving(); }, patience);
    if (needsHands && Body::HasControl()) body.Hold(held);
}

// Returns whether the interaction completed, and not merely whether the button was held. It lets
// go at the deadline, at game over, or when the handler has no current interaction.
bool Firefighter::HoldInteract(Interaction& interaction, float seconds) {
    const InteractionHandler& handler = ThePlayer().GetInteractionHandler();
    const auto setups = FieldValues<InteractionSetup>(interaction, "interactionSetup");
    bool isFinished = false;
    body.Press(Action::Interact);
    for (const Deadline deadline(session, seconds); handler.CurrentInteraction() && !deadline.HasPassed();) {
        // Most interactions forget their progress in the frame in which they complete.
        const float workLeft = (1 - interaction.Progress()) * setups.at(interaction.CurrSetup()).duration;
        // Noted before the step and then kept, since the progress may be back at 0 afterwards. The
        // extra hundredth absorbs rounding.
        isFinished = isFinished || workLeft <= session.FrameTime() * 1.01f;
        session.Step();
        if (ThePlayer().IsGameOver()) break;
    }
    body.Release(Action::Interact);
    // Progress left between 0 and 1 means that he was interrupted in the very last frame, after
    // all.
    return isFinished && (interaction.Progress() == 0 || interaction.Progress() >= 1);
}

// Unlike Use, it doesn't care about the outcome: the result of holding is dropped, and only a
// failure to aim fails the step. The seconds matter for interactions alone.
void Firefighter::Try(Component& target, float seconds) {
    Aim(target);
    if (const Ref<Interaction> interaction = Ref(target).As<Interaction>()) {
        HoldInteract(*interaction, seconds);
    } else {
        body.Tap(Action::Interact);
    }
}

void Firefighter::Take(Item& item) {
    // Held against an item, a part offers to combine and not to pick up.
    if (ThePlayer().ActiveItem().As<CombineItem>()) body.Hold(nullptr);
    KeepingStance(body, [&] {
        const Inventory& inventory = ThePlayer().GetInventory();
        // Goes round again if the item stopped being available while he aimed, or if the tap had
        // no effect.
        for (const Deadline deadline(session, patience); !item.IsPickedUp();) {
            if (deadline.HasPassed()) throw StepFailure("{} does not let itself be picked up", item);
            session.WaitUntil([&] { return item.CanPickup() || deadline.HasPassed(); }, patience);
            Aim(item);
            if (!item.CanPickup()) continue;
            // The item is willing but the inventory is not, which waiting won't change, so this
            // fails at once.
            if (const InteractionQueryResult result = inventory.CanPickup(item); result != InteractionQueryResult::Ok) {
                throw StepFailure("he can't pick up {}: {}", item, EnumName(result));
            }
            body.Tap(Action::Pickup);
            // A mission may take it off him again at once.
            if (inventory.IsBusy() || item.IsPickedUp()) break;
        }
        // The next step may use the hands or the inventory, so both have to settle first.
        session.WaitUntil([&] { return !inventory.IsBusy(); }, HANDS_PATIENCE);
        session.WaitUntil([&] { return inventory.CanOpen() || Inventory::Disabled(); }, HANDS_PATIENCE);
    });
}

// With seconds given, it sprays for that long and may leave the fire burning; without them, the
// fire has to go out.
void Firefighter::Spray(FlammableObject& fire, std::optional<float> seconds) {
    const Ref<Extinguisher> extinguisher = HeldItem().GetComponent<Extinguisher>();
    if (!extinguisher) throw StepFailure("{} puts out no fires", HeldItem());
    KeepingStance(body, [&] {
        Vantage vantage = Vantage::ToSpray(fire, *extinguisher);
        const std::string failure = fmt::format("the jet does not get to {}", fire);
        // Only time in which the jet hits is taken from this, and it carries over from place to
        // place. Of 5 s with 3 s of hits at the first place, 2 s are left for the next.
        float secondsLeft = seconds.value_or(LONGEST_WORK);
        for (int tries = 0; fire.IsBurning() && secondsLeft > 0 && !ThePlayer().IsGameOver(); ++tries) {
            if (tries == MAX_TRIES) Explain(vantage, failure, "it misses from every place that he tries");
            std::optional<Vec3> point;
            try {
                point = TakeUp(vantage);
            } catch (const StepFailure& refusal) {
                Explain(vantage, failure, refusal.what());
            }
            if (!point || !HoldJetOn(fire, *extinguisher, *point, secondsLeft)) vantage.RuleOut(ThePlayer().Position());
        }
        if (!seconds && fire.IsBurning()) throw StepFailure("{} does not go out", fire);
    });
}

// Returns false only if the jet missed for too long while he had control, which tells Spray to
// rule the place out.
bool Firefighter::HoldJetOn(FlammableObject& fire, Extinguisher& extinguisher, Vec3 point, float& secondsLeft) {
    const Transform& nozzle = *FieldValue<Ref<Transform>>(extinguisher, "referenceTransform");
    const Item& item = HeldItem();
    // Being unable to look there is not held against the place, though it costs Spray a try.
    if (!body.LookAt(point)) return true;
    body.Press(Action::UseItem);
    float missed = 0;
    float heat = fire.Heat();
    for (; fire.IsBurning() && secondsLeft > 0 && missed < LONGEST_MISS && !ThePlayer().IsGameOver(); session.Step()) {
        // Only once the hands are up does the nozzle point where it is going to.
        if (const auto direction = JetDirection(extinguisher, nozzle.Position(), point);
            direction && item.InUse() && !ThePlayer().GetInventory().IsBusy()) {
            // Steers by the nozzle and not by his eyes, since the jet leaves from beside them and
            // has its own direction.
            body.TurnTowards(nozzle.Forward(), *direction);
        }
        // Falling heat counts as a hit too, even in a frame in which the extinguisher reports
        // none.
        const bool isHitting = extinguisher.IsHittingFire() || fire.Heat() < heat;
        heat = fire.Heat();
        // One hit sets it back to zero, so short gaps while the jet settles don't add up.
        missed = isHitting ? 0 : missed + session.FrameTime();
        if (isHitting) secondsLeft -= session.FrameTime();
    }
    // The turning goes on until it is stopped, and would pull his view away from the next step.
    session.Fingers().StopTurning();
    body.Release(Action::UseItem);
    session.WaitUntil([] { return ThePlayer().GetInventory().CanOpen(); }, HANDS_PATIENCE);
    return missed < LONGEST_MISS || !Body::HasControl();
}

// Finds a view of the object, then holds the item in use for the given time.
void Firefighter::Scan(SceneObject& object, float seconds) {
    Item& item = HeldItem();
    KeepingStance(body, [&] {
        Vantage vantage = Vantage::ToScan(object, item);
        const std::string failure = fmt::format("{} does not get {} into view", item, object);
        for (int tries = 0;; ++tries) {
            if (tries == MAX_TRIES) Explain(vantage, failure, "it slips away from every place that he tries");
            std::optional<Vec3> point;
            try {
                point = TakeUp(vantage);
            } catch (const StepFailure& refusal) {
                Explain(vantage, failure, refusal.what());
            }
            if (point && body.LookAt(*point) && Body::HasControl()) break;
        }
        body.Press(Action::UseItem);
        // The seconds count from here, once the item is really in use, so that raising it takes
        // nothing from them.
        if (!session.WaitUntil([&] { return item.InUse(); }, HANDS_PATIENCE))
            throw StepFailure("{} does not come into use", item);
        session.Wait(seconds);
        body.Release(Action::UseItem);
        session.WaitUntil([] { return ThePlayer().GetInventory().CanOpen(); }, HANDS_PATIENCE);
    });
}

void Firefighter::Cool(float seconds) {
    constexpr float STEEPLY_UP = -75;
    body.AwaitControl();
    // The heading is read once, before he turns, so he tips his head back without turning aside. A
    // negative pitch looks up.
    body.Face([heading = ThePlayer().Heading()] { return FromEuler({STEEPLY_UP, heading, 0}) * FORWARD; });
    body.Press(Action::UseItemAlt);
    session.Wait(seconds);
    body.Release(Action::UseItemAlt);
}

}  // namespace com::brantov::vorlune::playtest
