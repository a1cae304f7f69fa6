/*
 * Turns the player's pace and the state of his mask into sound. The footstep rate is worked out
 * first, because it also sets the mix of the breathing. Init has to run before the first update:
 * it fetches the source of the footsteps and listens to the controller's hits, which choose
 * between soft and hard ground.
 */
#include "game/player/PlayerSounds.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "game/player/IExternalControl.h"
#include "game/player/Player.h"
#include "game/world/PauseWithGame.h"

namespace com::brantov::vorlune {

namespace {

constexpr float MIN_FOOTSTEP_VOLUME = 0.5f;

}  // namespace

void PlayerSounds::DescribeIn(Schema<Player>& schema, PlayerSounds Player::* self) {
    schema.Field("footStepsSoft", self, &PlayerSounds::footStepsSoft);
    schema.Field("footStepsHard", self, &PlayerSounds::footStepsHard);
    schema.Field("footStepInterval", self, &PlayerSounds::footStepInterval);
    schema.Field("allowFootStepSound", self, &PlayerSounds::allowFootStepSound);
    schema.Field("soundSCBA", self, &PlayerSounds::soundSCBA);
    schema.Field("soundSCBAAlert", self, &PlayerSounds::soundSCBAAlert).Required();
    schema.Field("airAlert", self, &PlayerSounds::airAlert).Required();
    schema.Field("audioSourceDamage", self, &PlayerSounds::audioSourceDamage).Required();
    schema.Field("clipsDamage", self, &PlayerSounds::clipsDamage);
}

void PlayerSounds::Init() {
    audioSource = player.GetComponent<AudioSource>();
    for (const Ref<AudioSource>& source : {audioSource, soundSCBAAlert, audioSourceDamage}) PauseWithGame(source);
    for (const Ref<AudioSource>& breath : soundSCBA) PauseWithGame(breath);
    // The last hit holds until the next one, so frames without contact keep the kind of ground.
    player.GetController().onHit.Subscribe(
        &player, [this](const ControllerHit& hit) { isOnSoftGround = hit.collider->Object().Tag() == "Soft"; });
}

void PlayerSounds::Update(float pace, Ref<IExternalControl> externalControl, bool isMaskOn, bool isAirLow) {
    const float rate = UpdateFootsteps(pace, externalControl);
    UpdateAirAlert(isMaskOn && isAirLow);
    UpdateBreathing(isMaskOn, rate);
}

float PlayerSounds::UpdateFootsteps(float pace, Ref<IExternalControl> externalControl) {
    // Standing still or muted steps freeze the countdown where it is. The 0 returned also puts the
    // breathing at its resting mix.
    if (pace == 0 || !allowFootStepSound) return 0;

    const float rate = Clamp01(Clamp01(pace) * (externalControl ? externalControl->FootstepSpeedScale() : 1));
    if (nextFootStep > 0) {
        // The countdown runs at the footstep rate: an interval of 0.7 lasts about 0.7 s at rate 1
        // and 1.4 s at rate 0.5.
        nextFootStep -= rate * Time::Delta();
    } else {
        const ClipList& ground = isOnSoftGround ? footStepsSoft : footStepsHard;
        const bool hasOwn = externalControl && !externalControl->CustomFootsteps().empty();
        PlayFootstepSound(hasOwn ? externalControl->CustomFootsteps() : ground, std::max(rate, MIN_FOOTSTEP_VOLUME));
        // Added, not assigned, so that the overshoot of a long frame shortens the next gap and the
        // rhythm holds.
        nextFootStep += footStepInterval;
    }
    return rate;
}

void PlayerSounds::PlayFootstepSound(const ClipList& clips, float volume) {
    if (!audioSource || clips.empty()) return;
    audioSource->SetVolume(volume);
    audioSource->Play(LooksRandom().Pick(clips));
}

void PlayerSounds::UpdateAirAlert(bool isDue) {
    // The source's own playing state is the only record of the alarm, so sound and image are
    // touched just when it has to change.
    if (isDue == soundSCBAAlert->IsPlaying()) return;
    if (isDue) {
        soundSCBAAlert->Play();
        airAlert->GetComponent<Image>()->SetEnabled(true);
        airAlert->Rewind();
        airAlert->Play();
    } else {
        StopAirAlert();
    }
}

void PlayerSounds::StopAirAlert() {
    soundSCBAAlert->Stop();
    airAlert->Rewind();
    airAlert->Stop();
    airAlert->GetComponent<Image>()->SetEnabled(false);
}

void PlayerSounds::UpdateBreathing(bool isMaskOn, float rate) {
    for (const Ref<AudioSource>& breath : soundSCBA) {
        if (isMaskOn && !breath->IsPlaying()) breath->Play();
        if (!isMaskOn && breath->IsPlaying()) breath->Stop();
    }
    // The two volumes add up to 1: a rate of 0.25 gives 0.75 at rest and 0.25 on the move. With
    // fewer than two sources the volume is left alone.
    if (isMaskOn && soundSCBA.size() >= 2) {
        soundSCBA[0]->SetVolume(1 - rate);
        soundSCBA[1]->SetVolume(rate);
    }
}

void PlayerSounds::PlayDamageSound() {
    if (!clipsDamage.empty()) audioSourceDamage->Play(LooksRandom().Pick(clipsDamage));
}

}  // namespace com::brantov::vorlune
