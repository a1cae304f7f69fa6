/*
 * Merges the held item with a target into a third item that already exists out of sight. Combine()
 * empties the hand, hides both sources and moves the result to the target's place, then tells the
 * mission.
 */
#include "game/world/items/CombineItem.h"

#include "game/mission/Mission.h"
#include "game/world/items/Inventory.h"
#include "game/world/items/ItemDeposit.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(CombineItem);

void CombineItem::Describe(Schema<CombineItem>& schema) {
    schema.Extends<Item>();
    schema.Field("targetItem", &CombineItem::targetItem).Required();
    schema.Field("itemToActivate", &CombineItem::itemToActivate).Required();
}

void CombineItem::OnValidate() {
    Item::OnValidate();
    std::vector<Ref<Item>> items = FindAllOfType<Item>(Inactive::Include);
    // The item's own scene is searched in addition to the general search, so a target in either is
    // accepted.
    std::ranges::copy(Object().GetScene().FindAll<Item>(Inactive::Include), std::back_inserter(items));
    const auto isTarget = [this](const Ref<Item>& item) { return item->Name() == targetItem; };
    if (std::ranges::none_of(items, isTarget))
        Refuse(fmt::format("There is no item '{0}' to combine with", targetItem));
}

Routine CombineItem::Combine(Ref<Inventory> holder, Ref<Item> target) {
    TransformBackup targetPlace;
    // Read before the target is hidden, because the result needs the place where it lay.
    targetPlace.CopyFrom(target->GetTransform());
    Log::Info("replace {0} & {1} with {2}", Name(), target, itemToActivate);

    // Fetched before the drop, which takes it out of the inventory. The drop position does not
    // matter, as the item is hidden right after.
    const Ref<Item> held = holder->ActiveItem();
    co_await holder->DropActiveItem(Vec3(0), NO_ROTATION);
    ItemDeposit::Hide(*held);
    ItemDeposit::Hide(*target);
    targetPlace.CopyTo(itemToActivate->GetTransform());
    if (const Ref<Mission> mission = Mission::Active()) mission->OnCombined(*itemToActivate);
}

}  // namespace com::brantov::vorlune
