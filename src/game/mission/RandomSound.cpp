/*
 * Counts down a random pause, plays a random clip and draws the next pause. OnValidate sees to the
 * source that the other methods use unchecked.
 */
#include "game/mission/RandomSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(RandomSound);

void RandomSound::Describe(Schema<RandomSound>& schema) {
    schema.Field("audioSource", &RandomSound::audioSource);
    schema.Field("audioClips", &RandomSound::audioClips);
    schema.Field("minPause", &RandomSound::minPause);
    schema.Field("maxPause", &RandomSound::maxPause);
    schema.Method("PlaySoundNow", &RandomSound::PlaySoundNow);
}

void RandomSound::PlaySoundNow() {
    if (!audioSource->IsPlaying() && !audioClips.empty()) audioSource->Play(LooksRandom().Pick(audioClips));
}

void RandomSound::OnValidate() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    if (!audioSource) Refuse("A RandomSound needs an AudioSource");
}

void RandomSound::OnCreate() {
    // The first clip waits for a pause too.
    timer = LooksRandom().Range(minPause, maxPause);
}

void RandomSound::OnUpdate() {
    // The countdown stands still while a clip plays.
    if (audioSource->IsPlaying()) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    PlaySoundNow();
    // Drawn even if there was no clip to play, so an empty list just begins another pause.
    timer = LooksRandom().Range(minPause, maxPause);
}

}  // namespace com::brantov::vorlune
