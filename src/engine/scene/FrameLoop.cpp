/*
 * Runs one frame by calling component ticks, phase subscribers and routines in a fixed order, so
 * that later stages can use what earlier ones settled.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/Global.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

void FrameLoop::Step(float realSeconds) {
    Lifecycle& components = Global<Lifecycle>();
    RoutineScheduler& routines = Global<RoutineScheduler>();
    Time::BeginFrame(realSeconds);

    On(Phase::Loading).Raise();
    // Stands before the ticks because OnStart must precede a component's first update.
    components.StartPending();
    On(Phase::Devices).Raise();
    On(Phase::Pointer).Raise();

    // Runs not at all or several times in a frame, depending on the time that has passed.
    while (Time::NextFixedStep()) {
        components.Tick(Component::FixedTick);
        On(Phase::Physics).Raise();
    }

    components.Tick(Component::EarlyTick);
    components.Tick(Component::UpdateTick);
    routines.RunFrame();
    On(Phase::Navigation).Raise();
    On(Phase::Animation).Raise();
    components.Tick(Component::LateTick);

    On(Phase::Particles).Raise();
    On(Phase::Audio).Raise();
    On(Phase::Layout).Raise();
    On(Phase::Draw).Raise();

    routines.RunEndOfFrame();
    // Comes last, so that what was destroyed during the frame stays usable until its end.
    components.DestroyPending();
}

}  // namespace engine
