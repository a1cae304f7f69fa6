/*
 * Switches an alarm animation on and off, with the animation's enabled flag as the one record of
 * its state. SetState() is the path for start-up, for callers from outside and for the player's
 * interaction, which this component both validates and listens to. Once that interaction finishes,
 * manuallyDisabled blocks further changes.
 */
#include "game/world/interaction/SmokeDetector.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/LocaMgr.h"
#include "game/world/PauseWithGame.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(SmokeDetector);

void SmokeDetector::Describe(Schema<SmokeDetector>& schema) {
    schema.Field("hash", &SmokeDetector::hash);
    schema.Field("interaction", &SmokeDetector::interaction);
    schema.Field("anim", &SmokeDetector::anim).Required();
    schema.Field("ActiveOnStartUp", &SmokeDetector::activeOnStartUp);
    schema.Method("SetState", &SmokeDetector::SetState);
}

const Registry<SmokeDetector>& SmokeDetector::List() {
    return Global<Registry<SmokeDetector>>();
}

void SmokeDetector::OnCreate() {
    Global<Registry<SmokeDetector>>().Add(*this);
    // An animation that the file left enabled is switched off first, so that activeOnStartUp alone
    // decides how the detector starts.
    SetState(false);
    if (interaction) {
        interaction->SetInteractValidator(this);
        interaction->SetInteractListener(this);
    }
    if (activeOnStartUp) SetState(true);
    PauseWithGame(Object().GetComponentInChildren<AudioSource>());
}

bool SmokeDetector::IsOn() const {
    return anim->Enabled();
}

void SmokeDetector::SetState(bool on) {
    // Repeating the present state does nothing, so a running alarm does not start over.
    if (manuallyDisabled || IsOn() == on) return;
    anim->SetEnabled(on);
    if (on) {
        anim->Play();
    } else {
        anim->Sample();
    }
}

bool SmokeDetector::IsInteractionPossible(Interaction& /*interaction*/, Ref<Item> /*item*/, std::string& reason) {
    if (IsOn()) return true;
    reason = LocaMgr::GetLocaText("Action.Inactive");
    return false;
}

void SmokeDetector::OnFinishInteraction(Interaction& /*interaction*/) {
    // Has to come before the flag, which would make SetState() return at once and leave the alarm
    // running.
    SetState(false);
    manuallyDisabled = true;
}

}  // namespace com::brantov::vorlune
