/*
 * Eases a look direction and its three weights, and passes them to the animator. LookAt and
 * LookAlong both reduce their input to a point one unit from the head and hand it to
 * UpdateLookAtTarget, which limits, moves and applies it. The weights advance separately, through
 * UpdateWeights, so both calls are needed for a look to fade in.
 */
#include "game/characters/AnimatorLookControl.h"

#include "engine/animation/Animator.h"

namespace com::brantov::vorlune {

AnimatorLookControl::AnimatorLookControl(Transform& root, Ref<Transform> head, float speed, float limit)
    : rootTransform(root), headTransform(head ? head : Ref(root)), headSpeed(speed), lookLimit(limit) {
    Reset();
}

void AnimatorLookControl::Set(float weight, float body) {
    lookTarget = Clamp01(weight);
    bodyTarget = Clamp01(body);
    headTarget = 1 - bodyTarget;
}

void AnimatorLookControl::UpdateWeights(float timeStep) {
    // At 3 a second, a weight needs a third of a second from 0 to 1.
    lookWeight = MoveTowards(lookWeight, lookTarget, SPEED * timeStep);
    bodyWeight = MoveTowards(bodyWeight, bodyTarget, SPEED * timeStep);
    headWeight = MoveTowards(headWeight, headTarget, SPEED * timeStep);
}

void AnimatorLookControl::Reset() {
    isLooking = false;
    // This sets only the goals; the lines below set the weights themselves, so nothing fades after
    // a reset.
    Set(0, 0);
    lookWeight = bodyWeight = 0;
    headWeight = 1;
    lookDirectionWS = rootTransform->Forward();
    target = lastTarget = headTransform->Position() + lookDirectionWS;
}

bool AnimatorLookControl::LookAt(Animator& animator, Vec3 point, float speed) {
    const Vec3 eyes = headTransform->Position();
    return UpdateLookAtTarget(animator, eyes + Normalized(point - eyes), speed);
}

bool AnimatorLookControl::LookAlong(Animator& animator, Vec3 rotation, float speed) {
    // Makes the update below jump to the direction instead of easing towards it.
    isLooking = false;
    const Vec3 direction = rootTransform->TransformDirection(FromEuler(rotation) * FORWARD);
    return UpdateLookAtTarget(animator, headTransform->Position() + direction, speed);
}

bool AnimatorLookControl::UpdateLookAtTarget(Animator& animator, Vec3 point, float speed) {
    if (!headTransform) return false;
    point = KeepInCone(point);
    // Compared after the cone is applied, so a wanted point that moves but is held at the same
    // edge does not count as moved.
    const bool hasMoved = std::exchange(lastTarget, point) != point;

    target = isLooking ? MoveTowards(target, point, (headSpeed + speed) * Time::Delta()) : point;
    isLooking = true;
    animator.SetLookAtPosition(target);
    animator.SetLookAtWeight(lookWeight, bodyWeight, headWeight);
    lookDirectionWS = Normalized(target - headTransform->Position());
    return hasMoved;
}

Vec3 AnimatorLookControl::KeepInCone(Vec3 point) const {
    const Vec3 eyes = headTransform->Position();
    const Vec3 direction = Normalized(rootTransform->InverseTransformDirection(point - eyes));
    if (AngleBetween(FORWARD, direction) <= lookLimit) return point;

    Vec3 axis = Normalized(glm::cross(FORWARD, direction));
    if (axis == Vec3(0)) axis = UP;  // straight behind: either shoulder will do
    // Turning about the axis square to both directions keeps the side: with a limit of 70 degrees,
    // a point 120 degrees to one side ends up at 70 on that side.
    return eyes + rootTransform->TransformDirection(AngleAxis(lookLimit, axis) * FORWARD);
}

}  // namespace com::brantov::vorlune
