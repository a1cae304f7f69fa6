#pragma once

#include <optional>
#include <string_view>

#include "Body.h"
#include "Vantage.h"

namespace com::brantov::vorlune {
class Interaction;
}

namespace com::brantov::vorlune::playtest {

/// Carries out orders as a player would who knows the place: he finds his own way and a spot to work from, opens
/// doors, waits for what is not ready and tries again when he is disturbed. What he can't do throws StepFailure.
class Firefighter {
public:
    /// `patience` is the seconds that he waits for something to become possible.
    explicit Firefighter(Session& session, float patience = 120) : session(session), patience(patience) {}

    Body& GetBody() { return body; }

    /// Of the objects of that name, the nearest that is active.
    SceneObject& AwaitObject(std::string_view name);
    /// The level object or item on or below an object of that name, once it can be targeted.
    Component& AwaitTarget(std::string_view name);
    Item& AwaitItem(std::string_view name);

    void Walk(const Destination& destination, bool sprint = false);
    /// From now on his ways keep out of the object's colliders where they can.
    void Avoid(const SceneObject& object);

    /// Ends with the cross-hair on the target, within reach.
    void Aim(Component& target);
    /// Works until it is done, with rests if need be. Examines, talks, gives or combines, as the target has it.
    void Use(Component& target);
    /// Holds Interact on it once, for no longer than that, whatever comes of it.
    void Try(Component& target, float seconds);
    void Take(Item& item);

    /// Until it is out, or for that long.
    void Spray(FlammableObject& fire, std::optional<float> seconds = {});
    /// With the held item.
    void Scan(SceneObject& object, float seconds);
    /// The held item's second use, straight up.
    void Cool(float seconds);

private:
    template <class T>
    Component& Await(std::string_view name, std::string_view kind);

    std::vector<Waypoint> Plan(const Destination& destination);
    void OpenInPassing(Door& door);
    /// Walks to the vantage, and takes the stance that it needs. None if it has turned out to be no good.
    std::optional<Vec3> TakeUp(Vantage& vantage);
    /// Steps up to the object as a person would, looks at its middle, and fails with what he sees there.
    [[noreturn]] void Explain(const Vantage& vantage, std::string_view failure, std::string_view cause);
    void Work(Interaction& interaction);
    /// True if the work was finished.
    bool HoldInteract(Interaction& interaction, float seconds);
    /// True while the jet keeps finding the fire.
    bool HoldJetOn(FlammableObject& fire, Extinguisher& extinguisher, Vec3 point, float& secondsLeft);

    Session& session;
    float patience;
    Body body{session};
    Detours detours;
    int doorsBeingOpened = 0;
};

}  // namespace com::brantov::vorlune::playtest
