#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

/// Plays one of its named clips at a time. What a clip does not key is left alone, and its last pose stays.
/// An empty name means the default clip, which is the first. Disabling the component stops it.
class Animation final : public Animated {
public:
    static void Describe(Schema<Animation>& schema);

    bool HasClip(std::string_view name = {}) const { return IndexOf(name) >= 0; }
    /// From the start, unless that clip is playing already. False when there is no such clip.
    bool Play(std::string_view name = {});
    /// Leaves the pose as it is. The next Play starts from the beginning.
    void Stop();
    /// False while the component is off, so that nobody waits on it for ever.
    bool IsPlaying() const { return playing >= 0 && IsActiveAndEnabled(); }

    /// Moves the playing clip to that share of its length and poses at once. The events on the way are skipped.
    void SetNormalizedTime(float normalizedTime);
    void Rewind() { SetNormalizedTime(0); }
    /// Poses as at that share of a clip's length without playing it, even while disabled.
    void Sample(std::string_view name = {}, float normalizedTime = 0);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Bind(Rig& newRig) override;
    void Advance(float seconds) override;

    int IndexOf(std::string_view name) const;
    const AnimationClip& ClipAt(int index) const { return *clips.Entries()[index].clip; }
    void PlayNamed(const std::string& name);

    ClipSet clips;
    bool playOnEnable = false;

    int playing = -1;
    double time = 0;
};

}  // namespace engine
