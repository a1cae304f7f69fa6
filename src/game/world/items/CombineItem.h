#pragma once

#include <string>

#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

/// An item that, held against another, merges with it into a third.
class CombineItem final : public Item {
public:
    static void Describe(Schema<CombineItem>& schema);

    bool CanCombine(const Item& target) const { return target.Name() == targetItem; }
    /// Both go into the deposit, and the result appears where the target lay.
    Routine Combine(Ref<Inventory> holder, Ref<Item> target);

private:
    void OnValidate() override;

    std::string targetItem;     ///< an item's name, of this file or a running scene
    Link<Item> itemToActivate;  ///< waits out of sight, usually below the ItemDeposit
};

}  // namespace com::brantov::vorlune
