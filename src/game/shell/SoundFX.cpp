/*
 * Files the listed clips under their names at creation and plays them through one AudioSource that
 * doesn't loop. Without an instance, Play does nothing.
 */
#include "game/shell/SoundFX.h"

#include "engine/audio/AudioSource.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(SoundFX);

void SoundFX::Describe(Schema<SoundFX>& schema) {
    schema.Field("audioClips", &SoundFX::audioClips);
}

void SoundFX::OnValidate() {
    if (!GetComponent<AudioSource>()) Refuse("SoundFX needs an AudioSource on its object");
}

void SoundFX::OnCreate() {
    BecomeInstance();
    audioSource = GetComponent<AudioSource>();
    audioSource->SetLoop(false);
    for (const Asset<AudioClip>& clip : audioClips) {
        // try_emplace also reports a name already taken. The clips before this one are all filed,
        // so size + 1 is its place counted from 1. Filing ends here.
        if (!clip || !clips.try_emplace(clip->Name(), clip).second) {
            Log::Error("{}: sound {} is missing or has the name of an earlier one", *this, clips.size() + 1);
            return;
        }
    }
}

void SoundFX::Play(std::string_view name) {
    const Ref<SoundFX> instance = Instance();
    if (!instance) return;
    if (const auto found = instance->clips.find(name); found != instance->clips.end()) {
        instance->audioSource->Play(found->second);
    }
}

}  // namespace com::brantov::vorlune
