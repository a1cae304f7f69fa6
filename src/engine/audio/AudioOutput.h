#pragma once

#include <future>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"

namespace engine {

/// Makes the sources heard through OpenAL. It only follows them: nothing here ever reaches back into the game.
class AudioOutput {
public:
    enum class Target { SoundCard, Memory };

    /// Null when there is no such device.
    static std::unique_ptr<AudioOutput> Open(Target target);

    AudioOutput(Target target, ALCdevice* device, ALCcontext* context);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void Update(const Registry<AudioSource>& sources, const Transform* ears);
    std::vector<float> Capture(int frames);

private:
    struct Voice {
        ALuint id = 0;
        Ref<AudioSource> source;
        unsigned take = 0;
        ALuint buffer = 0;  // 0 while the voice is free
    };

    /// A clip's decoded samples, kept for as long as the clip is loaded.
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        std::future<std::vector<std::int16_t>> decoding;
        ALuint id = 0;  // 0 until decoded, and for good when that failed
    };

    ALuint BufferFor(const Asset<AudioClip>& clip);
    void DropUnusedBuffers();
    void Start(AudioSource& source, const Transform* ears);
    void Follow(Voice& voice, const Transform* ears);
    static void Release(Voice& voice);
    static void Adjust(const Voice& voice, const Transform* ears);
    static float GainOf(const AudioSource& source, const Transform* ears);

    Target target;
    ALCdevice* device;
    ALCcontext* context;
    Asset<AudioMixer> mixer;
    std::vector<Voice> voices;
    std::vector<Buffer> buffers;
};

}  // namespace engine
