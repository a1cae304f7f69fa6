#pragma once

#include "game/Prelude.h"

namespace engine {
class NavMeshAgent;
}

namespace com::brantov::vorlune {

class NPC;

/// A character's errands: it sends the agent off, sets its pace, and notices when it has arrived.
class NPCWalker {
public:
    void Create(NavMeshAgent& agent);
    void Goto(SceneObject& newTarget, float stoppingDistance);
    void Follow(Ref<NPC> leader) { followTarget = leader; }
    /// Ends the errand, and returns its target.
    Ref<SceneObject> Stop();
    void Teleport(Vec3 position);

    /// Once a frame. The feet stay still unless the body `canWalk`. True when the errand has just come to its end.
    bool Update(bool canWalk, bool isInIdleZone, float timeStep);
    void AllowAnotherPause() { idlePlayed = false; }

    NavMeshAgent& Agent() const;
    bool HasErrand() const { return static_cast<bool>(target); }
    bool IsFollowingPath() const;
    bool IsWalking() const;
    bool HasLeader() const { return static_cast<bool>(followTarget); }
    float Speed() const { return currSpeed; }
    /// Seconds that a door it has opened stays open, if one so far ahead is due to be opened now.
    std::optional<float> ShouldDoorOpen(bool facesAway, float distance) const;

private:
    friend class NPC;

    static constexpr float TARGET_THRESHOLD = 3;   // a leader this far from where the follower is heading is lost
    static constexpr float NEAR_THRESHOLD = 1.5f;  // and from here on the follower hurries
    static constexpr float SQR_TARGET_THRESHOLD = TARGET_THRESHOLD * TARGET_THRESHOLD;
    static constexpr float SQR_NEAR_THRESHOLD = NEAR_THRESHOLD * NEAR_THRESHOLD;

    void KeepUpWith(const NPC& leader);
    void SetPace(bool isInIdleZone, float timeStep);

    float speedRun = 3.6f;
    float speedWalk = 1.8f;
    float speedChangeDuration = 0.3f;  // seconds for each m/s
    bool run = true;

    Ref<NavMeshAgent> navigationAgent;
    Ref<SceneObject> target;
    Ref<NPC> followTarget;
    float pathTimeout = 0;
    float currSpeed = 0;
    float idleTimeLeft = 0;
    bool idlePlayed = false;
};

}  // namespace com::brantov::vorlune
