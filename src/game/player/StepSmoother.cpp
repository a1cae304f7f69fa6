/*
 * Remembers the height of the last frame and lets its gap to the parent's height decay
 * exponentially, whatever the frame rate.
 */
#include "game/player/StepSmoother.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(StepSmoother);

void StepSmoother::Describe(Schema<StepSmoother>& schema) {
    schema.Field("lagTime", &StepSmoother::lagTime);
    schema.Field("maxLag", &StepSmoother::maxLag);
}

void StepSmoother::OnLateUpdate() {
    const float target = GetTransform().Parent()->Position().y;
    // A step up of 0.2 m leaves a lag of about -0.07 m after 0.08 s. Without a remembered height
    // there is no lag.
    const float lag =
        std::clamp(height.value_or(target) - target, -maxLag, maxLag) * std::exp(-Time::Delta() / lagTime);
    height = target + lag;
    GetTransform().SetLocalPosition(UP * lag);
}

}  // namespace com::brantov::vorlune
