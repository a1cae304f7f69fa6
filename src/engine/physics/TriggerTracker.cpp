/*
 * Keeps the pairs of trigger and visitor that overlap and tells the components of both when a pair
 * begins or ends. Retest queues colliders; Update then collects the pairs that no longer hold and
 * the new ones around each queued collider, and only afterwards calls out. Since callbacks may end
 * pairs or take colliders out of the world, each pair's state is checked again when its turn
 * comes.
 */
#include "engine/physics/TriggerTracker.h"

#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

bool SetsOffTriggers(const Collider& collider) {
    return !collider.IsTrigger() && !collider.Object().IsStatic();
}

void Tell(Ref<Collider> listener, Ref<Collider> other, void (Component::*callback)(Collider&)) {
    // By index, as a callback may add components.
    for (std::size_t i = 0; listener && other && i < listener->Object().Components().size(); ++i) {
        Guarded([&] { (*listener->Object().Components()[i].*callback)(*other); });
    }
}

}  // namespace

bool TriggerTracker::Stay::IsInWorld() const {
    return trigger && visitor && trigger->isInWorld && visitor->isInWorld;
}

// Both refs must be set. The bounds are compared first, as a cheap way to rule out the test of
// each piece against each.
bool TriggerTracker::Stay::Holds() const {
    const Probe near{visitor->placedBounds};
    bool overlaps = false;
    if (near.box.Intersects(trigger->placedBounds)) {
        ForEachPiece(*trigger, near, [&](const Convex& volume) {
            ForEachPiece(*visitor, near, [&](const Convex& body) { overlaps = overlaps || Overlap(volume, body); });
        });
    }
    return overlaps;
}

void TriggerTracker::Retest(Collider& collider) {
    if (!collider.IsTrigger() && !SetsOffTriggers(collider)) return;
    // The flag keeps a collider from being queued twice before Update clears it.
    if (!std::exchange(collider.awaitsTriggerTest, true)) moved.emplace_back(collider);
}

void TriggerTracker::Update(CollisionWorld& world) {
    world.Refresh();
    if (moved.empty()) return;

    departures.clear();
    for (const Stay& stay : stays) {
        // Must run before the loop below, which clears the flags that are read here.
        const bool hasMoved = stay.trigger->awaitsTriggerTest || stay.visitor->awaitsTriggerTest;
        if (hasMoved && !stay.Holds()) departures.push_back(stay);
    }
    arrivals.clear();
    for (const Ref<Collider>& collider : moved) {
        if (!collider) continue;
        collider->awaitsTriggerTest = false;
        if (collider->isInWorld) FindArrivals(world, *collider);
    }
    // Emptied before the reports, so that whatever callbacks queue waits for the next Update.
    moved.clear();

    // Each report may switch off those of the later ones.
    for (const Stay& stay : departures) End(stay);
    for (const Stay& stay : arrivals) {
        // If both colliders of a pair have moved, each finds the other and the pair is listed
        // twice. The second then turns up in `stays`.
        if (stay.IsInWorld() && std::ranges::find(stays, stay) == stays.end()) Begin(stay);
    }
}

void TriggerTracker::Leave(Collider& collider) {
    const auto involves = [&](const Stay& stay) {
        // A pair that is just being announced is passed over: Begin ends it once both sides have
        // had their OnTriggerEnter.
        return (stay.trigger == &collider || stay.visitor == &collider) && stay != beginning;
    };
    // Searched from the start each time, as the callbacks in End may change `stays` and invalidate
    // the iterator.
    for (auto stay = std::ranges::find_if(stays, involves); stay != stays.end();
         stay = std::ranges::find_if(stays, involves)) {
        End(*stay);
    }
}

void TriggerTracker::Forget(const Scene& scene) {
    std::erase_if(stays, [&](const Stay& stay) {
        return &stay.trigger->Object().GetScene() == &scene || &stay.visitor->Object().GetScene() == &scene;
    });
}

void TriggerTracker::FindArrivals(CollisionWorld& world, Collider& collider) {
    for (Collider* other : world.Find({collider.placedBounds}, collider.Object().GetLayer().CollidesWith())) {
        // The pair is always stored trigger first, so that it compares equal whichever side finds
        // it.
        const Stay stay = collider.IsTrigger() ? Stay{collider, other} : Stay{other, collider};
        if (!stay.trigger->IsTrigger() || !SetsOffTriggers(*stay.visitor)) continue;
        if (&other->Object() == &collider.Object() || std::ranges::find(stays, stay) != stays.end()) continue;
        if (stay.Holds()) arrivals.push_back(stay);
    }
}

void TriggerTracker::Begin(const Stay& stay) {
    stays.push_back(stay);
    beginning = stay;
    Tell(stay.trigger, stay.visitor, &Component::OnTriggerEnter);
    Tell(stay.visitor, stay.trigger, &Component::OnTriggerEnter);
    beginning = {};
    if (!stay.IsInWorld()) End(stay);
}

// Taken by value, as the argument may be an element of the list it is erased from. Erasing before
// the reports makes a nested End of the same pair return at once.
void TriggerTracker::End(Stay stay) {
    if (std::erase(stays, stay) == 0) return;
    Tell(stay.trigger, stay.visitor, &Component::OnTriggerExit);
    Tell(stay.visitor, stay.trigger, &Component::OnTriggerExit);
}

}  // namespace engine
