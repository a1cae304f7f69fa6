/*
 * Loads, measures, shapes and saves interleaved samples, with libsndfile doing the file work. Peak
 * and Loudness only measure; Level and Trim take their gain or threshold from them and, like Fold,
 * change the samples in place. Lengths are counted in samples, so a cut has to fall between whole
 * frames to keep the channels in place.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <sndfile.h>

namespace soundgen {

namespace {

constexpr float LOUDNESS_SECONDS = 0.2f;
constexpr float RUMBLE_HERTZ = 100;
// The encoder adds to peaks, so they stay 3 dB short of full scale.
constexpr float CEILING = 0.7f;
constexpr float KNEE = 0.45f;
constexpr float SILENCE_BELOW_PEAK = -54;

using File = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

File Open(const std::filesystem::path& path, int mode, SF_INFO& info) {
    File file(sf_open(path.c_str(), mode, &info), sf_close);
    if (!file) throw std::runtime_error("Can't open " + path.string());
    return file;
}

}  // namespace

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

Sound Sound::Read(const std::filesystem::path& file) {
    SF_INFO info{};
    const File opened = Open(file, SFM_READ, info);
    Sound sound{info.samplerate, info.channels, std::vector<float>(info.frames * info.channels)};
    sf_read_float(opened.get(), sound.samples.data(), std::ssize(sound.samples));
    return sound;
}

void Sound::WriteWav(const std::filesystem::path& file) const {
    SF_INFO info{.samplerate = rate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_32};
    if (sf_write_float(Open(file, SFM_WRITE, info).get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error("Can't write " + file.string());
    }
}

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Sound::Loudness() const {
    const auto window = static_cast<std::size_t>(LOUDNESS_SECONDS * static_cast<float>(rate)) * channels;
    const float follow = 2 * std::numbers::pi_v<float> * RUMBLE_HERTZ / static_cast<float>(rate);
    std::vector<float> rumble(channels);
    std::vector<float> powers(window);
    double sum = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Follows the slow part of one channel; what is left without it is measured.
        float& low = rumble[i % channels];
        low += (samples[i] - low) * follow;
        const float power = (samples[i] - low) * (samples[i] - low);
        sum += power - std::exchange(powers[i % window], power);
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Sound::Level(float decibels) {
    const float peak = Peak();
    if (peak == 0) return;
    // The second limit lets the highest peak reach 1.05 before rounding, which the curve below
    // brings down to about 0.696, just short of the ceiling.
    const float gain = std::min(FromDecibels(decibels) / Loudness(), 1.5f * CEILING / peak);
    for (float& sample : samples) {
        const float size = std::abs(sample) * gain;
        const float rounded = KNEE + (CEILING - KNEE) * std::tanh((size - KNEE) / (CEILING - KNEE));
        sample = std::copysign(size > KNEE ? rounded : size, sample);
    }
}

void Sound::Fold(std::size_t frames) {
    const std::size_t size = frames * channels;
    // The remainder lets a tail longer than the loop wrap round several times.
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void Sound::Trim() {
    const float floor = Peak() * FromDecibels(SILENCE_BELOW_PEAK);
    if (floor == 0) return;
    const auto isHeard = [floor](float sample) { return std::abs(sample) > floor; };
    const auto last = std::find_if(samples.rbegin(), samples.rend(), isHeard).base() - samples.begin();
    const auto first = std::find_if(samples.begin(), samples.end(), isHeard) - samples.begin();
    // The end is cut first, because erasing the start would shift the index of the end. Both cuts
    // keep whole frames: in stereo, an end of 7 goes up to 8 and a start of 5 down to 4.
    samples.resize((last + channels - 1) / channels * channels);
    samples.erase(samples.begin(), samples.begin() + first / channels * channels);

    // A hundredth of a second, but at most a quarter of what is left. The very last sample becomes
    // 0.
    const std::size_t fade = std::min<std::size_t>(rate / 100 * channels, samples.size() / 4);
    for (std::size_t i = 0; i < fade; ++i) samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace soundgen
