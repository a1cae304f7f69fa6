/*
 * Counts slow and fast frames and moves one step along a list of scales when either count is full,
 * after which both start anew.
 */
#include "engine/render/ResolutionGovernor.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array SCALES{1.0f, 0.85f, 0.72f, 0.6f, 0.5f};
constexpr float SLOW_MS = 30;
/// Fast enough to stay below SLOW_MS with the next step's 40 % more pixels.
constexpr float FAST_MS = 19;
constexpr int FRAMES_TO_LOWER = 8;
constexpr int FRAMES_TO_RAISE = 90;

}  // namespace

void ResolutionGovernor::NoteFrame(float drawMs) {
    // Slow, quick, slow leaves this count at 1, so a lone hitch fades. The fast count loses five
    // at a time, so raising needs a much steadier run.
    slowFrames = drawMs > SLOW_MS ? slowFrames + 1 : std::max(slowFrames - 1, 0);
    fastFrames = drawMs < FAST_MS ? fastFrames + 1 : std::max(fastFrames - 5, 0);
    if (slowFrames < FRAMES_TO_LOWER && fastFrames < FRAMES_TO_RAISE) return;
    step = std::clamp(step + (slowFrames >= FRAMES_TO_LOWER ? 1 : -1), 0, static_cast<int>(SCALES.size()) - 1);
    slowFrames = 0;
    fastFrames = 0;
}

float ResolutionGovernor::Scale() const {
    return SCALES[step];
}

}  // namespace engine
