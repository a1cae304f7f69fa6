/*
 * Passes four moments of the crane cabin's ride on to the active mission and the player: leaving
 * the ground, reaching the top, starting down and reaching the ground. The handlers are registered
 * with the schema by name, and each one hands Report its mission hook and whether the cabin is
 * moving or resting.
 */
#include "game/world/vehicles/CraneCabinEvent.h"

#include "engine/audio/AudioSource.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/world/PauseWithGame.h"

namespace com::brantov::vorlune {

namespace {

enum class Cabin { Moving, Resting };

void Report(void (Mission::*hook)(), Cabin cabin) {
    // Mission and player are looked up anew at each call and checked separately, so the player is
    // told even when no mission is active.
    if (const Ref<Mission> mission = Mission::Active()) std::invoke(hook, *mission);
    if (const Ref<Player> player = Player::Instance()) player->PauseFootsteps(cabin == Cabin::Resting);
}

}  // namespace

REGISTER_COMPONENT(CraneCabinEvent);

void CraneCabinEvent::Describe(Schema<CraneCabinEvent>& schema) {
    schema.Method("OnStartMovingUp", &CraneCabinEvent::OnStartMovingUp);
    schema.Method("OnReachedTop", &CraneCabinEvent::OnReachedTop);
    schema.Method("OnStartMovingDown", &CraneCabinEvent::OnStartMovingDown);
    schema.Method("OnReachedGround", &CraneCabinEvent::OnReachedGround);
}

void CraneCabinEvent::OnCreate() {
    PauseWithGame(GetComponent<AudioSource>());  // the ladder's motor
}

void CraneCabinEvent::OnStartMovingUp() {
    Report(&Mission::OnCraneMovingUp, Cabin::Moving);
}

void CraneCabinEvent::OnReachedTop() {
    Report(&Mission::OnCraneReachedTop, Cabin::Resting);
}

void CraneCabinEvent::OnStartMovingDown() {
    Report(&Mission::OnCraneMovingDown, Cabin::Moving);
}

void CraneCabinEvent::OnReachedGround() {
    Report(&Mission::OnCraneReachedGround, Cabin::Resting);
}

}  // namespace com::brantov::vorlune
