#pragma once

#include "game/characters/AnimatorLookControl.h"

namespace com::brantov::vorlune {

/// What a character looks at. Once it has been given a target from outside, zones draw its eyes no more.
class NPCGaze {
public:
    void Create(Animator& animator, Ref<Transform> head);
    void UpdateWeights(float timeStep) { animatorLookControl.UpdateWeights(timeStep); }
    /// For the animator's IK pass.
    void Apply(Animator& animator);

    void SetTarget(Ref<Transform> target, Vec3 offset);
    /// Lets a target from outside fade out.
    void ClearTarget();
    /// `zone` is what draws the eyes just now, if anything does.
    void FollowZone(Ref<Transform> zone);
    bool IsLooking() const { return animatorLookControl.HasTarget(); }

private:
    friend class NPC;

    float headLookSpeed = 3;
    float headLookLimit = 60;

    AnimatorLookControl animatorLookControl;
    Ref<Transform> lookAtTarget;
    Vec3 lookAtOffset{0};  // in the target's space, or the world's without one
    bool targetSetExternal = false;
};

}  // namespace com::brantov::vorlune
