#pragma once

#include <vector>

#include "game/world/items/AttachPlace.h"

namespace com::brantov::vorlune {

class Door;

/// A door frame that takes a smoke curtain, which keeps the smoke from passing while the door is open.
class SmokeScreenPlace final : public AttachPlace {
public:
    static void Describe(Schema<SmokeScreenPlace>& schema);
    /// No such place can be targeted afterwards.
    static void DisableAll();

    void OnItemDrop(Item& item) override;
    void OnItemPickup(Item& item) override;

private:
    void OnCreate() override;
    /// The one that faces most against `forward`.
    Transform& FindNearestTarget(Vec3 forward) const;

    Ref<Door> door;
    std::vector<Ref<Transform>> attachTargets;  ///< one for each side; empty for its own transform
};

}  // namespace com::brantov::vorlune
