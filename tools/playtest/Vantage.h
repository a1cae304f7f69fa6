#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Sight.h"
#include "Wayfinder.h"

namespace com::brantov::vorlune {
class Extinguisher;
class FlammableObject;
class Item;
}  // namespace com::brantov::vorlune

namespace com::brantov::vorlune::playtest {

/// The places from which a person does something to an object: he looks at the middle of what he sees of it, from a
/// natural distance, neither pressed against it nor at the edge of his reach. Where that does not do, he fails.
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
    /// The held item's view ray gets to the object: the thermal camera sees what it looks at.
    static Vantage ToScan(SceneObject& object, Item& held);

    /// With `slack`, it still holds for a player who stands a little aside or aims a little off. His present stance is
    /// tried first.
    std::optional<Aim> AimFrom(Vec3 feet, bool slack) const;
    /// Where his eye goes on the object from there.
    std::optional<Vec3> MiddleSeenFrom(Vec3 eye) const { return sight.MiddleSeenFrom(eye); }
    /// Why looking at that point from the eye gets nothing done; empty if it does.
    std::string Judge(Vec3 eye, Vec3 point) const { return judge(eye, point); }

    /// For the object where it is now. Refers to this vantage.
    Destination GetDestination() const;
    /// Where a person steps up to the object to try, whether it works from there or not. Refers to this vantage.
    Destination GetApproach() const;
    /// It has not worked from there after all.
    void RuleOut(Vec3 feet) { failures.push_back(feet); }

private:
    Vantage(SceneObject& object, Sight::Shows shows, std::string description, float bestDistance, float maxDistance,
            bool byMeshes = true);

    /// A step aside, or the cross-hair a little off in any direction, still does.
    bool IsForgiving(Vec3 eye, Vec3 point) const;

    Ref<SceneObject> object;
    Sight sight;
    std::string description;
    float bestDistance;
    float maxDistance;
    std::function<bool(Vec3 feet)> allowsStanding = [](Vec3) { return true; };
    std::function<float(Vec3 feet)> drawback = [](Vec3) { return 0.0f; };
    std::function<std::string(Vec3 eye, Vec3 point)> judge;
    std::vector<Vec3> failures;
};

/// Into a trigger's volume, onto a marker, or up to anything else.
Destination PlaceOf(SceneObject& object);
Destination PlaceAt(Vec3 point);

/// The direction in which the jet must leave `nozzle` to come down on `point`; none if it does not carry that far.
std::optional<Vec3> JetDirection(Extinguisher& extinguisher, Vec3 nozzle, Vec3 point);

}  // namespace com::brantov::vorlune::playtest
