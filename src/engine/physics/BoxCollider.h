/*
 * Declares a box collider that stores only a centre and a size in object space.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct OrientedBox;

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 Center() const override { return center; }
    void SetCenter(Vec3 value);
    /// In its object's space.
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

    Bounds WorldBounds() const override;
    void VisitPieces(const Probe& probe, ConvexVisitor& visitor) const override;

private:
    void OnValidate() override;
    // Worked out afresh on each call, so there is no world-space copy to update when the transform
    // moves.
    OrientedBox Shape() const;

    Vec3 center{0};
    Vec3 size{1};
};

}  // namespace engine
