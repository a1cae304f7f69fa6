#pragma once

#include "game/world/items/Item.h"

namespace engine {
class BoxCollider;
}

namespace com::brantov::vorlune {

/// A place where an attachable item is hung or set up.
class IAttachTarget {
public:
    /// The item has come, and is to be put in its place.
    virtual void OnItemDrop(Item& item) = 0;
    virtual void OnItemPickup(Item& item) = 0;

protected:
    ~IAttachTarget() = default;
};

/// An item that does its work at an attach place, such as a smoke curtain or a fan. Picking it up undoes that.
class AttachableItem : public Item {
public:
    static void Describe(Schema<AttachableItem>& schema);

    void OnAttachedTo(IAttachTarget& target);
    void OnPickup(Inventory& holder, Transform& parent) override;

protected:
    void OnCreate() override;

private:
    void ShowAttached(bool isAttached);

    Ref<SceneObject> attachedModel;  ///< stands in for the external model while attached
    Ref<BoxCollider> modifyCollider;
    Vec3 colliderCenterOffset{0};  ///< how far that collider shifts while attached

    Ref<IAttachTarget> attachedTo;
    Vec3 orgColliderCenter{0};
};

}  // namespace com::brantov::vorlune
