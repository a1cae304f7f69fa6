#pragma once

#include "game/player/AttributeHandler.h"

namespace com::brantov::vorlune {

/// The bottle of the breathing apparatus, and its gauge. What is breathed goes into the mission's statistics.
class AirHandler final : public AttributeHandler {
public:
    static void DescribeIn(Schema<Player>& schema, AirHandler Player::* self);

    void Update(float deltaTime, float relativeMoveSpeed, float interactionAmount) override;
    void UpdateHUD() override;

private:
    Ref<Transform> tmAmount;       // the needle
    float usedAirAccumulated = 0;  // the part of a litre that has not been counted yet
};

}  // namespace com::brantov::vorlune
