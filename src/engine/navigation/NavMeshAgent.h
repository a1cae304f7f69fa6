#pragma once

#include <optional>

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace engine {

/// Walks its object along the navigation mesh, facing the way it goes. It touches the transform only while it walks,
/// so a standing agent may be placed, parented and carried freely. Agents do not avoid each other.
class NavMeshAgent final : public Component {
public:
    static void Describe(Schema<NavMeshAgent>& schema);

    /// Finds the path at once. The way to a place that can't be reached ends as near as it can, with a warning.
    void SetDestination(Vec3 point);
    /// Where it stands, until it has been given one.
    Vec3 Destination() const;
    /// False again on arrival, and once it has been switched off.
    bool HasPath() const { return nextCorner < path.corners.size(); }
    void ResetPath();
    /// The corner that it is heading for; where it stands when it has no path.
    Vec3 SteeringTarget() const;

    /// A stopped agent keeps its path.
    bool IsStopped() const { return isStopped; }
    void SetIsStopped(bool value) { isStopped = value; }
    /// Takes effect at once: easing is the caller's business.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// It has arrived when no more than this is left of the path.
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }

    /// It is switched on, and either walks or stands on walkable ground.
    bool IsOnNavMesh() const;
    /// Drops the path and puts it there, on the ground if that is close.
    void Warp(Vec3 position);

private:
    friend class NavAgents;

    void OnEnable() override;
    void OnDisable() override;

    void Plan();
    void Walk(float seconds);
    float RemainingDistance() const;

    float speed = 3.5f;
    float angularSpeed = 360;
    float stoppingDistance = 0;

    bool isStopped = false;
    std::optional<Vec3> destination;
    NavPath path;
    std::size_t nextCorner = 0;
    int meshVersion = 0;  // of the mesh on which the path was found
    Vec3 lastPosition{0};
    float groundHeight = 0;
};

}  // namespace engine
