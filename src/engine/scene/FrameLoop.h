#pragma once

#include <array>

#include "engine/core/Event.h"

namespace engine {

/// The places in a frame where services do their work, in the order in which they come.
enum class Phase {
    Loading,     ///< scenes come and go, loads complete
    Devices,     ///< the events that the host has queued become this frame's input
    Pointer,     ///< the interface's pointer handlers
    Physics,     ///< in each fixed step, after OnFixedUpdate; then come OnEarlyUpdate, OnUpdate and the routines
    Navigation,  ///< agents walk
    Animation,   ///< timelines, clips, state machines, look-at; then comes OnLateUpdate
    Particles,
    Audio,
    Layout,  ///< the interface settles
    Draw,    ///< then come the end-of-frame routines, and destruction
    Count
};

/// Runs frames; reached as Global<FrameLoop>(). A service subscribes to its phase when it is first used.
class FrameLoop {
public:
    Event<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }
    void Step(float realSeconds);

private:
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases;
};

}  // namespace engine
