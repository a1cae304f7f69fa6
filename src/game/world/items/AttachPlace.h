#pragma once

#include "game/world/interaction/Interaction.h"
#include "game/world/items/AttachableItem.h"

namespace com::brantov::vorlune {

/// Base of the interactions that end with the held AttachableItem set up here. A setup has to name that item.
class AttachPlace : public Interaction, public IAttachTarget {
public:
    int BeginInteraction(Ref<Item> item) override;
    bool FinishInteraction() override;

protected:
    void ForgetItem() { attachableItem = nullptr; }

private:
    Ref<AttachableItem> attachableItem;
};

}  // namespace com::brantov::vorlune
