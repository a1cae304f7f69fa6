#pragma once

#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

/// The rooms and heat zones that a viewer stands in. One that was entered twice has to be left twice.
class DangerousAreas {
public:
    void Change(IDangerousArea& area, bool enter);

    bool HasSmoke() const;
    /// The greatest, at a height in the world.
    float HeatAt(float height) const;
    /// True if any area took it.
    bool ChangeHeat(float amount);
    /// Has the layer draw the thickest smoke, or that behind an open door within `radius` of the viewer.
    void ShowSmoke(SmokeCameraLayer& layer, const Transform& viewer, float radius) const;

private:
    std::vector<Ref<IDangerousArea>> areas;
};

}  // namespace com::brantov::vorlune
