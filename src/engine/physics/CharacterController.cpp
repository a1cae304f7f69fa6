/*
 * Walks a capsule through the world with the shared Mover and lets it ride on ground that moves.
 * Move() notes the ground it ends on and its place in that ground's space; RideGround() later
 * compares versions and positions to decide whether to follow. It runs before each move and again
 * in the late update.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Global.h"
#include "engine/physics/Mover.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(CharacterController);

void CharacterController::Describe(Schema<CharacterController>& schema) {
    schema.Extends<CapsuleCollider>();
    schema.Field("stepOffset", &CharacterController::stepOffset);
    schema.Field("slopeLimit", &CharacterController::slopeLimit);
}

CharacterController::CharacterController() {
    SetRadius(0.3f);
    SetHeight(1.8f);
    SetCenter({0, 0.9f, 0});
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return {};
    RideGround();

    Transform& transform = GetTransform();
    const Mover::Result result = Global<Mover>().Move(*this, Shape(), motion);
    if (result.offset != Vec3(0)) transform.SetPosition(transform.Position() + result.offset);

    ground = {};
    if (result.flags.below) {
        // Relies on the ground being the last hit, and on there being a hit whenever `below` is
        // set.
        const SceneObject& floor = result.hits[result.hitCount - 1].collider->Object();
        if (!floor.IsStatic()) {
            ground = floor.GetTransform();
            lastPosition = transform.Position();
            placeOnGround = ground->InverseTransformPoint(lastPosition);
            groundVersion = ground->Version();
        }
    }

    // Raised last, so that handlers see the final position and ground.
    for (std::size_t i = 0; i < result.hitCount; ++i) onHit.Raise(result.hits[i]);
    return result.flags;
}

void CharacterController::OnLateUpdate() {
    RideGround();
}

Capsule CharacterController::Shape() const {
    return ShapeAlong(UP);
}

void CharacterController::RideGround() {
    if (!ground) return;
    Transform& transform = GetTransform();
    if (transform.Position() != lastPosition) {
        ground = {};  // somebody has put it elsewhere, or its parent carries it already
    } else if (ground->Version() != groundVersion) {
        transform.SetPosition(ground->TransformPoint(placeOnGround));
        // Read back from the transform, because the comparison above is exact.
        lastPosition = transform.Position();
        groundVersion = ground->Version();
    }
}

}  // namespace engine
