#pragma once

#include "game/player/Constants.h"
#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

/// One of the player's vitals, from 0 to 100, with its place on the HUD. It starts full.
class AttributeHandler {
public:
    virtual ~AttributeHandler() = default;

    /// 0..1
    float Value() const { return internalValue * Constants::ATTRIBUTE_RCP_MAX_VALUE; }

    virtual void Reset() { internalValue = Constants::ATTRIBUTE_MAX_VALUE; }
    virtual void ApplyDelta(float amount) {
        internalValue = std::clamp(internalValue + amount, 0.0f, Constants::ATTRIBUTE_MAX_VALUE);
    }
    /// `relativeMoveSpeed` is 0 up to walking speed and 1 at a run; `interactionAmount` is how hard he works.
    virtual void Update(float deltaTime, float relativeMoveSpeed, float interactionAmount) = 0;
    virtual void UpdateHUD() = 0;

protected:
    float internalValue = Constants::ATTRIBUTE_MAX_VALUE;
};

}  // namespace com::brantov::vorlune
