#pragma once

#include "game/player/AttributeHandler.h"

namespace com::brantov::vorlune {

/// Strength and health in one. Exertion wears it down to 1 and rest brings it back; only damage takes the last point.
class StaminaHandler final : public AttributeHandler {
public:
    static void DescribeIn(Schema<Player>& schema, StaminaHandler Player::* self);

    /// Exhausted.
    bool IsLow() const { return internalValue <= Constants::STAMINA_MIN_ALIVE; }

    void Reset() override;
    /// Holds off recovery, and shows what was lost beside the bar for a moment.
    void ApplyDelta(float amount) override;
    void Update(float deltaTime, float relativeMoveSpeed, float interactionAmount) override;
    void UpdateHUD() override;

private:
    Ref<Image> imgAmount;
    Ref<Image> imgLoss;
    float lossDisplayTime = 0;
    float previousValue = 0;
    float recoveryTimeout = 0;
};

}  // namespace com::brantov::vorlune
