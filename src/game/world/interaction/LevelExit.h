#pragma once

#include "game/world/interaction/PointOfInterest.h"

namespace com::brantov::vorlune {

/// The point of interest that ends the mission. It can't be targeted until the level is done.
class LevelExit final : public PointOfInterest {
public:
    /// Opens every exit that exists now.
    static void FlagLevelAsDone();

    InteractiveIcon GetInteractiveIcon() const override { return InteractiveIcon::Interactive; }
    void Interact() override;

private:
    void OnCreate() override;
};

}  // namespace com::brantov::vorlune
