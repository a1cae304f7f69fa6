#pragma once

#include "engine/scene/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace com::brantov::vorlune {

/// Smoke at a door. Most doors never see any, so it is made from its prefab when first needed.
class DoorParticles {
public:
    /// Does nothing without a prefab.
    void Play(const Prefab& prefab, Ref<Transform> parent);
    void Stop();
    bool IsPlaying() const;
    /// 1 is the rate that the prefab states.
    void SetStrength(float strength);
    /// Turns it about the vertical so that it blows with `direction` rather than against it.
    void BlowAlong(Vec3 direction);

private:
    Ref<ParticleSystem> particles;
    float authoredRate = 0;
};

}  // namespace com::brantov::vorlune
