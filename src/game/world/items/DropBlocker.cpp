/*
 * Gives the player the key of a reason on entering the volume and an empty key on leaving it;
 * colliders that are not the player's change nothing.
 */
#include "game/world/items/DropBlocker.h"

#include "game/player/Player.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(DropBlocker);

void DropBlocker::Describe(Schema<DropBlocker>& schema) {
    schema.Field("reasonLocaId", &DropBlocker::reasonLocaId);
}

void DropBlocker::OnTriggerEnter(Collider& other) {
    if (const Ref<Player> player = Player::IsPlayer(other)) player->SetNoDropZone(reasonLocaId);
}

void DropBlocker::OnTriggerExit(Collider& other) {
    if (const Ref<Player> player = Player::IsPlayer(other)) player->SetNoDropZone({});
}

}  // namespace com::brantov::vorlune
