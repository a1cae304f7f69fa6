#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class ConvexVisitor;
struct BoundsLeaf;
struct Probe;

/// A shape that casts hit and that characters can't walk through. It follows its transform, scale included, and takes
/// part in the world while it is active and enabled; bounds and closest points can be asked at any time.
///
/// A trigger stops nobody. It tells the components of both objects, in the next fixed step, when a solid collider that
/// is not static enters or leaves it, once for each pair of colliders. Switching either off is reported as leaving, at
/// once. A scene that is unloaded goes without a word.
class Collider : public Component, private TransformWatcher {
public:
    static void Describe(Schema<Collider>& schema);

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);

    /// The middle of the shape, in its object's space.
    virtual Vec3 Center() const = 0;
    virtual Bounds WorldBounds() const = 0;
    /// The nearest point of the shape, which is `point` itself when that lies inside.
    Vec3 ClosestPoint(Vec3 point) const;

    /// For the engine: shows the convex pieces of the shape that `probe` may touch, in world space.
    virtual void VisitPieces(const Probe& probe, ConvexVisitor& visitor) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// To be called whenever a field of the shape has changed.
    void Reshape() { OnTransformMoved(); }

private:
    friend class CollisionWorld;
    friend class TriggerTracker;

    void OnTransformMoved() override;

    bool isTrigger = false;

    // The collision world's notes.
    BoundsLeaf* leaf = nullptr;
    Bounds placedBounds;
    std::uint32_t serial = 0;  // settles ties, so that no result depends on the shape of the tree
    bool isInWorld = false;
    bool isStale = false;
    bool awaitsTriggerTest = false;
};

}  // namespace engine
