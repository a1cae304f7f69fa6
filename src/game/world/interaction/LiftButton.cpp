/*
 * Sends a lift to one stop when the interaction completes, and shows on its lamp whether that stop
 * is still queued.
 */
#include "game/world/interaction/LiftButton.h"

#include "engine/render/Renderer.h"
#include "game/world/interaction/Lift.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(LiftButton);

void LiftButton::Describe(Schema<LiftButton>& schema) {
    schema.Extends<Interaction>();
    schema.Field("lift", &LiftButton::lift).Required();
    schema.Field("stop", &LiftButton::stop);
    schema.Field("manual", &LiftButton::manual);
    schema.Field("lamp", &LiftButton::lamp);
}

bool LiftButton::FinishInteraction() {
    const bool removeItem = Interaction::FinishInteraction();
    lift->Call(stop, manual);
    return removeItem;
}

void LiftButton::OnUpdate() {
    // Read from the lift's queue, so the lamp also lights for a call made at another button.
    if (lamp) lamp->SetGlow(lift->IsCalled(stop) ? 1.0f : 0.0f);
}

}  // namespace com::brantov::vorlune
