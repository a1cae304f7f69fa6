/*
 * Merges look requests from outside and from zones into a single target, and leaves the fading to
 * the weights of animatorLookControl. The target is kept while its weight falls, so the look has a
 * point to fade from.
 */
#include "game/characters/NPCGaze.h"

#include "engine/animation/Animator.h"

namespace com::brantov::vorlune {

void NPCGaze::Create(Animator& animator, Ref<Transform> head) {
    animatorLookControl = {animator.GetTransform(), head, headLookSpeed, headLookLimit};
}

void NPCGaze::Apply(Animator& animator) {
    if (!IsLooking()) {
        animatorLookControl.LookAlong(animator, Vec3(0), 0);
    } else {
        animatorLookControl.LookAt(animator, lookAtTarget ? lookAtTarget->TransformPoint(lookAtOffset) : lookAtOffset,
                                   0);
    }
}

void NPCGaze::SetTarget(Ref<Transform> target, Vec3 offset) {
    targetSetExternal = true;
    lookAtTarget = target;
    lookAtOffset = offset;
    animatorLookControl.Set(1, 0);
}

void NPCGaze::ClearTarget() {
    if (targetSetExternal) animatorLookControl.Set(0, 0);
}

void NPCGaze::FollowZone(Ref<Transform> zone) {
    // Past this check exactly one of zone and lookAtTarget is set, so the dereference below is
    // valid when zone is empty.
    if (targetSetExternal || static_cast<bool>(zone) == static_cast<bool>(lookAtTarget)) return;
    // The look fades out where it was, and does not swing to the world's origin meanwhile.
    lookAtOffset = zone ? Vec3(0) : lookAtTarget->Position();
    lookAtTarget = zone;
    animatorLookControl.Set(zone ? 1 : 0, 0);
}

}  // namespace com::brantov::vorlune
