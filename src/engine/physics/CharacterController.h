#pragma once

#include "engine/core/Event.h"
#include "engine/physics/CapsuleCollider.h"

namespace engine {

/// Where a move met something.
struct CollisionFlags {
    bool sides = false;  ///< a wall or too steep a slope; a step that was climbed does not count
    bool above = false;
    bool below = false;  ///< it ends the move standing on something

    bool operator==(const CollisionFlags&) const = default;
};

struct ControllerHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
};

/// An upright capsule that walks: it slides along walls, climbs steps and slopes, and keeps to the ground on the way
/// down them. It has no gravity of its own, and passes through the colliders on and below its own object.
///
/// Setting its transform or parent places it without any test. Ground that moves under it takes it along.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(Schema<CharacterController>& schema);

    /// A person of 1.8 m with the feet at the origin.
    CharacterController();

    /// The highest step that it climbs.
    float StepOffset() const { return stepOffset; }
    /// The steepest slope that it climbs, in degrees.
    float SlopeLimit() const { return slopeLimit; }

    /// Moves as far as it can, after getting out of whatever it overlaps. Does nothing while switched off.
    CollisionFlags Move(Vec3 motion);

    /// At the end of a move, for each collider that it touched. The ground comes last.
    Event<const ControllerHit&> onHit;

private:
    void OnLateUpdate() override;
    Capsule Shape() const override;
    void RideGround();

    float stepOffset = 0.3f;
    float slopeLimit = 45;

    Ref<Transform> ground;  // unless it is static
    Vec3 placeOnGround{0};
    Vec3 lastPosition{0};
    std::uint32_t groundVersion = 0;
};

}  // namespace engine
