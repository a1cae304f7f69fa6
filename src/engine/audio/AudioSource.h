#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, flat or from its object's place.
///
/// It runs on the engine's unscaled clock, so it goes on while the game is paused and takes the same time with or
/// without a sound card. Switching it or its object off stops it.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Another clip than the present one stops the source.
    void SetClip(Asset<AudioClip> newClip);
    /// 0..1.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    /// Scales speed and pitch together.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    /// From the start. Nothing happens without a clip, or while the source or its object is off.
    void Play() { PlayDelayed(0); }
    void Play(Asset<AudioClip> newClip);
    /// Counts as playing during the delay.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    /// Goes on from where Pause left it; a stopped source stays stopped.
    void Resume();

    /// False while paused.
    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip; 0 when stopped or still waiting to start.
    float PlayTime() const { return static_cast<float>(std::max(position, 0.0)); }

private:
    friend class Audio;
    friend class AudioOutput;

    enum class State { Stopped, Playing, Paused };

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    float Rate() const { return std::clamp(pitch, 0.1f, 4.0f); }

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool spatial = false;
    float minDistance = 2;   // metres within which a spatial source is at full volume
    float maxDistance = 30;  // and where it has faded out

    State state = State::Stopped;
    double position = 0;       // negative during a delay
    bool isOverruled = false;  // played or stopped by a neighbour that woke first, so playOnEnable must not interfere
    unsigned take = 0;         // changes with every start and stop, which tells the output to drop its voice
};

}  // namespace engine
