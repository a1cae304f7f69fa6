/*
 * Computes the samples of single notes. Play makes room for a note and runs a fresh Player over
 * it, adding to what is there, so overlapping notes mix. In the Player a sample starts as noise or
 * a sum of oscillators, passes the bands, lowpass and highpass, and is then scaled by envelope,
 * wobble and swell. Random values come from the caller's Dice, so notes must be played in the same
 * order to sound the same.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace soundgen {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TICK = 1.0f / SAMPLE_RATE;
// This is 14400 Hz, below half the sample rate, where the tangent in Filter::Tune would run off to
// infinity.
constexpr float HIGHEST_HERTZ = 0.45f * SAMPLE_RATE;
constexpr int SAMPLES_PER_TUNING = 16;
constexpr float DRONE_FADE = 0.25f;
constexpr float DECAY_RATE = 4.6f;  // falls by 40 dB in the decay time

// Progress must lie in 0..1 and the sweep must not be empty. {100, 200, 400} at 0.75 lies halfway
// between the last two and gives 300; a single value holds throughout.
float ValueAt(const Sweep& sweep, float progress) {
    const float along = progress * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<std::size_t>(along);
    return std::lerp(sweep[index], sweep[std::min(index + 1, sweep.size() - 1)], along - std::floor(along));
}

/// A state-variable filter, which stays stable while its frequency sweeps.
struct Filter {
    // Leaves the filter's memory alone, so it can be retuned in the middle of a note. It has to
    // come before the first Feed.
    void Tune(float hertz, float q = 0.707f) {
        g = std::tan(PI * std::clamp(hertz, 10.0f, HIGHEST_HERTZ) * TICK);
        damping = 1 / q;
    }

    Filter& Feed(float input) {
        high = (input - (damping + g) * first - second) / (1 + g * (g + damping));
        band = g * high + first;
        low = g * band + second;
        first = band + g * high;
        second = low + g * band;
        return *this;
    }

    float g = 0, damping = 0;
    float first = 0, second = 0;
    float low = 0, band = 0, high = 0;
};

/// Glides from one random value in -1..1 to the next.
struct Drift {
    // Progress starts at 1, so the first call already draws a target, and the value sets out from
    // 0. At 0 hertz it stays there.
    float Next(float hertz, Dice& dice) {
        progress += hertz * TICK;
        if (progress >= 1) {
            progress = 0;
            from = to;
            to = dice.Roll();
        }
        return from + (to - from) * progress * progress * (3 - 2 * progress);
    }

    float from = 0, to = 0, progress = 1;
};

struct Oscillator {
    float Next(Wave wave, float hertz) {
        const float step = hertz * ratio * TICK;
        // Partials this high would come near folding back as false tones, so they are silent.
        if (step > HIGHEST_HERTZ * TICK) return 0;
        phase += step;
        phase -= std::floor(phase);
        const auto at = static_cast<float>(phase);
        gain *= fading;
        switch (wave) {
            case Wave::Triangle: return gain * (4 * std::abs(at - 0.5f) - 1);
            case Wave::Saw: return gain * Saw(at, step);
            // Two saws half a turn apart: their slopes cancel and leave -1 in the first half and 1
            // in the second.
            case Wave::Square: return gain * (Saw(at, step) - Saw(at < 0.5f ? at + 0.5f : at - 0.5f, step));
            default: return gain * std::sin(2 * PI * at);
        }
    }

    /// With its edge rounded over two samples, against aliasing.
    static float Saw(float at, float step) {
        // Right at the edge this is 1 and its counterpart 0, so the saw passes through 0 on its
        // way from 1 to -1.
        const float after = std::max(1 - at / step, 0.0f);
        const float before = std::max(1 - (1 - at) / step, 0.0f);
        return 2 * at - 1 + after * after - before * before;
    }

    float ratio = 1;
    float gain = 1;
    float fading = 1;
    double phase = 0;
};

// Sample has to be called with 0, 1, 2 and so on, since phases, filters and drifts carry over from
// call to call. The timbre, note and dice are held by reference and must outlive the player.
class Player {
public:
    Player(const Timbre& timbre, const Note& note, Dice& dice)
        : timbre(timbre), note(note), dice(dice), bands(timbre.bands.size()) {
        for (const auto& [ratio, gain] : timbre.partials) {
            // As in a struck string or bar, the higher partials die first.
            const float haste = timbre.decay > 0 ? (std::sqrt(ratio) - 1) * DECAY_RATE / timbre.decay : 0;
            // With ratio 4 and a decay of 1 second, haste is 4.6, which takes another 40 dB a
            // second on top of the envelope. The maximum keeps ratios below 1 from growing louder.
            const float fading = std::exp(-std::max(haste, 0.0f) * TICK);
            oscillators.push_back({ratio, gain, fading});
            if (timbre.detune == 0) continue;
            for (const float cents : {-timbre.detune, timbre.detune}) {
                oscillators.push_back({ratio * std::exp2(cents / 1200), gain * 0.7f, fading, dice.Roll()});
            }
        }
    }

    float Sample(int index) {
        const float time = static_cast<float>(index) * TICK;
        // A drone's progress starts over after its length, so its tail has the same sweep values
        // as the start it is folded onto.
        const float progress =
            note.isDrone ? std::fmod(time / note.seconds, 1.0f) : std::min(time / note.seconds, 1.0f);
        if (index % SAMPLES_PER_TUNING == 0) Tune(time, progress);
        float value = timbre.IsNoise() ? Noise() : Tone();
        if (!bands.empty()) {
            // The bands work side by side on the same input, and their sum takes its place.
            const float input = std::exchange(value, 0.0f);
            for (Filter& band : bands) value += band.Feed(input).band;
        }
        if (!timbre.lowpass.empty()) value = lowpass.Feed(value).low;
        if (!timbre.highpass.empty()) value = highpass.Feed(value).high;
        return value * note.gain * Envelope(time) * Wobble(time) * ValueAt(timbre.swell, progress);
    }

private:
    void Tune(float time, float progress) {
        const auto [rate, depth] = timbre.vibrato;
        hertz = note.pitch * ValueAt(timbre.pitch, progress) * (1 + depth * std::sin(2 * PI * rate * time));
        if (!timbre.lowpass.empty()) lowpass.Tune(ValueAt(timbre.lowpass, progress) * note.color);
        if (!timbre.highpass.empty()) highpass.Tune(ValueAt(timbre.highpass, progress) * note.color);
        for (std::size_t i = 0; i < bands.size(); ++i)
            bands[i].Tune(ValueAt(timbre.bands[i], progress) * note.color, timbre.q);
    }

    float Noise() {
        const float white = dice.Roll();
        if (timbre.wave == Wave::Noise) return white;
        slow += (white - slow) * 0.01f;
        medium += (white - medium) * 0.1f;
        return timbre.wave == Wave::Brown ? slow * 8 : slow * 4 + medium * 1.2f + white * 0.25f;
    }

    float Tone() {
        const float unsteady = hertz * (1 + timbre.jitter * pitchDrift.Next(70, dice));
        float value = timbre.breath * dice.Roll();
        for (Oscillator& oscillator : oscillators) value += oscillator.Next(timbre.wave, unsteady);
        return value;
    }

    float Envelope(float time) const {
        // The tail past the loop's end falls as the start rises: 0.1 seconds in, the shares are
        // 0.6 and 0.4.
        if (note.isDrone) {
            // Two stretches of noise add up by their power, two of a tone by their size.
            const float share = std::clamp(std::min(time, note.seconds + DRONE_FADE - time) / DRONE_FADE, 0.0f, 1.0f);
            return timbre.IsNoise() ? std::sqrt(share) : share;
        }
        // Reaches 0 just where Play stops, at the note's length plus its release.
        const float released = std::clamp(1 - (time - note.seconds) / timbre.release, 0.0f, 1.0f);
        const float decayed = timbre.decay > 0 ? std::exp(-DECAY_RATE * time / timbre.decay) : 1;
        return std::min(time / timbre.attack, 1.0f) * decayed * released * released;
    }

    float Wobble(float time) {
        const auto [rate, depth] = timbre.tremolo;
        const float steady = depth > 0 ? 1 - depth * (0.5f - 0.5f * std::cos(2 * PI * rate * time)) : 1;
        return steady * (1 + timbre.flutter[1] * gainDrift.Next(timbre.flutter[0], dice));
    }

    const Timbre& timbre;
    const Note& note;
    Dice& dice;
    std::vector<Oscillator> oscillators;
    std::vector<Filter> bands;
    Filter lowpass, highpass;
    Drift pitchDrift, gainDrift;
    float hertz = 0;
    float slow = 0, medium = 0;
};

}  // namespace

void Play(const Timbre& timbre, const Note& note, Dice& dice, std::vector<float>& samples) {
    const auto start = static_cast<std::size_t>(note.time * SAMPLE_RATE);
    const auto count = static_cast<int>((note.seconds + (note.isDrone ? DRONE_FADE : timbre.release)) * SAMPLE_RATE);
    samples.resize(std::max(samples.size(), start + count));
    Player player(timbre, note, dice);
    for (int i = 0; i < count; ++i) samples[start + i] += player.Sample(i);
}

}  // namespace soundgen
