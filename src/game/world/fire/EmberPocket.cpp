/*
 * Finishing the interaction rolls once against the probability and on success reignites the linked
 * fire at HEAT, while the base class still supplies the result.
 */
#include "game/world/fire/EmberPocket.h"

#include "game/world/fire/FlammableObject.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(EmberPocket);

void EmberPocket::Describe(Schema<EmberPocket>& schema) {
    schema.Extends<Interaction>();
    schema.Field("flammableObject", &EmberPocket::flammableObject);
    schema.Field("probability", &EmberPocket::probability);
}

bool EmberPocket::FinishInteraction() {
    if (GameRandom().Value() <= probability && flammableObject) flammableObject->Reignite(HEAT);
    return Interaction::FinishInteraction();
}

}  // namespace com::brantov::vorlune
