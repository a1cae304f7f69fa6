#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Component.h"

namespace engine {

/// Emits and draws particles as its fields describe (docs/particles.md). It runs on scaled time.
///
/// Playing, stopping, clearing and the two multipliers also reach the systems below it, except those with
/// `followsParent: false`. Switching the object off stops it and removes its particles.
class ParticleSystem final : public Component {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Nothing changes when it is playing already.
    void Play();
    /// Ends the emission; the particles live out their time. It also overrules a `playOnEnable` that is yet to come.
    void Stop();
    void Clear();
    /// Whether it is emitting.
    bool IsPlaying() const { return isPlaying; }
    /// Its own particles. The same with or without a picture.
    int LiveCount() const { return static_cast<int>(particles.size()); }

    /// Scales the authored rate and bursts; 1 unless the file says otherwise.
    float RateMultiplier() const { return rateMultiplier; }
    void SetRateMultiplier(float multiplier);
    /// Scales the authored start speed of the particles born from now on.
    float StartSpeedMultiplier() const { return speedMultiplier; }
    void SetStartSpeedMultiplier(float multiplier);
    /// They change only what is seen, also of the systems that follow it.
    void SetLimits(const ParticleLimits& newLimits);

private:
    friend class Particles;

    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class Action>
    void ForFamily(const Action& action);
    template <class Action>
    static void ForFollowers(const Transform& parent, const Action& action);

    void Begin();
    void Advance(float seconds);
    /// These cover the last `seconds` up to `time`.
    void EmitStream(float seconds);
    void EmitBursts(double from, float seconds);
    void Emit(float age, float seconds);
    void RememberPose();
    void Draw(BillboardList& list) const;

    ParticleEffect effect;
    bool playOnEnable = true;
    bool followsParent = true;
    float rateMultiplier = 1;
    float speedMultiplier = 1;

    ParticleLimits limits;
    std::optional<bool> isWanted;  // by the last Play or Stop
    bool isPlaying = false;
    double time = 0;  // since the emission began; negative during the delay
    float owed = 0;   // the part of a particle that the rate has earned so far
    Vec3 lastPosition{0};
    Quat lastRotation = NO_ROTATION;
    Random random;  // its own, as fires wait for the live count
    std::vector<Particle> particles;
};

}  // namespace engine
