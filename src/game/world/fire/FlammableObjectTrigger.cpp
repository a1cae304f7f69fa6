/*
 * Passes a player's entry into the trigger volume, and his exit, to that player together with the
 * fire concerned; other colliders are ignored. The fire is a required field, so both handlers
 * dereference it without a test.
 */
#include "game/world/fire/FlammableObjectTrigger.h"

#include "game/player/Player.h"
#include "game/world/fire/FlammableObject.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(FlammableObjectTrigger);

void FlammableObjectTrigger::Describe(Schema<FlammableObjectTrigger>& schema) {
    schema.Field("flammableObject", &FlammableObjectTrigger::flammableObject).Required();
}

void FlammableObjectTrigger::OnTriggerEnter(Collider& other) {
    if (const Ref<Player> player = Player::IsPlayer(other)) player->OnEnterFireArea(*flammableObject);
}

void FlammableObjectTrigger::OnTriggerExit(Collider& other) {
    if (const Ref<Player> player = Player::IsPlayer(other)) player->OnLeaveFireArea(*flammableObject);
}

}  // namespace com::brantov::vorlune
