#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace com::brantov::vorlune {

/// Plays one of its clips now and then: a bird, a cow, a dog far off. A pause counts from the end of the last clip.
class RandomSound final : public Component {
public:
    static void Describe(Schema<RandomSound>& schema);

    /// Unless one is playing.
    void PlaySoundNow();

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;

    Ref<AudioSource> audioSource;  // by default the one on its own object
    std::vector<Asset<AudioClip>> audioClips;
    float minPause = 1;
    float maxPause = 5;

    float timer = 0;
};

}  // namespace com::brantov::vorlune
