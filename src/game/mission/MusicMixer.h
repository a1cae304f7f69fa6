#pragma once

#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace com::brantov::vorlune {

/// A mission's music: a calm and an action track run side by side, and one of them is heard.
/// Each is at most as loud as its source is in the scene.
class MusicMixer final : public Component, public Singleton<MusicMixer> {
public:
    static void Describe(Schema<MusicMixer>& schema);

    /// Fades the calm track in.
    static void OnMissionBegin();
    /// Cross-fades. Only scenes call this.
    void SetIsAction(bool value) { isAction = value; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void SetLevels(float calm, float action);

    Ref<AudioSource> defaultBGM;
    Ref<AudioSource> actionBGM;
    bool isAction = false;

    float calmVolume = 1;
    float actionVolume = 1;
    bool wasAction = false;
    float blendTimeLeft = 0;
    float fadingIn = 0;
};

}  // namespace com::brantov::vorlune
