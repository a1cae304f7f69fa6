/*
 * Drains the player's air by a base rate plus shares for movement and interaction, adds the litres
 * used to the mission's statistics and turns the gauge needle.
 */
#include "game/player/AirHandler.h"

#include "game/mission/Statistics.h"
#include "game/player/Player.h"

namespace com::brantov::vorlune {

namespace {

constexpr float LITRES_PER_POINT = 15;
constexpr float NEEDLE_SWING = 135;  // degrees to either side

}  // namespace

void AirHandler::DescribeIn(Schema<Player>& schema, AirHandler Player::* self) {
    schema.Field("airDisplay", self, &AirHandler::tmAmount);
}

void AirHandler::Update(float deltaTime, float relativeMoveSpeed, float interactionAmount) {
    const float lossRate = Constants::SCBA_BASE_LOSS + Constants::SCBA_MOVESPEED_LOSS * relativeMoveSpeed +
                           Constants::SCBA_INTERACTION_LOSS * interactionAmount;
    const float loss = lossRate * deltaTime;
    ApplyDelta(-loss);

    usedAirAccumulated += LITRES_PER_POINT * loss;
    // The statistics count whole litres, so the fraction is carried over: 2.4 adds 2 and keeps
    // 0.4.
    if (usedAirAccumulated > 1) {
        const float litres = std::floor(usedAirAccumulated);
        usedAirAccumulated -= litres;
        Statistics::Instance()->UsedAir += static_cast<int>(litres);
    }
}

void AirHandler::UpdateHUD() {
    // An empty gauge stands at 135 degrees, a half-full one at 0 and a full one at -135.
    if (tmAmount) tmAmount->SetLocalEuler({0, 0, Lerp(NEEDLE_SWING, -NEEDLE_SWING, Value())});
}

}  // namespace com::brantov::vorlune
