/*
 * Keeps one Clock, shared through Global, which the getters of Time read. BeginFrame advances the
 * scaled and the real time and adds the scaled part to a debt, which NextFixedStep then pays off
 * by one FIXED_DELTA per call.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Global.h"

namespace engine {
namespace {

struct Clock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double realNow = 0;
    double owedToFixedSteps = 0;
    std::int64_t frame = 0;
    bool isInFixedStep = false;
};

}  // namespace

float Time::Delta() {
    const Clock& clock = Global<Clock>();
    return clock.isInFixedStep ? FIXED_DELTA : clock.delta;
}

float Time::UnscaledDelta() {
    return Global<Clock>().unscaledDelta;
}

double Time::Now() {
    return Global<Clock>().now;
}

double Time::RealNow() {
    return Global<Clock>().realNow;
}

std::int64_t Time::Frame() {
    return Global<Clock>().frame;
}

float Time::Scale() {
    return Global<Clock>().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so it can't turn Now() back.
    Global<Clock>().scale = std::max(scale, 0.0f);
}

double Time::WallClock() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Time::BeginFrame(float realSeconds) {
    Clock& clock = Global<Clock>();
    // A hitch of 0.5 s counts as 0.1 s, which also bounds the fixed steps that one frame can add.
    clock.unscaledDelta = std::clamp(realSeconds, 0.0f, MAX_DELTA);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.now += clock.delta;
    clock.realNow += clock.unscaledDelta;
    clock.owedToFixedSteps += clock.delta;
    ++clock.frame;
}

bool Time::NextFixedStep() {
    Clock& clock = Global<Clock>();
    // With 0.05 s owed, two calls return true and the third false, carrying 0.01 s over. That last
    // call also switches Delta() back to frame time.
    clock.isInFixedStep = clock.owedToFixedSteps >= FIXED_DELTA;
    if (clock.isInFixedStep) clock.owedToFixedSteps -= FIXED_DELTA;
    return clock.isInFixedStep;
}

}  // namespace engine
