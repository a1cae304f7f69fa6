#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace engine {

/// A small generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    /// In 0..1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but without `end`; `min` when the range is empty.
    int Range(int min, int end);
    Vec3 InsideUnitSphere();

    /// The list must not be empty.
    template <class List>
    const auto& Pick(const List& list) {
        return std::data(list)[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state = 0;
};

/// For everything that decides how the game goes.
Random& GameRandom();
/// For what is only seen or heard, so that it can't disturb the course of the game.
Random& LooksRandom();

}  // namespace engine
