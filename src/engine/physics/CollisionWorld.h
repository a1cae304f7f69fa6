#pragma once

#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/BoundsTree.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

/// Knows where every collider is; reached as Global<CollisionWorld>(). It is for the engine: the game asks Physics.
class CollisionWorld final : public Tracked {
public:
    CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Its place is looked up again before the next query.
    void MarkStale(Collider& collider);
    /// Catches up with all that has moved.
    void Refresh();

    /// The colliders whose boxes the probe passes, oldest first. Valid until the next call.
    std::span<Collider* const> Find(const Probe& probe, LayerMask mask);

    /// A static, solid collider on that layer has appeared in or gone from that space.
    Event<Layer, const Bounds&> onStaticChanged;

private:
    void Place(Collider& collider);
    void ReportIfStatic(const Collider& collider);

    BoundsTree tree;
    TriggerTracker triggers;
    std::vector<Ref<Collider>> stale;
    std::vector<void*> candidates;
    std::vector<Collider*> found;
    std::uint32_t lastSerial = 0;
};

/// Calls `visit(const Convex&)` for each piece of the collider that the probe may touch.
template <class Callback>
void ForEachPiece(const Collider& collider, const Probe& probe, Callback visit) {
    struct Visitor final : ConvexVisitor {
        explicit Visitor(Callback& visit) : visit(visit) {}
        void Visit(const Convex& piece) override { visit(piece); }
        Callback& visit;
    };
    Visitor visitor(visit);
    collider.VisitPieces(probe, visitor);
}

}  // namespace engine
