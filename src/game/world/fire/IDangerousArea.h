#pragma once

#include <string>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// A volume of smoke or heat, sampled by whoever stands in it. Smoke and heat run from 0 to 1.
class IDangerousArea {
public:
    virtual ~IDangerousArea() = default;

    virtual Color SmokeColor() const = 0;
    virtual float GetSmoke() const = 0;
    virtual float GetHeat(float worldY) const = 0;
    /// True if that changed anything.
    virtual bool ChangeHeat(float delta) = 0;
    /// The world heights of its floor and its ceiling.
    virtual Vec2 HeightMinMax() const = 0;
    /// What the log calls it.
    virtual const std::string& ToString() const = 0;
};

/// The smoke that a viewer stands in.
struct SmokeSample {
    float smoke = 0;
    Color color{0, 0, 0, 0};
    std::optional<Vec2> heightMinMax;
};

}  // namespace com::brantov::vorlune
