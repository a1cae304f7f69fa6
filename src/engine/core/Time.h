#pragma once

#include <cstdint>

namespace engine {

/// The engine's clocks, in seconds. They move only between frames, by the time that Engine::Step is given.
class Time {
public:
    static constexpr float FIXED_DELTA = 0.02f;
    static constexpr float MAX_DELTA = 0.1f;

    /// This frame's scaled time; FIXED_DELTA inside a fixed step. It is 0 while paused, so mind divisions.
    static float Delta();
    static float UnscaledDelta();
    /// Scaled time since the start.
    static double Now();
    /// Time since the start, paused or not.
    static double RealNow();
    /// The first frame is number 1.
    static std::int64_t Frame();

    static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);

    /// The machine's own clock, for timing logs and benchmarks. Play that depends on it can't be repeated.
    static double WallClock();

private:
    friend class FrameLoop;
    static void BeginFrame(float realSeconds);
    /// Enters the next fixed step that is due, or returns to frame time when there is none.
    static bool NextFixedStep();
};

}  // namespace engine
