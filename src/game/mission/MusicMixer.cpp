/*
 * Keeps both tracks playing and changes only their volumes, so a switch restarts neither. OnCreate
 * notes the volumes set in the scene and hides the object until OnMissionBegin activates it.
 * OnUpdate first raises the calm track over a second, then blends whenever `isAction` has changed.
 */
#include "game/mission/MusicMixer.h"

#include "engine/audio/AudioSource.h"

namespace com::brantov::vorlune {

constexpr float BLEND_DURATION = 1.5f;

REGISTER_COMPONENT(MusicMixer);

void MusicMixer::Describe(Schema<MusicMixer>& schema) {
    schema.Field("defaultBGM", &MusicMixer::defaultBGM).Required();
    schema.Field("actionBGM", &MusicMixer::actionBGM).Required();
    schema.Field("isAction", &MusicMixer::isAction);
    schema.Method("SetIsAction", &MusicMixer::SetIsAction);
}

void MusicMixer::OnMissionBegin() {
    if (Instance()) Instance()->Object().SetActive(true);
}

void MusicMixer::OnCreate() {
    BecomeInstance();
    isAction = false;
    calmVolume = defaultBGM->Volume();
    actionVolume = actionBGM->Volume();
    Object().SetActive(false);
}

void MusicMixer::OnStart() {
    SetLevels(0, 0);
    defaultBGM->Play();
    actionBGM->Play();
}

void MusicMixer::OnUpdate() {
    if (fadingIn < 1) {
        fadingIn = Clamp01(fadingIn + Time::Delta());
        SetLevels(fadingIn, 0);
        return;
    }
    // Not reached during the fade-in, so a switch made then is noticed afterwards and still gets
    // its blend.
    if (std::exchange(wasAction, isAction) != isAction) blendTimeLeft = BLEND_DURATION;
    if (blendTimeLeft <= 0) return;

    blendTimeLeft -= Time::Delta();
    // With 0.75 of 1.5 seconds left this is 0.5, and both tracks are at half their level.
    const float left = Clamp01(blendTimeLeft / BLEND_DURATION);
    const float calm = isAction ? left : 1 - left;
    SetLevels(calm, 1 - calm);
}

void MusicMixer::SetLevels(float calm, float action) {
    defaultBGM->SetVolume(calm * calmVolume);
    actionBGM->SetVolume(action * actionVolume);
}

}  // namespace com::brantov::vorlune
