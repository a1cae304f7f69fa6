#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/world/interaction/ActionEffectDescription.h"

namespace com::brantov::vorlune {

class FlammableObject;

/// A gas bottle or the like: it blows up once, after a fire has burned close to it for long enough. Carrying it away or
/// beating the fire down only halts the countdown.
class ExplosiveObject final : public Component {
public:
    static void Describe(Schema<ExplosiveObject>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsCritical() const;
    void Explode();
    void HitPlayer() const;

    Ref<FlammableObject> heatSource;
    float heatSourceMaxDistance = 2;
    float criticalHeat = 1;
    float countdownWhenCritical = 10;
    float minRadius = 1;
    float maxRadius = 5;
    float staminaChange = -30;
    std::vector<Ref<FlammableObject>> objectsToIgnite;
    EffectList actionEffectDescriptions;

    float timeLeft = 0;
};

}  // namespace com::brantov::vorlune
