/*
 * Flips between on and off at each completed interaction and applies the effects of the new state.
 * The animation runs beside this as a coroutine, and until it ends a further interaction is
 * answered with Busy.
 */
#include "game/world/interaction/Switch.h"

#include "engine/animation/Animation.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(Switch);

void Switch::Describe(Schema<Switch>& schema) {
    schema.Extends<Interaction>();
    schema.Field("startOn", &Switch::startOn);
    schema.Field("toggleOn", &Switch::toggleOn);
    schema.Field("toggleOff", &Switch::toggleOff);
}

void Switch::OnCreate() {
    Interaction::OnCreate();
    myAnimation = GetComponent<Animation>();
    if (!startOn) return;
    // Shows the end pose at once, without playing the movement.
    if (myAnimation) myAnimation->Sample("on", 1);
    isOn = true;
    ActionEffectDescription::Apply(this, toggleOn);
}

InteractionQueryResult Switch::IsInteractionPossible(Ref<Item> item, std::string& reason) {
    const InteractionQueryResult result = Interaction::IsInteractionPossible(item, reason);
    // Busy replaces nothing but Ok, so a refusal by the base class keeps its result and reason.
    return result == InteractionQueryResult::Ok && isAnimating ? InteractionQueryResult::Busy : result;
}

bool Switch::FinishInteraction() {
    const bool removeItem = Interaction::FinishInteraction();
    isOn = !isOn;
    // Its own effects may just have switched it away.
    if (myAnimation && Object().IsActive()) StartRoutine(AnimateSwitch());
    ActionEffectDescription::Apply(this, isOn ? toggleOn : toggleOff);
    return removeItem;
}

Routine Switch::AnimateSwitch() {
    // Lets an earlier run finish first, so that two never play over each other. The clip is then
    // chosen by the state after the wait.
    co_await While([this] { return isAnimating; });
    isAnimating = true;
    if (myAnimation->Play(isOn ? "on" : "off")) co_await While([this] { return myAnimation->IsPlaying(); });
    isAnimating = false;
}

}  // namespace com::brantov::vorlune
