#pragma once

#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

class TouchButtonActivator;

/// The objects that tell the player what he is aiming at and what he can do with it.
struct InteractionDisplay {
    static void DescribeIn(Schema<Player>& schema, InteractionDisplay Player::* self);

    Ref<SceneObject> crossHairInactive;
    Ref<SceneObject> crossHairActive;
    Ref<SceneObject> interactHint;
    Ref<SceneObject> pickupHint;
    Ref<SceneObject> noAction;  ///< the mark beside a refusal
    Ref<Image> interactProgress;
    Ref<Label> txtName;
    Ref<Label> txtAction;
    Ref<Label> txtNotPossible;
    Ref<Label> txtTooltip;
    Ref<MeshRenderer> previewObject;  ///< the ghost of the held item, where it would be put down
    Ref<TouchButtonActivator> touchAvailability;
};

}  // namespace com::brantov::vorlune
