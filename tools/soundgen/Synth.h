#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace soundgen {

inline constexpr int SAMPLE_RATE = 32000;

/// The same numbers on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    /// In -1..1.
    float Roll() {
        state = state * 6364136223846793005 + 1442695040888963407;
        return static_cast<float>(state >> 40) / (1 << 23) - 1;
    }

private:
    std::uint64_t state;
};

enum class Wave { Noise, Pink, Brown, Sine, Triangle, Saw, Square };

/// Values spread evenly over the length of a note.
using Sweep = std::vector<float>;

/// How a note sounds: a wave, through filters, under an envelope. docs/sound.md explains the fields.
struct Timbre {
    bool IsNoise() const { return wave <= Wave::Brown; }

    Wave wave = Wave::Noise;
    Sweep pitch{1};
    std::map<float, float> partials{{1, 1}};
    float detune = 0;
    std::array<float, 2> vibrato{};
    float jitter = 0;
    float breath = 0;

    Sweep lowpass;
    Sweep highpass;
    std::vector<Sweep> bands;
    float q = 2;

    float attack = 0.002f;
    float decay = 0;
    float release = 0.01f;
    Sweep swell{1};
    std::array<float, 2> tremolo{};
    std::array<float, 2> flutter{};
};

struct Note {
    float time = 0;
    float seconds = 0;  ///< the release comes on top
    float pitch = 1;    ///< multiplies the timbre's
    float color = 1;    ///< multiplies the filters' frequencies
    float gain = 1;
    /// Fills a whole loop: its sweeps come round again, and it fades into itself.
    bool isDrone = false;
};

/// Adds the note to the samples, which grow as needed.
void Play(const Timbre& timbre, const Note& note, Dice& dice, std::vector<float>& samples);

}  // namespace soundgen
