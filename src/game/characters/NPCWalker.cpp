/*
 * Steers a navigation agent along an errand or after a leader, and sets its speed every frame.
 * Goto starts an errand, Update paces it and reports its end, and Stop clears it. The current
 * speed also decides how early a door is opened and how long it stays open.
 */
#include "game/characters/NPCWalker.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/characters/NPC.h"
#include "game/world/interaction/Door.h"

namespace com::brantov::vorlune {

void NPCWalker::Create(NavMeshAgent& agent) {
    navigationAgent = agent;
    doorLayer = LayerMask::Of({"Interactive"});
}

void NPCWalker::Goto(SceneObject& newTarget, float stoppingDistance) {
    NavMeshAgent& agent = Agent();
    if (!agent.Enabled()) {
        agent.SetEnabled(true);
        agent.Warp(agent.GetTransform().Position());
    }
    agent.SetStoppingDistance(stoppingDistance);
    agent.SetDestination(newTarget.GetTransform().Position());
    agent.SetIsStopped(false);
    agent.SetSpeed(0);
    currSpeed = 0;
    // For up to a second the errand counts as following a path even if the agent has none yet.
    // Update clears this once the agent walks.
    pathTimeout = 1;
    target = newTarget;
}

Ref<SceneObject> NPCWalker::Stop() {
    Agent().SetIsStopped(true);
    Agent().ResetPath();
    currSpeed = 0;
    pathTimeout = 0;
    // Until target is cleared, HasErrand holds and Update can go on reporting the end.
    return std::exchange(target, nullptr);
}

bool NPCWalker::Update(bool canWalk, bool isInIdleZone, float timeStep) {
    if (pathTimeout > 0) pathTimeout -= timeStep;
    // The order sets the precedence: a body that can't walk stands still, and following a leader
    // comes before an errand and reports no arrival.
    if (!canWalk) {
        currSpeed = 0;
        Agent().SetSpeed(0);
    } else if (followTarget) {
        KeepUpWith(*followTarget);
    } else if (IsWalking()) {
        pathTimeout = 0;
        SetPace(isInIdleZone, timeStep);
    } else {
        return HasErrand();
    }
    return false;
}

bool NPCWalker::IsFollowingPath() const {
    return pathTimeout > 0 || IsWalking();
}

bool NPCWalker::IsWalking() const {
    return Agent().HasPath() && !Agent().IsStopped();
}

void NPCWalker::OpenDoorAhead() const {
    if (!IsWalking()) return;
    const Transform& body = Agent().GetTransform();
    const std::optional<RaycastHit> hit =
        Physics::Raycast({body.Position() + body.Up(), body.Forward()}, DOOR_CAST_LENGTH, doorLayer);
    const Ref<Door> door = hit ? hit->collider->GetComponent<Door>() : Ref<Door>();
    if (!door) return;

    if (const std::optional<float> closeTime = ShouldDoorOpen(*door, hit->distance)) {
        door->Trigger();
        if (door && !skipDoorClosing) door->ChangeDoorDelayed(false, *closeTime);
    }
}

/// If so, the seconds after which it is to close again.
std::optional<float> NPCWalker::ShouldDoorOpen(const Door& door, float distance) const {
    if (door.IsOpen() || door.IsMoving()) return std::nullopt;
    const Transform& leaf = door.GetTransform();
    const bool facesAway = glm::dot(leaf.Position() - Agent().GetTransform().Position(), leaf.Forward()) > 0;
    const float lead = facesAway ? 0.5f : -0.4f;  // metres added to one second's way
    // At 1.8 m/s a door that faces away is opened from 2.3 m, and one that faces the walker from
    // 1.4 m.
    if (distance > currSpeed + lead) return std::nullopt;

    // Walking speed stands in at a standstill, which avoids a division by zero. At 1.8 m/s the
    // door closes after about 1.9 s if it faces away, otherwise after about 1.2 s.
    const float speed = currSpeed > 0 ? currSpeed : speedWalk;
    return 1.5f * (speed + lead) / speed;
}

void NPCWalker::KeepUpWith(const NPC& leader) {
    constexpr float HURRY = 1.2f;
    NavMeshAgent& agent = Agent();
    const Vec3 leaderPosition = leader.GetTransform().Position();
    // Measured from the agent's destination, not from its body, so a new path is requested only
    // once the leader has strayed over 3 m from it.
    const float sqrDistance = SqrLength(leaderPosition - agent.Destination());
    if (sqrDistance > SQR_TARGET_THRESHOLD) {
        agent.SetDestination(leaderPosition);
        agent.SetIsStopped(false);
    } else {
        currSpeed = leader.CurrSpeed() * (sqrDistance > SQR_NEAR_THRESHOLD ? HURRY : 1);
        agent.SetSpeed(currSpeed);
    }
}

void NPCWalker::SetPace(bool isInIdleZone, float timeStep) {
    // The exchange runs only inside a zone, and marks the pause as used until AllowAnotherPause
    // resets it.
    if (isInIdleZone && !std::exchange(idlePlayed, true)) idleTimeLeft = GameRandom().Range(2.0f, 5.0f);

    float wanted = run ? speedRun : speedWalk;
    if (idleTimeLeft > 0) {
        idleTimeLeft -= timeStep;
        wanted = 0;
    }
    // At 0.3 s for each m/s, reaching 3.6 m/s from rest takes about 1.1 s. A duration of 0 changes
    // the speed at once and avoids the division.
    currSpeed = speedChangeDuration > 0 ? MoveTowards(currSpeed, wanted, timeStep / speedChangeDuration) : wanted;
    Agent().SetSpeed(currSpeed);
}

}  // namespace com::brantov::vorlune
