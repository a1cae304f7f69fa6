/*
 * Counts down the time of each debug line in the Loading phase and drops those that have run out.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

DebugLines::DebugLines() {
    Global<FrameLoop>().On(Phase::Loading).Subscribe(this, &DebugLines::Age);
}

void DebugLines::Age() {
    for (Line& line : lines) line.secondsLeft -= Time::UnscaledDelta();
    // A line of 0 seconds goes at its first ageing, even if the delta is 0.
    std::erase_if(lines, [](const Line& line) { return line.secondsLeft <= 0; });
}

}  // namespace engine
