#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

/// The levels that all sound passes through. The output follows the asset at ADDRESS, which everybody shares.
class AudioMixer {
public:
    static constexpr std::string_view ADDRESS = "mixer.yaml";
    static constexpr std::string_view MASTER_VOLUME = "MasterVolume";
    static constexpr float SILENCE = -80;

    static void Describe(Schema<AudioMixer>& schema);

    /// Sets an exposed parameter, in decibels. False when there is none of that name.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;
    /// The master volume as a factor.
    float Gain() const;

private:
    float masterVolume = 0;
};

}  // namespace engine
