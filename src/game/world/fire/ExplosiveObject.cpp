/*
 * Watches one heat source each frame and counts down while that fire burns hot enough and near
 * enough. When the time has run out, Explode lights the listed fires, tells the mission, applies
 * the configured effects, hurts a player in range and counts a failure, in that order. Disabling
 * itself is what ends the watch.
 */
#include "game/world/fire/ExplosiveObject.h"

#include "game/mission/Failures.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/world/fire/FlammableObject.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(ExplosiveObject);

void ExplosiveObject::Describe(Schema<ExplosiveObject>& schema) {
    schema.Field("heatSource", &ExplosiveObject::heatSource).Required();
    schema.Field("heatSourceMaxDistance", &ExplosiveObject::heatSourceMaxDistance);
    schema.Field("criticalHeat", &ExplosiveObject::criticalHeat);
    schema.Field("countdownWhenCritical", &ExplosiveObject::countdownWhenCritical);
    schema.Field("minRadius", &ExplosiveObject::minRadius);
    schema.Field("maxRadius", &ExplosiveObject::maxRadius);
    schema.Field("staminaChange", &ExplosiveObject::staminaChange);
    schema.Field("objectsToIgnite", &ExplosiveObject::objectsToIgnite);
    schema.Field("actionEffectDescriptions", &ExplosiveObject::actionEffectDescriptions);
}

void ExplosiveObject::OnStart() {
    timeLeft = countdownWhenCritical;
}

void ExplosiveObject::OnUpdate() {
    if (!IsCritical()) return;
    // The frame that uses up the time only counts; the blast comes with the next critical frame.
    // Nothing refills timeLeft in between.
    if (timeLeft > 0) {
        timeLeft -= Time::Delta();
    } else {
        Explode();
    }
}

bool ExplosiveObject::IsCritical() const {
    return heatSource && heatSource->IsBurning() && heatSource->Heat() >= criticalHeat &&
           glm::distance(heatSource->GetTransform().Position(), GetTransform().Position()) < heatSourceMaxDistance;
}

void ExplosiveObject::Explode() {
    SetEnabled(false);  // first, so that not even a fault in what follows makes it blow up twice

    for (const Ref<FlammableObject>& fire : objectsToIgnite) {
        // These fires start at full heat, and one that burns already is left alone, since Ignite
        // would apply its ignition effects again.
        if (fire && !fire->IsBurning()) fire->Ignite(1);
    }
    if (const Ref<Mission> mission = Mission::Active()) mission->OnExplode(*this);
    ActionEffectDescription::Apply({}, actionEffectDescriptions);
    HitPlayer();
    Failures::Count(Failures::Type::CausedExplosions);
}

void ExplosiveObject::HitPlayer() const {
    const Ref<Player> player = Player::Instance();
    if (!player) return;
    const Vec3 position = GetTransform().Position();
    const float distance = glm::distance(player->Position(), position);
    if (distance >= maxRadius) return;

    // The damage fades with distance: at the default radii of 1 and 5, a player 3 away takes half
    // of staminaChange, which is -15.
    player->ApplyDamage((1 - InverseLerp(minRadius, maxRadius, distance)) * staminaChange);
    player->ApplyEffect(DamageEffect::ExplosionNoDamage, true, position);
}

}  // namespace com::brantov::vorlune
