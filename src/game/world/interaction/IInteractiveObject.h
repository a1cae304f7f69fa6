#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

enum class InteractiveIcon { Interactive, PointOfInterest, Item, NPC };

/// The answer to whether something can be worked on or picked up.
enum class InteractionQueryResult {
    Ok,
    Busy,
    AlreadyUsed,
    WrongItem,
    InventoryFull,
    CarryingHeavy,
    ValidatorFailed,
    WrongSide
};

/// What the cross-hair can target: a LevelObject or an Item.
class IInteractiveObject {
public:
    /// Level objects and items are counted apart, each from 1.
    virtual int ID() const = 0;
    /// Whether it can be targeted now.
    virtual bool IsEnabled() const = 0;
    /// In metres.
    virtual float InteractDistance() const = 0;
    virtual Vec3 PositionWS() const = 0;
    virtual void SetCollider(bool enabled) = 0;
    /// None for an object without a name. The text lasts as long as the object.
    virtual std::optional<std::string_view> GetLocalizedName() const = 0;
    /// The key of its action label; may be empty.
    virtual std::string_view GetCustomAction() const = 0;
    virtual InteractiveIcon GetInteractiveIcon() const = 0;

protected:
    ~IInteractiveObject() = default;
};

}  // namespace com::brantov::vorlune
