#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace com::brantov::vorlune {

/// Plays the interface's short sounds by name, on the AudioSource of its own object.
class SoundFX final : public Component, public Singleton<SoundFX> {
public:
    static void Describe(Schema<SoundFX>& schema);

    /// Cuts off the sound that is playing. An unknown name does nothing.
    static void Play(std::string_view name);

private:
    void OnValidate() override;
    void OnCreate() override;

    std::vector<Asset<AudioClip>> audioClips;
    Ref<AudioSource> audioSource;
    std::map<std::string, Asset<AudioClip>, std::less<>> clips;
};

}  // namespace com::brantov::vorlune
