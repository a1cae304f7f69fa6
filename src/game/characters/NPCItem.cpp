/*
 * Makes a character portable by handing the item's calls on to the NPC on the same object, and
 * tells the active mission of each pickup and drop.
 */
#include "game/characters/NPCItem.h"

#include "game/characters/NPC.h"
#include "game/mission/Mission.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(NPCItem);

NPC& NPCItem::GetNPC() const {
    return *GetComponent<NPC>();
}

std::optional<std::string_view> NPCItem::GetLocalizedName() const {
    return GetNPC().GetLocalizedName();
}

void NPCItem::SetCollider(bool enabled) {
    GetNPC().SetCollider(enabled);
}

void NPCItem::OnPickup(Inventory& holder, Transform& parent) {
    Item::OnPickup(holder, parent);
    GetNPC().SetCarried(true);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnPickup(GetNPC());
}

void NPCItem::OnDrop(Ref<Transform> parent, Vec3 worldPosition, Quat worldRotation) {
    NPC& npc = GetNPC();
    npc.SetCarried(false);
    // The second argument keeps this knock-out from counting as the player's failure.
    if (npc.IsInjured()) npc.SetKnockedOut(true, true);
    Item::OnDrop(parent, worldPosition, worldRotation);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnDrop(npc);
}

void NPCItem::OnValidate() {
    // GetNPC dereferences the component without a check, so it has to be there.
    if (!GetComponent<NPC>()) Refuse("An NPCItem needs an NPC on its object");
}

}  // namespace com::brantov::vorlune
