#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Passes the events of the rescue cabin's animation on to the mission, and hushes the player's steps during a ride.
class CraneCabinEvent final : public Component {
public:
    static void Describe(Schema<CraneCabinEvent>& schema);

    void OnStartMovingUp();
    void OnReachedTop();
    void OnStartMovingDown();
    void OnReachedGround();

private:
    void OnCreate() override;
};

}  // namespace com::brantov::vorlune
