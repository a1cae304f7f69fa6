#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct ParticleEffect;

/// Emits and draws particles as its fields describe (docs/animation.md). It runs on scaled time.
///
/// Playing, stopping, clearing and the two multipliers also reach the systems below it, except those with
/// `followsParent: false`. Switching the object off stops it and removes its particles.
class ParticleSystem final : public Component {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    ParticleSystem();
    ~ParticleSystem() override;

    /// Nothing changes when it is playing already.
    void Play();
    /// Ends the emission; the particles live out their time. It also overrules a `playOnEnable` that is yet to come.
    void Stop();
    void Clear();
    /// Whether it is emitting.
    bool IsPlaying() const;
    /// Its own particles. The same with or without a picture.
    int LiveCount() const;

    /// Scales the authored rate and bursts; 1 unless the file says otherwise.
    float RateMultiplier() const;
    void SetRateMultiplier(float multiplier);
    /// Scales the authored start speed of the particles born from now on.
    float StartSpeedMultiplier() const;
    void SetStartSpeedMultiplier(float multiplier);
};

}  // namespace engine
