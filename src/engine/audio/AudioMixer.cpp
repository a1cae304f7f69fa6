/*
 * Holds one level in decibels, reached by name or through the asset's fields, and turns it into a
 * linear factor.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioMixer::Describe(Schema<AudioMixer>& schema) {
    schema.Field(MASTER_VOLUME, &AudioMixer::masterVolume);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    if (name != MASTER_VOLUME) return false;
    masterVolume = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    return name == MASTER_VOLUME ? std::optional(masterVolume) : std::nullopt;
}

float AudioMixer::Gain() const {
    // -20 dB gives 0.1. Levels above 0 dB count as 0, and from SILENCE down the factor is exactly
    // zero.
    return masterVolume > SILENCE ? std::pow(10.0f, std::min(masterVolume, 0.0f) / 20) : 0;
}

}  // namespace engine
