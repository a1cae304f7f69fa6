#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// An Ogg Vorbis sound. Loading only reads its header and length; it is decoded when an output first plays it.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Load(AssetFile file);
    /// A clip that only takes time.
    static std::shared_ptr<AudioClip> Silence(std::string name, float seconds);

    const std::string& Address() const { return address; }
    /// The file's name without folder and extension.
    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

    /// Interleaved samples. Safe on any thread. Throws ContentError.
    std::vector<std::int16_t> Decode() const;

private:
    std::string address;
    std::string name;
    std::string bytes;
    std::int64_t frames = 0;
    int channels = 1;
    int sampleRate = 16000;
};

}  // namespace engine
