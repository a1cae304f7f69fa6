/*
 * Draws repeatable numbers by stepping a 64-bit state and mixing it; the other draws are all built
 * on Next().
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

// Separate states, so drawing from one doesn't shift the other's sequence.
struct Generators {
    Random game{1};
    Random looks{2};
};

}  // namespace

void Random::Seed(std::uint64_t seed) {
    state = seed;
}

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated numbers.
std::uint32_t Random::Next() {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = state;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result stays just below 1.
    return static_cast<float>(Next() >> 8) / static_cast<float>(1 << 24);
}

int Random::Range(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // Scales 32 random bits to the span: for Range(0, 6), a draw of 0x80000000 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Rejecting the cube's corners keeps the points evenly spread.
        if (SqrLength(point) <= 1) return point;
    }
}

Random& GameRandom() {
    return Global<Generators>().game;
}

Random& LooksRandom() {
    return Global<Generators>().looks;
}

}  // namespace engine
