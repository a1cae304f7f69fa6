/*
 * Turns groups of objects on and off, at once or after a wait. A director raises one of four
 * events in a globally shared set, and every switcher enabled at that moment reacts, whichever
 * scene it is in. The delayed events go through AfterTime, which waits and then calls the same
 * methods as the immediate ones.
 */
#include "game/shell/helpers/SceneObjectSwitcher.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(CutsceneScriptDirector);
REGISTER_COMPONENT(SceneObjectSwitcher);

void CutsceneScriptDirector::Describe(Schema<CutsceneScriptDirector>& schema) {
    schema.Method("TriggerTrue", &CutsceneScriptDirector::TriggerTrue);
    schema.Method("TriggerFalse", &CutsceneScriptDirector::TriggerFalse);
    schema.Method("TriggerTrueDelayed", &CutsceneScriptDirector::TriggerTrueDelayed);
    schema.Method("TriggerFalseDelayed", &CutsceneScriptDirector::TriggerFalseDelayed);
}

void SceneObjectSwitcher::Describe(Schema<SceneObjectSwitcher>& schema) {
    schema.Field("targetObjects", &SceneObjectSwitcher::targetObjects);
    schema.Field("switchOnAwake", &SceneObjectSwitcher::switchOnAwake);
    schema.Field("timer", &SceneObjectSwitcher::timer);
    schema.Method("TurnTargetsOn", &SceneObjectSwitcher::TurnTargetsOn);
    schema.Method("TurnTargetsOff", &SceneObjectSwitcher::TurnTargetsOff);
    schema.Method("TurnTargetsOnOff", &SceneObjectSwitcher::TurnTargetsOnOff);
    schema.Method("SwitchTargets", &SceneObjectSwitcher::SwitchTargets);
    schema.Method("TurnTargetsOnWithDelay", &SceneObjectSwitcher::TurnTargetsOnWithDelay);
    schema.Method("TurnTargetsOffWithDelay", &SceneObjectSwitcher::TurnTargetsOffWithDelay);
}

void SceneObjectSwitcher::TurnTargetsOnOff(bool isOn) {
    for (const Ref<SceneObject>& target : targetObjects) {
        if (target) target->SetActive(isOn);
    }
}

// Each target flips by its own flag, so a mixed group stays mixed: on, off becomes off, on. Empty
// entries are skipped.
void SceneObjectSwitcher::SwitchTargets() {
    for (const Ref<SceneObject>& target : targetObjects) {
        if (target) target->SetActive(!target->IsActiveSelf());
    }
}

void SceneObjectSwitcher::OnCreate() {
    if (switchOnAwake) StartRoutine(AfterTime(&SceneObjectSwitcher::SwitchTargets));
}

// Signals raised while the switcher is disabled are not kept for it.
void SceneObjectSwitcher::OnEnable() {
    CutsceneScriptDirector::Events& events = CutsceneScriptDirector::GetEvents();
    events.onTrue.Subscribe(this, &SceneObjectSwitcher::TurnTargetsOn);
    events.onFalse.Subscribe(this, &SceneObjectSwitcher::TurnTargetsOff);
    events.onTrueDelayed.Subscribe(this, &SceneObjectSwitcher::TurnTargetsOnWithDelay);
    events.onFalseDelayed.Subscribe(this, &SceneObjectSwitcher::TurnTargetsOffWithDelay);
}

// The events are global and hold subscriptions made with this component, so each one subscribed to
// in OnEnable has to be in this list too.
void SceneObjectSwitcher::OnDisable() {
    CutsceneScriptDirector::Events& events = CutsceneScriptDirector::GetEvents();
    for (Event<>* event : {&events.onTrue, &events.onFalse, &events.onTrueDelayed, &events.onFalseDelayed}) {
        event->Unsubscribe(this);
    }
}

// Calls don't cancel each other. With a timer of 1, a delayed on followed half a second later by a
// delayed off still switches on at 1 and off at 1.5 seconds.
Routine SceneObjectSwitcher::AfterTime(void (SceneObjectSwitcher::*change)()) {
    co_await Seconds(timer);
    (this->*change)();
}

}  // namespace com::brantov::vorlune
