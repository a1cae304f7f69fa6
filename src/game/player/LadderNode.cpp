/*
 * Turns the physics callbacks of one ladder end into a single event for the player alone, and
 * switches the optional barrier there.
 */
#include "game/player/LadderNode.h"

#include "engine/physics/Collider.h"
#include "game/player/Player.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(LadderNode);

void LadderNode::Describe(Schema<LadderNode>& schema) {
    schema.Field("exit", &LadderNode::exit).Required();
    schema.Field("blocker", &LadderNode::blocker);
}

void LadderNode::SetBlocker(bool isBlocked) {
    // The blocker is not a required field; an end without one simply stays open.
    if (blocker) blocker->SetEnabled(isBlocked);
}

void LadderNode::OnTriggerEnter(Collider& other) {
    if (Player::IsPlayer(other)) OnTrigger.Raise(other, true);
}

void LadderNode::OnTriggerExit(Collider& other) {
    if (Player::IsPlayer(other)) OnTrigger.Raise(other, false);
}

}  // namespace com::brantov::vorlune
