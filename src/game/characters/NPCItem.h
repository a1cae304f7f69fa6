#pragma once

#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

class NPC;

/// A character as something to carry. It sits beside its NPC, switched off until NPC::EnableItemState.
class NPCItem final : public Item {
public:
    NPC& GetNPC() const;

    std::optional<std::string_view> GetLocalizedName() const override;
    /// Not until the character can be carried.
    bool ShouldShowHint() const override { return Enabled() && Item::ShouldShowHint(); }
    /// The colliders are the character's, which knows whether it stands or lies.
    void SetCollider(bool enabled) override;
    void OnPickup(Inventory& holder, Transform& parent) override;
    /// Somebody who is injured lies down where he is put.
    void OnDrop(Ref<Transform> parent, Vec3 worldPosition, Quat worldRotation) override;

private:
    void OnValidate() override;
};

}  // namespace com::brantov::vorlune
