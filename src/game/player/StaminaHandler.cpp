/*
 * Wears stamina down by movement and interaction, restores it after a rest, and draws the bar.
 * ApplyDelta and Update both set `recoveryTimeout`, and recovery starts once Update has counted it
 * down. ApplyDelta also remembers the value before a loss, from which UpdateHUD shrinks the second
 * image.
 */
#include "game/player/StaminaHandler.h"

#include "engine/ui/Image.h"
#include "game/player/Player.h"

namespace com::brantov::vorlune {

namespace {

constexpr float LOSS_DISPLAY_TIME = 1.5f;
constexpr float LOSS_SHRINK_TIME = 0.5f;  // the end of it

}  // namespace

void StaminaHandler::DescribeIn(Schema<Player>& schema, StaminaHandler Player::* self) {
    schema.Field("staminaDisplay", self, &StaminaHandler::imgAmount).Required();
    schema.Field("staminaLoss", self, &StaminaHandler::imgLoss).Required();
}

void StaminaHandler::Reset() {
    AttributeHandler::Reset();
    lossDisplayTime = 0;
    recoveryTimeout = 0;
    // UpdateHUD returns early once the display time is 0, so it would not hide the image itself.
    imgLoss->Object().SetActive(false);
}

void StaminaHandler::ApplyDelta(float amount) {
    recoveryTimeout = Constants::STAMINA_RECOVER_TIMEOUT_AFTER_DAMAGE;
    previousValue = internalValue;
    AttributeHandler::ApplyDelta(amount);
    if (internalValue < previousValue) {
        lossDisplayTime = LOSS_DISPLAY_TIME;
        imgLoss->Object().SetActive(true);
    }
}

void StaminaHandler::Update(float deltaTime, float relativeMoveSpeed, float interactionAmount) {
    float lossRate = std::max(interactionAmount, 0.0f) * Constants::STAMIA_INTERACTION_LOSS_SCALE;
    if (relativeMoveSpeed > 0) {
        lossRate +=
            Lerp(Constants::STAMIA_MOVESPEED_LOSS_SLOW, Constants::STAMIA_MOVESPEED_LOSS_FAST, relativeMoveSpeed);
    }
    // The floor of 0 is reached exactly, which the comparison below relies on.
    recoveryTimeout =
        lossRate > 0 ? Constants::STAMINA_LOW_RECOVER_DURATION : std::max(recoveryTimeout - deltaTime, 0.0f);

    const float recoveryRate = recoveryTimeout == 0 ? Constants::STAMIA_RECOVER_VALUE : 0;
    // The lower bound keeps exertion from taking the last point.
    internalValue = std::clamp(internalValue + (recoveryRate - lossRate) * deltaTime, Constants::STAMINA_MIN_ALIVE,
                               Constants::ATTRIBUTE_MAX_VALUE);
}

void StaminaHandler::UpdateHUD() {
    imgAmount->SetFill(Value());
    if (lossDisplayTime <= 0) return;

    lossDisplayTime -= Time::Delta();
    // Stays at 1 until the last 0.5 s. After a drop from 80 to 60, with 0.25 s left, it is 0.5,
    // and the image stands at 60 + 0.25 * 20 = 65.
    const float left = Clamp01(lossDisplayTime / LOSS_SHRINK_TIME);
    imgLoss->SetFill(Lerp(internalValue, previousValue, left * left) * Constants::ATTRIBUTE_RCP_MAX_VALUE);
    imgLoss->Object().SetActive(lossDisplayTime > 0);
}

}  // namespace com::brantov::vorlune
