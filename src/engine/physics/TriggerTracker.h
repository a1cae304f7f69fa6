#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class CollisionWorld;

/// Remembers who is inside which trigger, and tells both of every change. Only what has moved is tested.
class TriggerTracker {
public:
    /// In the next Update.
    void Retest(Collider& collider);
    /// Reports those who have left, then those who have entered.
    void Update(CollisionWorld& world);
    /// Reports at once the end of all that the collider is part of.
    void Leave(Collider& collider);
    /// Ends the scene's stays without a report.
    void Forget(const Scene& scene);

private:
    struct Stay {
        Ref<Collider> trigger;
        Ref<Collider> visitor;

        bool operator==(const Stay&) const = default;
        bool IsInWorld() const;
        bool Holds() const;
    };

    void FindArrivals(CollisionWorld& world, Collider& collider);
    void Begin(const Stay& stay);
    void End(Stay stay);

    std::vector<Stay> stays;
    Stay beginning;  // can't end until everybody has heard of it
    std::vector<Ref<Collider>> moved;
    std::vector<Stay> arrivals;
    std::vector<Stay> departures;
};

}  // namespace engine
