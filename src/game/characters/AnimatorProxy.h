#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace com::brantov::vorlune {

/// Sits beside a character's animator: it hands the IK pass on, and plays the footsteps that the clips call for.
class AnimatorProxy : public Component {
public:
    static void Describe(Schema<AnimatorProxy>& schema);

    /// Silent without an AudioSource on its object, or without clips.
    virtual void PlayFootstepSound(float volume);

    /// With the animator's layer.
    Event<int> onAnimatorIK;

protected:
    void OnCreate() override;

private:
    void OnWalkFootHit() { PlayFootstepSound(0.75f); }
    void OnRunFootHit() { PlayFootstepSound(1); }

    std::vector<Asset<AudioClip>> footSteps;

    Ref<AudioSource> audioSource;
    float defaultVolume = 1;
};

}  // namespace com::brantov::vorlune
