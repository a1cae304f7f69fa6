#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct Capsule;

/// What spheres and capsules share. They stay round under an uneven scale.
class RoundCollider : public Collider {
public:
    static void Describe(Schema<RoundCollider>& schema);

    Vec3 Center() const override { return center; }
    void SetCenter(Vec3 value);
    float Radius() const { return radius; }
    void SetRadius(float value);

    Bounds WorldBounds() const override;
    void VisitPieces(const Probe& probe, ConvexVisitor& visitor) const override;

protected:
    void OnValidate() override;
    virtual Capsule Shape() const = 0;

private:
    Vec3 center{0};
    float radius = 0.5f;
};

}  // namespace engine
