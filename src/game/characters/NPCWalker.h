#pragma once

#include <optional>

#include "game/Prelude.h"

namespace engine {
class NavMeshAgent;
}

namespace com::brantov::vorlune {

class Door;
class NPC;

/// A character's errands: it sends the agent off, sets its pace, opens the doors and notices the arrival.
class NPCWalker {
public:
    void Create(NavMeshAgent& agent);
    void Goto(SceneObject& newTarget, float stoppingDistance);
    void Follow(Ref<NPC> leader) { followTarget = leader; }
    /// Ends the errand, and returns its target.
    Ref<SceneObject> Stop();

    /// Once a frame. The feet stay still unless the body `canWalk`. True when the errand has just come to its end.
    bool Update(bool canWalk, bool isInIdleZone, float timeStep);
    void AllowAnotherPause() { idlePlayed = false; }

    NavMeshAgent& Agent() const { return *navigationAgent; }
    bool HasErrand() const { return static_cast<bool>(target); }
    bool IsFollowingPath() const;
    bool IsWalking() const;
    float Speed() const { return currSpeed; }
    /// Each fixed step: opens the door that it is about to walk into.
    void OpenDoorAhead() const;

private:
    friend class NPC;

    static constexpr float TARGET_THRESHOLD = 3;   // a leader this far from where the follower is heading is lost
    static constexpr float NEAR_THRESHOLD = 1.5f;  // and from here on the follower hurries
    static constexpr float DOOR_CAST_LENGTH = 2.5f;
    static constexpr float SQR_TARGET_THRESHOLD = TARGET_THRESHOLD * TARGET_THRESHOLD;
    static constexpr float SQR_NEAR_THRESHOLD = NEAR_THRESHOLD * NEAR_THRESHOLD;

    std::optional<float> ShouldDoorOpen(const Door& door, float distance) const;
    void KeepUpWith(const NPC& leader);
    void SetPace(bool isInIdleZone, float timeStep);

    float speedRun = 3.6f;
    float speedWalk = 1.8f;
    float speedChangeDuration = 0.3f;  // seconds for each m/s
    bool run = true;
    bool skipDoorClosing = false;

    Ref<NavMeshAgent> navigationAgent;
    LayerMask doorLayer;
    Ref<SceneObject> target;
    Ref<NPC> followTarget;
    float pathTimeout = 0;
    float currSpeed = 0;
    float idleTimeLeft = 0;
    bool idlePlayed = false;
};

}  // namespace com::brantov::vorlune
