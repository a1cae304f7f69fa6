/*
 * Ties the HUD's objects to the player's schema by name, each as a required field. `self` says
 * which member of Player holds the display.
 */
#include "game/player/InteractionDisplay.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/input/TouchButtonActivator.h"
#include "game/player/Player.h"

namespace com::brantov::vorlune {

void InteractionDisplay::DescribeIn(Schema<Player>& schema, InteractionDisplay Player::* self) {
    // The string is the name in the schema, apart from the member's own, so the member can be
    // renamed while the string stays.
    schema.Field("crossHairInactive", self, &InteractionDisplay::crossHairInactive).Required();
    schema.Field("crossHairActive", self, &InteractionDisplay::crossHairActive).Required();
    schema.Field("interactHint", self, &InteractionDisplay::interactHint).Required();
    schema.Field("pickupHint", self, &InteractionDisplay::pickupHint).Required();
    schema.Field("noAction", self, &InteractionDisplay::noAction).Required();
    schema.Field("interactProgress", self, &InteractionDisplay::interactProgress).Required();
    schema.Field("txtName", self, &InteractionDisplay::txtName).Required();
    schema.Field("txtAction", self, &InteractionDisplay::txtAction).Required();
    schema.Field("txtNotPossible", self, &InteractionDisplay::txtNotPossible).Required();
    schema.Field("txtTooltip", self, &InteractionDisplay::txtTooltip).Required();
    // InteractionHandler uses this without a null test from its constructor on, so it must be
    // filled before the handler is made.
    schema.Field("previewObject", self, &InteractionDisplay::previewObject).Required();
    // Likewise used untested, whenever the handler updates its buttons.
    schema.Field("touchAvailability", self, &InteractionDisplay::touchAvailability).Required();
}

}  // namespace com::brantov::vorlune
