#pragma once

#include "game/world/interaction/ActionEffectDescription.h"
#include "game/world/interaction/LevelObject.h"

namespace com::brantov::vorlune {

/// A volume that reports the player walking in and out. Missions poll IsInside().
class LevelTrigger final : public LevelObject {
public:
    static void Describe(Schema<LevelTrigger>& schema);

    bool IsInside() const { return isInside; }
    bool IsEnabled() const override { return false; }  // never a target of the cross-hair

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    EffectList onEnter;
    EffectList onLeave;
    bool isInside = false;
};

}  // namespace com::brantov::vorlune
