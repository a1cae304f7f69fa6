/*
 * Turns its object anew in each late update, taking the roll from the elbow's up axis; the wrist's
 * position stays untouched.
 */
#include "game/player/Sleeve.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(Sleeve);

void Sleeve::Describe(Schema<Sleeve>& schema) {
    schema.Field("elbow", &Sleeve::elbow).Required();
}

void Sleeve::OnLateUpdate() {
    Transform& wrist = GetTransform();
    wrist.SetRotation(LookRotation(elbow->Position() - wrist.Position(), elbow->Up()));
}

}  // namespace com::brantov::vorlune
