#pragma once

#include "game/Prelude.h"

namespace engine {
class Light;
class ParticleSystem;
}  // namespace engine

namespace com::brantov::vorlune {

class FlammableObject;

/// The part of a fire that is only for show: its flames grow and its light brightens with the burn value, and under a
/// roof its smoke spreads along the ceiling.
class FireLooks final : public Component {
public:
    static void Describe(Schema<FireLooks>& schema);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Show(float burnValue);
    void FindCeiling() const;

    Ref<FlammableObject> fire;
    Ref<ParticleSystem> flames;
    Ref<ParticleSystem> smoke;
    Ref<Light> light;
    float minCeilingHeight = 1;  // anything lower is taken for a part of what burns

    float fullIntensity = 0;
    float shownValue = 0;
};

}  // namespace com::brantov::vorlune
