#pragma once

#include "game/world/interaction/Interaction.h"
#include "game/world/items/AttachableItem.h"

namespace com::brantov::vorlune {

/// Base of the interactions that end with the held AttachableItem set up here. A setup has to name that item.
class AttachPlace : public Interaction, public IAttachTarget {
public:
    /// Not while it is occupied: it would ask for the very item that is there.
    bool IsEnabled() const override { return Interaction::IsEnabled() && !isOccupied; }
    int BeginInteraction(Ref<Item> item) override;
    bool FinishInteraction() override;

protected:
    void Vacate();

private:
    Ref<AttachableItem> attachableItem;
    bool isOccupied = false;
};

}  // namespace com::brantov::vorlune
