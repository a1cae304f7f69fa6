#pragma once

#include <string>

#include "game/world/interaction/IInteractiveObject.h"
#include "game/world/interaction/LocaKey.h"

namespace com::brantov::vorlune {

/// Base of everything in a level that the player aims at but can't carry. It needs a collider on its own object.
/// Missions find it by its object's name.
class LevelObject : public Component, public IInteractiveObject {
public:
    static void Describe(Schema<LevelObject>& schema);
    /// In the order of creation.
    static const Registry<LevelObject>& Instances();

    int ID() const override { return id; }
    bool IsEnabled() const override;
    float InteractDistance() const override { return REACH; }
    Vec3 PositionWS() const override { return GetTransform().Position(); }
    void SetCollider(bool enabled) override;
    std::optional<std::string_view> GetLocalizedName() const override { return locaKey.Get(); }
    std::string_view GetCustomAction() const override { return action; }
    InteractiveIcon GetInteractiveIcon() const override { return InteractiveIcon::Interactive; }

    /// The middle of its colliders in the world, where its hint is drawn.
    virtual Vec3 Center() const { return GetTransform().TransformPoint(localCenter); }
    virtual bool ShouldShowHint() const { return false; }

protected:
    LevelObject() = default;

    void OnValidate() override;
    void OnCreate() override;

    Vec3 LocalCenter() const { return localCenter; }

private:
    static constexpr float REACH = 1.5f;

    Vec3 FindLocalCenter() const;

    LocaKey locaKey;
    std::string action;
    Ref<Collider> mainCollider;  ///< if set, it alone decides the centre

    int id = 0;
    Ref<Collider> firstCollider;
    Vec3 localCenter{0};
};

}  // namespace com::brantov::vorlune
