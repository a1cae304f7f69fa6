/*
 * Resets the page each time it is enabled: the controller pictures go off and the touch picture
 * goes on, whatever state the scene left them in.
 */
#include "game/ui/menus/Controls.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(Controls);

void Controls::Describe(Schema<Controls>& schema) {
    schema.Field("nsProCon", &Controls::nsProCon);
    schema.Field("nsJoyCon", &Controls::nsJoyCon);
    schema.Field("xboxOne", &Controls::xboxOne);
    schema.Field("xboxSeriesXS", &Controls::xboxSeriesXS);
    schema.Field("ps4", &Controls::ps4);
    schema.Field("ps5", &Controls::ps5);
    schema.Field("steamDeck", &Controls::steamDeck);
    schema.Field("keyboard", &Controls::keyboard);
    schema.Field("touch", &Controls::touch).Required();
}

void Controls::OnEnable() {
    for (const Ref<SceneObject>& picture : {nsProCon, nsJoyCon, xboxOne, xboxSeriesXS, ps4, ps5, steamDeck, keyboard}) {
        // Only the touch picture is a required field; the others may be unset, hence the test.
        if (picture) picture->SetActive(false);
    }
    touch->SetActive(true);
}

}  // namespace com::brantov::vorlune
