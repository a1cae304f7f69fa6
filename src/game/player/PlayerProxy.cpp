/*
 * Passes item sound calls on to the player it refers to. Both methods are registered by name, and
 * both need that reference to be set.
 */
#include "game/player/PlayerProxy.h"

#include "game/player/Player.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(PlayerProxy);

void PlayerProxy::Describe(Schema<PlayerProxy>& schema) {
    schema.Field("player", &PlayerProxy::player);
    schema.Method("PlayItemSound", &PlayerProxy::PlayItemSound);
    schema.Method("StopItemSound", &PlayerProxy::StopItemSound);
}

void PlayerProxy::PlayItemSound(int index) {
    player->PlayItemSound(index);
}

void PlayerProxy::StopItemSound() {
    player->StopItemSound();
}

}  // namespace com::brantov::vorlune
