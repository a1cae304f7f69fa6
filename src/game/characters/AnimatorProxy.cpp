/*
 * Relays the animator's IK pass as an event of its own and turns the foot-hit methods, which are
 * registered by name, into random clips on the object's audio source.
 */
#include "game/characters/AnimatorProxy.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(AnimatorProxy);

void AnimatorProxy::Describe(Schema<AnimatorProxy>& schema) {
    schema.Field("footSteps", &AnimatorProxy::footSteps);
    schema.Method("OnWalkFootHit", &AnimatorProxy::OnWalkFootHit);
    schema.Method("OnRunFootHit", &AnimatorProxy::OnRunFootHit);
}

void AnimatorProxy::PlayFootstepSound(float volume) {
    if (!audioSource || footSteps.empty()) return;
    // Scaled from the volume read at creation, so steps do not compound: 0.8 gives 0.6 for each
    // walking step.
    audioSource->SetVolume(defaultVolume * volume);
    audioSource->Play(LooksRandom().Pick(footSteps));
}

void AnimatorProxy::OnCreate() {
    audioSource = GetComponent<AudioSource>();
    if (audioSource) defaultVolume = audioSource->Volume();
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->onIkPass.Subscribe(this, [this](int layer) { onAnimatorIK.Raise(layer); });
    }
}

}  // namespace com::brantov::vorlune
