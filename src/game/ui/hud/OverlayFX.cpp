/*
 * Turns strengths into the opacity and visibility of the full-screen pictures, all of which
 * OnCreate starts at zero.
 */
#include "game/ui/hud/OverlayFX.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace com::brantov::vorlune {

namespace {

constexpr float ALPHA_GAIN = 1.5f;
constexpr float MIN_PIXELS_PER_UNIT = 0.01f;

}  // namespace

REGISTER_COMPONENT(OverlayFX);

void OverlayFX::Describe(Schema<OverlayFX>& schema) {
    schema.Field("imgFaint", &OverlayFX::imgFaint).Required();
    schema.Field("imgFire", &OverlayFX::imgFire).Required();
    schema.Field("shockObject", &OverlayFX::shockObject).Required();
    schema.Field("heatGroup", &OverlayFX::heatGroup).Required();
}

void OverlayFX::SetFaintStrength(float value) {
    imgFaint->Object().SetActive(value != 0);
    // Full opacity is reached at two thirds. The pixel density below stays at 1 up to 0.5 and then
    // falls, to 0.5 at 0.75; its lower bound keeps it above zero at full strength.
    imgFaint->SetAlpha(Clamp01(ALPHA_GAIN * value));
    imgFaint->SetPixelsPerUnit(std::clamp(2 - 2 * value, MIN_PIXELS_PER_UNIT, 1.0f));
}

void OverlayFX::SetFireOpacity(float value) {
    imgFire->Object().SetActive(value != 0);
    imgFire->SetAlpha(value);
}

void OverlayFX::SetHeatValue(float value) {
    heatGroup->Object().SetActive(value != 0);
    heatGroup->SetAlpha(ALPHA_GAIN * value);
}

Routine OverlayFX::PlaybackFaint(float duration) {
    for (float strength = 0; strength < 1; strength += Time::Delta() / duration) {
        SetFaintStrength(strength);
        co_await NextFrame();
    }
    // The loop stops before it shows a strength of 1 or more, so the end value is set here.
    SetFaintStrength(1);
}

void OverlayFX::OnCreate() {
    SetFaintStrength(0);
    SetFireOpacity(0);
    SetShockActive(false);
    SetHeatValue(0);
}

}  // namespace com::brantov::vorlune
