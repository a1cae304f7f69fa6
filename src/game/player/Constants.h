#pragma once

#include "engine/core/Random.h"

namespace com::brantov::vorlune {

/// The tuning values that the player, the world and the smoke model share.
struct Constants {
    // Metres. A reach grows with the slope of the view.
    static constexpr float INTERACT_RAYCAST_DISTANCE = 30;
    static constexpr float INTERACT_RAYCAST_GROUND = 2;
    static constexpr float INTERACT_DISTANCE_OBJECT = 1.5f;
    static constexpr float INTERACT_DISTANCE_ITEM = 1.8f;

    static constexpr float ATTRIBUTE_MAX_VALUE = 100;
    static constexpr float ATTRIBUTE_RCP_MAX_VALUE = 1 / ATTRIBUTE_MAX_VALUE;

    // The breathing apparatus. Losses are air a second.
    static constexpr float SCBA_MAX_DURATION = 720;
    static constexpr float SCBA_BASE_LOSS = ATTRIBUTE_MAX_VALUE / SCBA_MAX_DURATION;
    static constexpr float SCBA_MOVESPEED_LOSS = 0.125f;
    static constexpr float SCBA_INTERACTION_LOSS = 0.13f;
    static constexpr float SCBA_SMOKE_THRESHOLD = 0.2f;

    // Exertion, in stamina a second. It stops at STAMINA_MIN_ALIVE, where the player is exhausted.
    static constexpr float STAMINA_MIN_ALIVE = 1;
    static constexpr float STAMIA_MOVESPEED_LOSS_SLOW = 0.2f;
    static constexpr float STAMIA_MOVESPEED_LOSS_FAST = 12;
    static constexpr float STAMIA_INTERACTION_LOSS_SCALE = 1;
    static constexpr float STAMIA_FULL_RECOVERY_DURATION = 8;
    static constexpr float STAMIA_RECOVER_VALUE = ATTRIBUTE_MAX_VALUE / STAMIA_FULL_RECOVERY_DURATION;

    // Damage, in stamina a hit.
    static constexpr float STAMINA_COUGH_CHANGE = -10;
    static constexpr float STAMINA_FIRE_CHANGE = -15;
    static constexpr float STAMINA_EXPLOSION_CHANGE = -100;
    static constexpr float STAMINA_EXPLOSION_FALLOFF = 0.2f;  // a metre
    static constexpr float STAMINA_SHOCK_CHANGE = -20;
    static constexpr float STAMINA_HEAT_CHANGE = -5;

    // Seconds without recovery.
    static constexpr float STAMINA_RECOVER_TIMEOUT_AFTER_DAMAGE = 5;
    static constexpr float STAMINA_LOW_RECOVER_DURATION = 1;

    static constexpr float EXTINGUISHER_INTERSECTION_TEST_RADIUS = 0.15f;
    static constexpr float EXTINGUISHER_WATER_HIT_TEST_DELTA_TIME = 0.04f;
    static constexpr float EXTINGUISHER_WATER_HIT_NUM_CHECKS_PER_FRAME = 32;
    static constexpr float EXTINGUISHER_WATER_HIT_MAX_DISTANCE = 500;
    static constexpr float EXTINGUISHER_WATER_HIT_MAX_SQ_DISTANCE = 250000;

    static constexpr float FIRE_MAX_IGNITION_DISTANCE = 10;
    static constexpr float FIRE_MAX_IGNITION_DISTANCE_SQ = 100;
    static constexpr float FIRE_RCP_MAX_IGNITION_DISTANCE_SQ = 1 / FIRE_MAX_IGNITION_DISTANCE_SQ;
    static constexpr float FIRE_MIN_HEAT = 0.5f;

    static constexpr float ROOM_WATER_COOLING_EFFECT = -0.1f;  // heat a second
    static constexpr float ROOM_HEAT_THRESHOLD = 0.6f;
    static constexpr float ROOM_HEAT_THRESHOLD_RANGE = 1 / (1 - ROOM_HEAT_THRESHOLD);
    static constexpr float ROOM_HEAT_DISPLAY_THRESHOLD = 0.2f;
    static constexpr float ROOM_HEAT_DISPLAY_THRESHOLD_RANGE = 1 / (1 - ROOM_HEAT_DISPLAY_THRESHOLD);
    static constexpr float ROOM_SMOKEDETECTOR_THRESHOLD = 0.1f;
    static constexpr float ROOM_CONNECTION_SMOKE_TRANSFER = 0.1f;
    static constexpr float ROOM_FILL_STRENGTH = 1;

    // Seconds between two hits of a lasting hazard.
    static constexpr float DAMAGE_MIN_INTERVAL = 2.5f;
    static constexpr float DAMAGE_MAX_INTERVAL = 4.5f;

    static float GetNextDamageInterval() {
        return engine::GameRandom().Range(DAMAGE_MIN_INTERVAL, DAMAGE_MAX_INTERVAL);
    }
};

}  // namespace com::brantov::vorlune
