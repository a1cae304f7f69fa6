/*
 * Advances the enabled animated components each frame and raises the timed events of their clips.
 * Components enter the registry of their pass when enabled and leave it when disabled, and a frame
 * runs the passes in the order of the enum. Derived classes supply the clips through Bind and the
 * motion through Advance.
 */
#include "engine/animation/Animated.h"

#include "engine/animation/Rig.h"
#include "engine/core/Global.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

/// Advances every enabled Animated once a frame.
class Animations : public Tracked {
public:
    Animations() { Global<FrameLoop>().On(Phase::Animation).Subscribe(this, &Animations::Update); }

    Registry<Animated>& PassOf(const Animated& animated) {
        return passes[static_cast<std::size_t>(animated.GetPass())];
    }

private:
    void Update() {
        const float scaled = Time::Delta();
        const float unscaled = Time::UnscaledDelta();
        for (const Registry<Animated>& pass : passes) {
            for (Animated& animated : pass) {
                // Each component picks its own clock, so one on unscaled time keeps moving while
                // the time scale is 0.
                Guarded([&] { animated.Advance((animated.unscaledTime ? unscaled : scaled) * animated.speed); });
            }
        }
    }

    std::array<Registry<Animated>, static_cast<std::size_t>(Animated::Pass::Count)> passes;
};

void Animated::Describe(Schema<Animated>& schema) {
    schema.Field("speed", &Animated::speed);
    schema.Field("unscaledTime", &Animated::unscaledTime);
}

// Defined here, where Rig is a complete type, because the unique_ptr member can't destroy an
// incomplete one.
Animated::Animated() = default;
Animated::~Animated() = default;

Rig& Animated::GetRig() {
    if (!rig) {
        auto bound = std::make_unique<Rig>(GetTransform());
        Bind(*bound);
        // Stored only once Bind has finished, so if it throws, the next call starts again with a
        // fresh rig.
        rig = std::move(bound);
    }
    return *rig;
}

bool Animated::RaiseEvents(const AnimationClip& clip, double from, double to) {
    if (clip.events.empty() || to <= from) return true;
    const unsigned before = interruptions;
    const bool repeats = clip.loop && clip.length > 0;
    // An event at the very end of the round before may still be due.
    const int firstRound = repeats ? std::max(static_cast<int>(from / clip.length) - 1, 0) : 0;
    const int lastRound = repeats ? static_cast<int>(to / clip.length) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const AnimationClip::TimedCall& event : clip.events) {
            const double time = static_cast<double>(round) * clip.length + event.time;
            // The end is excluded, so an event exactly at `to` waits for the next span and is not
            // called twice.
            if (time < from || time >= to) continue;
            Guarded([&] { event.method.InvokeOn(Object()); });
            // The event may have started or stopped something, so the remaining events of this
            // clip no longer apply.
            if (interruptions != before) return false;
        }
    }
    return true;
}

void Animated::OnValidate() {
    if (speed < 0) Refuse("speed can't be negative");
    GetRig();
}

void Animated::OnEnable() {
    Global<Animations>().PassOf(*this).Add(*this);
}

void Animated::OnDisable() {
    Global<Animations>().PassOf(*this).Remove(*this);
}

}  // namespace engine
