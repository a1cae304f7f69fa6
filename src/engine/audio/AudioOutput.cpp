/*
 * Plays the sources through a fixed set of OpenAL voices, on the sound card or into memory. Each
 * update first follows the busy voices, which frees those that are finished or unheard, then
 * starts the audible sources that have no voice. Clips are decoded once into buffers that the
 * voices share. Loudness over distance is worked out here, and OpenAL positions serve for panning
 * alone.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int VOICE_COUNT = 48;
/// Decoding takes about 2 ms for each second. Longer clips are left to a worker, and join in when it is done.
constexpr float MAX_SECONDS_DECODED_AT_ONCE = 1.5f;
/// Keeps every direction a little in front, so that no sound is in one ear alone or flips sides close by.
constexpr float PAN_SOFTENING = 0.6f;

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(Target target) {
    constexpr ALCint CAPTURE_FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         Audio::CAPTURE_RATE,
                                         0};
    const bool isCapture = target == Target::Memory;
    ALCdevice* device = isCapture ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, isCapture ? CAPTURE_FORMAT : nullptr);
    if (context) return std::make_unique<AudioOutput>(target, device, context);
    // No output exists yet that would own the device, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
}

AudioOutput::AudioOutput(Target target, ALCdevice* device, ALCcontext* context)
    : target(target), device(device), context(context), voices(VOICE_COUNT) {
    // The calls below act on the current context, so this has to come first.
    alcMakeContextCurrent(context);
    // OpenAL must not fade with distance itself, or it would do so on top of GainOf.
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices) alGenSources(1, &voice.id);
    Guarded([this] { mixer = LoadAsset<AudioMixer>(AudioMixer::ADDRESS); });
}

AudioOutput::~AudioOutput() {
    // OpenAL won't delete a buffer that a source still uses, so the sources go first. The context
    // must be current for both and is let go before it is destroyed; the device closes last.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.id);
    for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioOutput::Update(const Registry<AudioSource>& sources, const Transform* ears) {
    alListenerf(AL_GAIN, mixer ? mixer->Gain() : 1);
    for (Voice& voice : voices) {
        if (voice.buffer) Follow(voice, ears);
    }
    for (AudioSource& source : sources) {
        const bool isHeard = source.IsPlaying() && source.position >= 0 && GainOf(source, ears) > 0;
        // A source has one voice at most. One that got none, because all were busy or its clip is
        // still being decoded, is tried again on the next update.
        if (isHeard && std::ranges::none_of(voices, [&](const Voice& voice) { return voice.source == &source; })) {
            Start(source, ears);
        }
    }
    DropUnusedBuffers();
}

std::vector<float> AudioOutput::Capture(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    // With a sound card as the target, the samples stay zero.
    if (target == Target::Memory) alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

ALuint AudioOutput::BufferFor(const Asset<AudioClip>& clip) {
    // The buffers hold their clips weakly, and the lock of a clip that has gone is empty, so it
    // can't match a living one.
    auto buffer = std::ranges::find_if(buffers, [&](const Buffer& known) { return known.clip.lock() == clip; });
    if (buffer == buffers.end()) {
        // When mixing into memory, every clip is decoded on the spot, so the result does not
        // depend on how fast a worker is.
        const bool isLong = target == Target::SoundCard && clip->Length() > MAX_SECONDS_DECODED_AT_ONCE;
        const std::launch when = isLong ? std::launch::async : std::launch::deferred;
        // The task holds the clip, which therefore can't go while a worker is reading it.
        buffer = buffers.insert(buffer, {clip, std::async(when, [clip] { return clip->Decode(); })});
    }
    // A deferred decode never reports a timeout, so get() runs it right here, while a busy worker
    // does report one and leaves the id at 0. Afterwards the future is no longer valid. A clip
    // that failed thus keeps id 0 and is not decoded again while this entry lasts.
    if (buffer->decoding.valid() && buffer->decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        Guarded([&] {
            const std::vector<std::int16_t> samples = buffer->decoding.get();
            alGenBuffers(1, &buffer->id);
            alBufferData(buffer->id, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(std::span(samples).size_bytes()), clip->SampleRate());
        });
    }
    return buffer->id;
}

void AudioOutput::DropUnusedBuffers() {
    std::erase_if(buffers, [this](const Buffer& buffer) {
        // The id is tested first because free voices have buffer 0 as well and would otherwise
        // count as users of a buffer without an id. Deleting id 0 does nothing.
        if (!buffer.clip.expired() || (buffer.id && std::ranges::count(voices, buffer.id, &Voice::buffer)))
            return false;
        alDeleteBuffers(1, &buffer.id);
        return true;
    });
}

void AudioOutput::Start(AudioSource& source, const Transform* ears) {
    // A voice whose buffer is 0 is free.
    const auto voice = std::ranges::find(voices, 0u, &Voice::buffer);
    const ALuint buffer = voice == voices.end() ? 0 : BufferFor(source.clip);
    if (!buffer) return;
    *voice = {voice->id, source, source.take, buffer};
    // Attached before the offset is set, since the offset refers to the attached buffer.
    alSourcei(voice->id, AL_BUFFER, static_cast<ALint>(buffer));
    // Being a frame or two late, after a delay or for decoding, must not cost the sound its attack.
    alSourcef(voice->id, AL_SEC_OFFSET, source.PlayTime() > Time::MAX_DELTA ? source.PlayTime() : 0);
    // Gain, pitch and place are set before playing, so that the first samples already have them.
    Adjust(*voice, ears);
    alSourcePlay(voice->id);
}

void AudioOutput::Follow(Voice& voice, const Transform* ears) {
    // A voice serves a single take. When the source has moved on to another, the voice is freed
    // here, and Update can start the new take in the same frame.
    if (!voice.source || voice.source->take != voice.take) return Release(voice);
    const AudioSource& source = *voice.source;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
    // Both sides must have stopped. If OpenAL is done a little early, freeing the voice would let
    // Update start the sound again; if the source is done first, the voice plays out its end.
    const bool hasRungOut = state == AL_STOPPED && source.state == AudioSource::State::Stopped;
    if (hasRungOut || GainOf(source, ears) <= 0) return Release(voice);

    Adjust(voice, ears);
    const bool isPaused = source.state == AudioSource::State::Paused;
    if (isPaused && state == AL_PLAYING) alSourcePause(voice.id);
    // Asking for AL_PAUSED matters, because playing a stopped voice would start it from the
    // beginning.
    if (!isPaused && state == AL_PAUSED) alSourcePlay(voice.id);
}

void AudioOutput::Release(Voice& voice) {
    // OpenAL refuses to change the buffer of a voice that is playing or paused, so it is stopped
    // first. Detaching is what later allows the buffer to be deleted.
    alSourceStop(voice.id);
    alSourcei(voice.id, AL_BUFFER, 0);
    voice = {voice.id};
}

void AudioOutput::Adjust(const Voice& voice, const Transform* ears) {
    const AudioSource& source = *voice.source;
    alSourcef(voice.id, AL_GAIN, GainOf(source, ears));
    alSourcef(voice.id, AL_PITCH, source.Rate());
    alSourcei(voice.id, AL_LOOPING, source.loop);

    // OpenAL's listener stays at its origin and looks along -z.
    Vec3 way(0);
    if (source.spatial && ears) {
        way = ears->InverseTransformDirection(source.GetTransform().Position() - ears->Position());
        // From a distance of 1 on, just the direction counts; closer in, the vector shrinks and
        // the sound drifts to the middle. At 5 along the ears' x axis the position becomes (1, 0,
        // -0.6), at 0.2 it is (0.2, 0, -0.6).
        way /= std::max(glm::length(way), 1.0f);
    }
    // Height is dropped and what lies behind is folded to the front. A sound that is not spatial
    // ends up straight ahead.
    alSource3f(voice.id, AL_POSITION, way.x, 0, -(std::abs(way.z) + PAN_SOFTENING));
}

float AudioOutput::GainOf(const AudioSource& source, const Transform* ears) {
    const float volume = Clamp01(source.volume);
    if (!source.spatial || !ears) return volume;
    const float distance =
        std::max(glm::distance(source.GetTransform().Position(), ears->Position()), source.minDistance);
    const float farness = InverseLerp(source.minDistance, source.maxDistance, distance);
    // Full volume up to minDistance, then falling to zero at maxDistance, where the voice is given
    // up. With distances of 1 and 11, a source 6 away has a farness of 0.5 and gets 1/6 * 0.75 =
    // 0.125 of its volume.
    return volume * source.minDistance / distance * (1 - farness * farness);
}

}  // namespace engine
