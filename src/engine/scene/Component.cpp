/*
 * Forwards what a component asks for to two shared services, Lifecycle for switching, destruction
 * and ticks, and RoutineScheduler for routines, so that the component itself carries little more
 * than flags.
 */
#include "engine/scene/Component.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Global<Lifecycle>().UpdateLiveness(*this);
}

void Component::Destroy() {
    Global<Lifecycle>().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive()) {
        // While a scene goes down its objects still talk to each other, and that is nobody's mistake.
        if (object->GetScene().IsRunning()) Log::Error("Can't start a routine on '{0}', which is inactive", Name());
        return {};
    }
    // Set before Start, which runs the routine up to its first wait, so that a StopAllRoutines
    // called in there finds the flag up.
    hasRoutines = true;
    return Global<RoutineScheduler>().Start(std::move(routine), *this, Name());
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Global<RoutineScheduler>().StopAll(*this);
}

void Component::Refuse(std::string_view message) const {
    // A component made by code has no file of its own, so the object's location is blamed instead.
    throw ContentError(source.file ? source : object->Source(), message);
}

// Getting here means that the class has no override, so later ticks can leave the component out.
void Component::OnFixedUpdate() {
    Global<Lifecycle>().IgnoreTick(*this, FixedTick);
}

void Component::OnEarlyUpdate() {
    Global<Lifecycle>().IgnoreTick(*this, EarlyTick);
}

void Component::OnUpdate() {
    Global<Lifecycle>().IgnoreTick(*this, UpdateTick);
}

void Component::OnLateUpdate() {
    Global<Lifecycle>().IgnoreTick(*this, LateTick);
}

}  // namespace engine
