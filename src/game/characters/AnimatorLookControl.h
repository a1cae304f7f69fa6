#pragma once

#include "game/Prelude.h"

namespace engine {
class Animator;
}

namespace com::brantov::vorlune {

/// Turns a wanted point into an animator's look-at: kept inside a cone ahead of the body, moved at a limited speed, and
/// faded in and out. The point that it hands on is always about a metre from the head.
class AnimatorLookControl {
public:
    AnimatorLookControl() = default;
    /// Without a head the root serves as one. `speed` is in metres a second, `limit` is the cone's half-angle.
    AnimatorLookControl(Transform& root, Ref<Transform> head, float speed, float limit);

    /// The weights to ease to: of the whole look, and the body's share of it. The head makes the rest.
    void Set(float weight, float body);
    void UpdateWeights(float timeStep);
    /// Straight ahead, without any weight.
    void Reset();

    /// These are for the animator's IK pass and tell whether the wanted point has moved. `speed` adds to the head's.
    bool LookAt(Animator& animator, Vec3 point, float speed);
    /// `rotation` is in degrees, relative to the root.
    bool LookAlong(Animator& animator, Vec3 rotation, float speed);
    bool UpdateLookAtTarget(Animator& animator, Vec3 point, float speed);

    bool HasTarget() const { return lookWeight > 0; }
    Vec3 Target() const { return target; }
    Vec3 LookDirectionWS() const { return lookDirectionWS; }

private:
    static constexpr float SPEED = 3;  // of the weights, a second

    Vec3 KeepInCone(Vec3 point) const;

    Ref<Transform> rootTransform;
    Ref<Transform> headTransform;
    float headSpeed = 0;
    float lookLimit = 0;

    float lookWeight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float lookTarget = 0;
    float bodyTarget = 0;
    float headTarget = 1;
    bool isLooking = false;
    Vec3 target{0};
    Vec3 lastTarget{0};
    Vec3 lookDirectionWS = FORWARD;
};

}  // namespace com::brantov::vorlune
