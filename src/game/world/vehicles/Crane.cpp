/*
 * Extends the vehicle with a ladder that is shown by one of two models, of which SetCraneOpen
 * activates one and deactivates the other.
 */
#include "game/world/vehicles/Crane.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(Crane);

void Crane::Describe(Schema<Crane>& schema) {
    schema.Extends<Car>();
    schema.Field("craneClose", &Crane::craneClose).Required();
    schema.Field("craneOpen", &Crane::craneOpen).Required();
    schema.Method("SetCraneOpen", &Crane::SetCraneOpen);
}

void Crane::OnStart() {
    // This override replaces the base version, which closes the gates.
    Car::OnStart();
    SetCraneOpen(false);
}

void Crane::SetCraneOpen(bool isOpen) {
    craneClose->SetActive(!isOpen);
    craneOpen->SetActive(isOpen);
}

}  // namespace com::brantov::vorlune
