#pragma once

namespace com::brantov::vorlune {

/// The ways in which the world hurts the player; see Player::ApplyEffect.
enum class DamageEffect { None, Explosion, Shock, Smoke, Fire, Heat, ExplosionNoDamage };

}  // namespace com::brantov::vorlune
