#pragma once

#include "engine/physics/RoundCollider.h"

namespace engine {

/// A capsule along its object's y axis.
class CapsuleCollider : public RoundCollider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value);

protected:
    Capsule Shape() const override;
    Capsule ShapeAlong(Vec3 axis) const;

private:
    float height = 2;
};

}  // namespace engine
