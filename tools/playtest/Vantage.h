#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Wayfinder.h"

namespace com::brantov::vorlune {
class Extinguisher;
class FlammableObject;
}  // namespace com::brantov::vorlune

namespace com::brantov::vorlune::playtest {

/// The places from which something can be done to an object, and where to aim from each.
class Vantage {
public:
    struct Aim {
        Vec3 point{0};
        bool isCrouched = false;
    };

    /// The cross-hair gets this level object or item, within reach and from a side that allows its use.
    static Vantage ToReach(Component& target);
    /// The jet gets to the fire before it meets anything else.
    static Vantage ToSpray(FlammableObject& fire, Extinguisher& extinguisher);
    /// The object is near, and if possible in plain view.
    static Vantage ToScan(SceneObject& object);

    /// With `slack`, it still holds for a player who stands and aims a little off. His present stance is tried first.
    std::optional<Aim> AimFrom(Vec3 feet, bool slack) const;
    /// For the object where it is now. Refers to this vantage.
    Destination GetDestination() const;
    /// It has not worked from there after all.
    void RuleOut(Vec3 feet) { failures.push_back(feet); }

private:
    Vantage(SceneObject& object, std::string description, float bestDistance, float maxDistance);

    /// The middle first, and then points towards the edges.
    std::vector<Vec3> PointsSeenFrom(Vec3 eye) const;

    Ref<SceneObject> object;
    std::string description;
    float bestDistance;
    float maxDistance;
    std::function<bool(Vec3 feet)> allowsStanding = [](Vec3) { return true; };
    std::function<float(Vec3 feet)> drawback = [](Vec3) { return 0.0f; };
    std::function<bool(Vec3 eye, Vec3 point, bool slack)> hits;
    std::vector<Vec3> failures;
};

/// Into a trigger's volume, onto a marker, or up to anything else.
Destination PlaceOf(SceneObject& object);
Destination PlaceAt(Vec3 point);

/// The direction in which the jet must leave `nozzle` to come down on `point`; none if it does not carry that far.
std::optional<Vec3> JetDirection(Extinguisher& extinguisher, Vec3 nozzle, Vec3 point);

}  // namespace com::brantov::vorlune::playtest
