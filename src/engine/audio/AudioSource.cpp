/*
 * Keeps the playback clock of a source; no sound is made here. Both forms of Play end in
 * PlayDelayed, which stops first and then sets the state and a position that Advance moves on,
 * scaled by the pitch. While enabled, the source is listed in the global Audio, and switching it
 * off stops it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Global.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip, &AudioSource::Stop);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("pitch", &AudioSource::pitch);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("playOnEnable", &AudioSource::playOnEnable);
    schema.Field("spatial", &AudioSource::spatial);
    schema.Field("minDistance", &AudioSource::minDistance);
    schema.Field("maxDistance", &AudioSource::maxDistance);
    schema.Method("Play", static_cast<void (AudioSource::*)()>(&AudioSource::Play));
    schema.Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Asset<AudioClip> newClip) {
    if (newClip != clip && state != State::Stopped) Stop();
    clip = std::move(newClip);
}

void AudioSource::Play(Asset<AudioClip> newClip) {
    SetClip(std::move(newClip));
    Play();
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!clip || !Enabled() || !Object().IsActive()) return;
    state = State::Playing;
    // The delay is kept in clip seconds, as Advance adds time at the same rate: 2 seconds at pitch
    // 1.5 give -3, which takes 2 seconds to reach 0 if the pitch stays.
    position = -std::max(seconds, 0.0f) * Rate();
}

void AudioSource::Stop() {
    ++take;
    // Holds only when the source and its object are on but OnEnable is still to come, so that a
    // call made this early wins over playOnEnable.
    isOverruled = !IsActiveAndEnabled() && Enabled() && Object().IsActive();
    state = State::Stopped;
    position = 0;
}

void AudioSource::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void AudioSource::Resume() {
    if (state == State::Paused) state = State::Playing;
}

void AudioSource::OnValidate() {
    if (minDistance <= 0 || maxDistance <= minDistance) Refuse("minDistance must lie between 0 and maxDistance");
}

void AudioSource::OnEnable() {
    Global<Audio>().sources.Add(*this);
    if (playOnEnable && !isOverruled) Play();
    isOverruled = false;
}

void AudioSource::OnDisable() {
    Global<Audio>().sources.Remove(*this);
    Stop();
    // Stop may just have set the flag, which would suppress playOnEnable the next time.
    isOverruled = false;
}

void AudioSource::Advance(float seconds) {
    if (state != State::Playing) return;
    position += seconds * Rate();
    if (position < clip->Length()) return;
    if (loop) {
        // Keeps the overshoot, so a 3 second clip that reaches 3.2 goes on at 0.2.
        position = std::fmod(position, clip->Length());
    } else {
        // The take stays, so the output lets its voice ring out.
        state = State::Stopped;
        position = 0;
    }
}

}  // namespace engine
