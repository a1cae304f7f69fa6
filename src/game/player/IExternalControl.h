#pragma once

#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

/// Something that moves the player in place of his own legs, such as a ladder; see Player::SetExternalControl.
class IExternalControl {
public:
    virtual ~IExternalControl() = default;

    /// Once a frame, after the player's own input. Returns the stamina a second that this costs him.
    virtual float UpdateControl() = 0;
    /// Multiplies the rate of his footsteps.
    virtual float FootstepSpeedScale() const = 0;
    /// Heard in place of the ground's, unless empty.
    virtual const ClipList& CustomFootsteps() const = 0;
};

}  // namespace com::brantov::vorlune
