#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

/// Samples in memory; full scale is 1.
struct Sound {
    static Sound Read(const std::filesystem::path& file);
    void WriteWav(const std::filesystem::path& file) const;

    std::size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    /// The mean power of its loudest fifth of a second, as an amplitude. Rumble that small speakers lose counts less.
    float Loudness() const;

    /// Brings it to that loudness in decibels as far as its peaks allow, which are rounded off well below full scale.
    void Level(float decibels);
    /// Adds all that lies beyond `frames` onto the beginning, so that the end runs into the start without a seam.
    void Fold(std::size_t frames);
    /// Cuts the silence off both ends, and fades what remains of them.
    void Trim();

    int rate = 0;
    int channels = 1;
    std::vector<float> samples;  ///< interleaved
};

float FromDecibels(float decibels);

}  // namespace soundgen
