/*
 * Bars each exit at its creation by disabling its collider, until FlagLevelAsDone enables those
 * registered by then. Using one stops the player's time tracking and finishes the active mission.
 */
#include "game/world/interaction/LevelExit.h"

#include "game/mission/Mission.h"
#include "game/player/Player.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(LevelExit);

void LevelExit::FlagLevelAsDone() {
    for (LevelExit& exit : Global<Registry<LevelExit>>()) exit.SetCollider(true);
}

void LevelExit::OnCreate() {
    PointOfInterest::OnCreate();
    Global<Registry<LevelExit>>().Add(*this);
    // An exit created after FlagLevelAsDone stays barred until the next call.
    SetCollider(false);
}

void LevelExit::Interact() {
    PointOfInterest::Interact();
    Player::Instance()->SetTrackTime(false);
    if (const Ref<Mission> mission = Mission::Active()) mission->Finish();
}

}  // namespace com::brantov::vorlune
