#pragma once

#include <memory>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

class AudioListener;
class AudioOutput;
class AudioSource;
class Transform;

/// Moves all sources on and hands them to the output, if one is open. Reached as Global<Audio>().
class Audio : public Tracked {
public:
    static constexpr int CAPTURE_RATE = 44100;

    Audio();
    ~Audio() override;

    /// Opens the sound card. False when there is none, and the game goes on in silence.
    bool OpenOutput();
    /// Opens an output that mixes into memory instead.
    bool OpenCapture();
    /// The next stretch of the captured mix, left and right in turn.
    std::vector<float> Capture(float seconds);

private:
    friend class AudioListener;
    friend class AudioSource;

    const Transform* Ears() const;
    void Update();

    Registry<AudioSource> sources;
    std::vector<Ref<AudioListener>> listeners;
    std::unique_ptr<AudioOutput> output;
};

}  // namespace engine
