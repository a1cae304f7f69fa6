/*
 * Keeps the box tree in step with the colliders and answers which of them a probe may touch.
 * Changes only queue a collider as stale; Refresh() places the queued ones in one go, and Find()
 * starts with it, so queries see current bounds. Placing also asks for trigger tests and announces
 * static, solid colliders.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace engine {

CollisionWorld::CollisionWorld() {
    Global<FrameLoop>().On(Phase::Physics).Subscribe(this, [this] { triggers.Update(*this); });
    Global<Scenes>().onUnloading.Subscribe(this, [this](Scene& scene) { triggers.Forget(scene); });
}

void CollisionWorld::Add(Collider& collider) {
    // A collider keeps its serial when it is added again, and with it its rank in query results.
    if (collider.serial == 0) collider.serial = ++lastSerial;
    collider.isInWorld = true;
    MarkStale(collider);
}

void CollisionWorld::Remove(Collider& collider) {
    collider.isInWorld = false;
    // There is no leaf yet if no refresh came between adding and removing.
    if (collider.leaf) {
        tree.Remove(std::exchange(collider.leaf, nullptr));
        ReportIfStatic(collider);
    }
    triggers.Leave(collider);
}

void CollisionWorld::MarkStale(Collider& collider) {
    if (!std::exchange(collider.isStale, true)) stale.emplace_back(collider);
}

void CollisionWorld::Refresh() {
    if (stale.empty()) return;
    for (const Ref<Collider>& collider : stale) {
        if (!collider) continue;
        collider->isStale = false;
        // Removal leaves the entry in the queue, so a removed collider has to be skipped here.
        if (collider->isInWorld) Place(*collider);
    }
    stale.clear();
    tree.Balance();
}

std::span<Collider* const> CollisionWorld::Find(const Probe& probe, LayerMask mask) {
    Refresh();
    candidates.clear();
    tree.Find(probe, candidates);

    found.clear();
    for (void* candidate : candidates) {
        auto* collider = static_cast<Collider*>(candidate);
        if (mask.Contains(collider->Object().GetLayer())) found.push_back(collider);
    }
    std::ranges::sort(found, {}, &Collider::serial);
    return found;
}

void CollisionWorld::Place(Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    // Comes before the early return: a shape can turn or change within the same bounds.
    triggers.Retest(collider);
    if (collider.leaf) {
        if (bounds.center == collider.placedBounds.center && bounds.extents == collider.placedBounds.extents) return;
        // Announces the old space while placedBounds still holds it; the new one follows below.
        ReportIfStatic(collider);
        tree.Move(collider.leaf, bounds);
    } else {
        collider.leaf = tree.Add(&collider, bounds);
    }
    collider.placedBounds = bounds;
    ReportIfStatic(collider);
}

void CollisionWorld::ReportIfStatic(const Collider& collider) {
    if (collider.Object().IsStatic() && !collider.IsTrigger()) {
        onStaticChanged.Raise(collider.Object().GetLayer(), collider.placedBounds);
    }
}

}  // namespace engine
