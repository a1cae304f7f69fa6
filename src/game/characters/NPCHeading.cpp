/*
 * Turns a body step by step towards a yaw that is stored in its parent's space. A request only
 * sets the target and the remaining angle, and Update does the turning.
 */
#include "game/characters/NPCHeading.h"

#include "game/shell/Tools.h"

namespace com::brantov::vorlune {

void NPCHeading::TurnTo(const Transform& body, Vec3 position) {
    const Vec3 direction = Normalized(Flattened(position - body.Position()));
    if (direction == Vec3(0)) {
        Stop(body);
    } else {
        TurnToYaw(body, Tools::CalculateSteeringAngle(FORWARD, direction));
    }
}

void NPCHeading::TurnToYaw(const Transform& body, float worldYaw) {
    const float turn = DeltaAngle(body.Euler().y, worldYaw);
    parent = body.Parent();
    // Adding the world difference to the local yaw converts the target: with local yaw 10, world
    // yaw 100 and a wanted 130, the turn is 30 and the target 40.
    targetHeading = body.LocalEuler().y + turn;
    deltaHeading = std::abs(turn);
}

void NPCHeading::Stop(const Transform& body) {
    TurnToYaw(body, body.Euler().y);
}

void NPCHeading::Update(Transform& body, float timeStep) {
    constexpr float ROUNDING = 1e-3f;
    if (body.Parent() != parent) Stop(body);

    Vec3 angles = body.LocalEuler();
    const float turn = DeltaAngle(angles.y, targetHeading);
    deltaHeading = std::abs(turn) > ROUNDING ? std::abs(turn) : 0;
    if (deltaHeading == 0) return;
    angles.y += MoveTowards(0, turn, turnSpeed * timeStep);
    body.SetLocalEuler(angles);
}

}  // namespace com::brantov::vorlune
