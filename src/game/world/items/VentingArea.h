#pragma once

#include <string>

#include "game/world/items/AttachPlace.h"

namespace com::brantov::vorlune {

class SmokeRoom;

/// The spot from which a fan ventilates a room.
class VentingArea final : public AttachPlace {
public:
    static void Describe(Schema<VentingArea>& schema);
    /// No such place can be targeted afterwards.
    static void DisableAll();

    bool IsRunning() const;

    void OnItemDrop(Item& item) override;
    void OnItemPickup(Item& item) override;

private:
    void OnCreate() override;

    Ref<SmokeRoom> smokeRoom;
    Ref<Transform> attachTarget;  ///< empty for its own transform
    std::string itemAnimToPlay;   ///< the clip that the fan plays here, along with its first sound
};

}  // namespace com::brantov::vorlune
