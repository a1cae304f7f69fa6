/*
 * Tracks whether the player is inside a volume, and on each crossing applies the matching effects
 * and then tells the active mission. The flag changes first, so both already find the new state.
 */
#include "game/world/interaction/LevelTrigger.h"

#include "game/mission/Mission.h"
#include "game/player/Player.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(LevelTrigger);

void LevelTrigger::Describe(Schema<LevelTrigger>& schema) {
    schema.Extends<LevelObject>();
    schema.Field("onEnter", &LevelTrigger::onEnter);
    schema.Field("onLeave", &LevelTrigger::onLeave);
}

void LevelTrigger::OnTriggerEnter(Collider& other) {
    if (!Player::IsPlayer(other)) return;
    isInside = true;
    Log::Info("Player entered {0}", Name());
    ActionEffectDescription::Apply(this, onEnter);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnEntered(*this);
}

void LevelTrigger::OnTriggerExit(Collider& other) {
    // After one exit, further ones are ignored until he enters again, so the leaving effects run
    // once for each stay.
    if (!isInside || !Player::IsPlayer(other)) return;
    isInside = false;
    Log::Info("Player exited {0}", Name());
    ActionEffectDescription::Apply(this, onLeave);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnLeave(*this);
}

}  // namespace com::brantov::vorlune
