/*
 * Evaluates keyed values over time: the constructor completes the keys and their slopes, and At
 * finds the pair around a moment and eases between them. Repetition becomes one closing key equal
 * to the first, so At merely wraps the time.
 */
#include "engine/animation/Curve.h"

namespace engine {

namespace {

constexpr float BACK_OVERSHOOT = 1.7f;

/// The harmonic mean of the two secants, and 0 at a peak: a cubic with these slopes never overshoots its keys.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        // Secants of 1 and 3 give 1.5. Opposite signs or a zero leave 0, which also avoids
        // dividing by zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

Vec4 Secant(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        // Halfway, this is already 1.0875; it comes back to 1 at the end.
        case Ease::Back: return 1 - left * left * ((BACK_OVERSHOOT + 1) * left - BACK_OVERSHOOT);
        case Ease::Step: return std::floor(t);
        case Ease::Smooth:
        case Ease::InOut: break;
    }
    return t * t * (3 - 2 * t);
}

Curve::Curve(std::vector<Key> newKeys, float period, float lead)
    : keys(std::move(newKeys)), period(period), lead(lead) {
    if (IsConstant()) return;
    const float loopEnd = keys.front().time + period;
    // Keys at 0 and 1 with a period of 2 gain a third at 2. A last key already there serves
    // instead.
    if (period > 0 && keys.back().time < loopEnd - 1e-4f) keys.push_back({loopEnd, keys[0].value, keys[0].ease});
    FindSlopes();
}

void Curve::FindSlopes() {
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        keys[i].slope = SlopeBetween(Secant(keys[i - 1], keys[i]), Secant(keys[i], keys[i + 1]));
    }
    if (period > 0) {
        // Both ends share a slope, so the seam is smooth. Without a period they stay at rest.
        keys[0].slope = keys[last].slope = SlopeBetween(Secant(keys[last - 1], keys[last]), Secant(keys[0], keys[1]));
    }
}

Vec4 Curve::At(double seconds) const {
    const Key& first = keys.front();
    if (period > 0) {
        // The floor also wraps times before the first key: -0.25 rounds become 0.75.
        const double rounds = (seconds + lead - first.time) / period;
        seconds = first.time + (rounds - std::floor(rounds)) * period;
    }
    const auto time = static_cast<float>(seconds);
    if (time <= first.time) return first.value;
    if (time >= keys.back().time) return keys.back().value;

    const Key* to = &first + 1;
    while (to->time <= time) ++to;
    const Key& from = to[-1];
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 eased = from.value + (to->value - from.value) * Eased(to->ease, t);
    if (to->ease != Ease::Smooth) return eased;
    // Adds the keys' slopes to the eased value; the term vanishes at both keys. The span turns
    // slopes per second into slopes per leg.
    return eased + (from.slope * (1 - t) - to->slope * t) * (t * (1 - t) * span);
}

}  // namespace engine
