/*
 * Walks the enabled agents along their paths once a frame, in the navigation phase. An agent plans
 * again first if the mesh has changed or something else has moved it. Plan() and Walk() share two
 * heights: lastPosition holds what the transform was given, eased over stairs, while groundHeight
 * holds the true ground beneath.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

constexpr float ON_MESH_RANGE = 0.5f;
constexpr float MAX_STRIDE = 0.25f;  // between two looks at the ground, so that no stair is missed
constexpr float ARRIVED = 1e-3f;

float FlatDistance(Vec3 from, Vec3 to) {
    return glm::length(Flattened(to - from));
}

}  // namespace

class NavAgents final : public Tracked {
public:
    NavAgents() { Global<FrameLoop>().On(Phase::Navigation).Subscribe(this, &NavAgents::Walk); }

    Registry<NavMeshAgent> all;

private:
    void Walk() {
        if (all.Count() == 0) return;
        // Asking bakes the mesh, so that happens behind the loading screen and not at somebody's first step.
        const int version = Global<NavMesh>().Version();
        for (NavMeshAgent& agent : all) {
            if (!agent.HasPath() || agent.isStopped) continue;
            // The comparison can be exact because Walk() stores the position as the transform
            // returns it. Planning may leave no path, hence the second look at HasPath().
            if (agent.meshVersion != version || agent.GetTransform().Position() != agent.lastPosition) agent.Plan();
            if (agent.HasPath()) agent.Walk(Time::Delta());
        }
    }
};

REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::Describe(Schema<NavMeshAgent>& schema) {
    schema.Field("speed", &NavMeshAgent::speed);
    schema.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    schema.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
}

void NavMeshAgent::SetDestination(Vec3 point) {
    destination = point;
    Plan();
    if (path.corners.empty()) {
        Log::Warning("{} can't walk: it stands nowhere near the navigation mesh", *this);
    } else if (!path.reachesGoal && glm::distance(path.corners.back(), point) > stoppingDistance) {
        Log::Warning("{} can't reach ({:.1f}, {:.1f}, {:.1f}) and walks as near as it can", *this, point.x, point.y,
                     point.z);
    }
}

Vec3 NavMeshAgent::Destination() const {
    return destination.value_or(GetTransform().Position());
}

void NavMeshAgent::ResetPath() {
    path.corners.clear();
    nextCorner = 0;
}

Vec3 NavMeshAgent::SteeringTarget() const {
    return HasPath() ? path.corners[nextCorner] : GetTransform().Position();
}

bool NavMeshAgent::IsOnNavMesh() const {
    return IsActiveAndEnabled() && (HasPath() || Navigation::NearestPoint(GetTransform().Position(), ON_MESH_RANGE));
}

// The destination is forgotten too, so Destination() gives the new place. Without ground within
// reach of GroundHeight() the given height stays.
void NavMeshAgent::Warp(Vec3 position) {
    ResetPath();
    destination.reset();
    position.y = Global<NavMesh>().GroundHeight(position).value_or(position.y);
    GetTransform().SetPosition(position);
}

void NavMeshAgent::OnEnable() {
    Global<NavAgents>().all.Add(*this);
}

void NavMeshAgent::OnDisable() {
    Global<NavAgents>().all.Remove(*this);
    ResetPath();
}

// A path of one corner keeps that corner however close it is, since skipping it would leave
// HasPath() false. With three corners and the first 0.1 m away, the agent heads for the second.
void NavMeshAgent::Plan() {
    lastPosition = GetTransform().Position();
    groundHeight = lastPosition.y;
    Navigation::FindPath(lastPosition, Destination(), path);
    meshVersion = Global<NavMesh>().Version();
    // The first corner is where it steps onto the mesh, which is not worth a turn when it is that close.
    nextCorner = path.corners.size() > 1 && FlatDistance(lastPosition, path.corners[0]) < MAX_STRIDE ? 1 : 0;
}

void NavMeshAgent::Walk(float seconds) {
    const float toGo = RemainingDistance() - stoppingDistance;
    // At speed 3.5 a frame of 0.02 s allows 0.07 m; with 0.05 m to go it walks 0.05. A negative
    // speed counts as 0, because clamp needs its bounds in order.
    const float distance = std::clamp(toGo, 0.0f, std::max(speed * seconds, 0.0f));

    // Starts from the true ground: the eased height could lag so far behind on stairs that
    // GroundHeight() would miss the next one.
    Vec3 feet(lastPosition.x, groundHeight, lastPosition.z);
    for (float left = distance; left > 0 && HasPath();) {
        const Vec3 corner = path.corners[nextCorner];
        const float toCorner = FlatDistance(feet, corner);
        const float stride = std::min({left, toCorner, MAX_STRIDE});
        left -= stride;
        // A corner right underfoot gives a stride of 0 and goes to the other branch, which moves
        // on to the next corner and avoids dividing by 0.
        if (stride < toCorner) {
            feet += Flattened(corner - feet) * (stride / toCorner);
        } else {
            feet = corner;
            ++nextCorner;
        }
        feet.y = Global<NavMesh>().GroundHeight(feet).value_or(feet.y);
    }
    groundHeight = feet.y;

    Transform& transform = GetTransform();
    // Without a step on the flat there is no direction to face.
    if (distance > 0 && FlatDistance(lastPosition, feet) > 0) {
        const Vec3 way = feet - lastPosition;
        const Vec3 facing = transform.Forward();
        // Yaw 0 looks along +z and 90 along +x. At 360 degrees a second, a frame of 0.02 s turns
        // it by 7.2 at most.
        const float yaw = Atan2(facing.x, facing.z) * RAD_TO_DEG;
        const float turn = DeltaAngle(yaw, Atan2(way.x, way.z) * RAD_TO_DEG);
        transform.SetEuler({0, yaw + std::clamp(turn, -angularSpeed * seconds, angularSpeed * seconds), 0});
    }

    if (toGo - distance <= ARRIVED) {
        ResetPath();
    } else {
        // The height changes by no more than the distance walked. On a stair of 0.2 m, a step of
        // 0.07 m rises 0.07, and later frames catch up.
        feet.y = MoveTowards(lastPosition.y, groundHeight, distance);  // takes the edge off each stair
    }
    transform.SetPosition(feet);
    lastPosition = transform.Position();
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = lastPosition;
    for (std::size_t i = nextCorner; i < path.corners.size(); ++i) {
        // The exchange hands over the previous point and leaves this corner as the start of the
        // next stretch. Heights don't count.
        distance += FlatDistance(std::exchange(from, path.corners[i]), path.corners[i]);
    }
    return distance;
}

}  // namespace engine
