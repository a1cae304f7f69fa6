#pragma once

#include <deque>
#include <string>

#include "game/Prelude.h"
#include "game/mission/VoiceClips.h"

namespace engine {
class AudioSource;
class Button;
class Canvas;
class CanvasGroup;
class Label;
class UiRect;
}  // namespace engine

namespace com::brantov::vorlune {

/// The briefing between the missions of the campaign. Once the player is ready it marks the next incident on the town
/// map, plays its emergency call, glides in on the marker and loads the mission. After the last one it shows `success`.
class Campaign final : public Component {
public:
    static void Describe(Schema<Campaign>& schema);

    /// The player is ready for the call.
    void OnClickStatusButton();
    /// Skips the present line.
    void OnClickContinueButton() { clickedContinue = true; }
    void OnClickBackButton() { clickedBack = true; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine LoadVoices();
    void ShowSuccess();
    void RaiseAlert();
    void ShowNextLine();
    void RunLine();
    void Silence();
    void GlideToAlert();
    void HandleBack();

    Ref<Button> btnReady;
    Ref<SceneObject> btnContinue;
    Ref<UiRect> alert;
    Ref<UiRect> alertArea;  ///< it and the marker are anchored alike, by their bottom left corners
    float targetZ = -200;
    Ref<SceneObject> success;
    Ref<CanvasGroup> groupMap;
    Ref<SceneObject> bgMusic;
    Ref<Canvas> overlayCanvas;
    Ref<Label> dialogTemplate;
    Color colorEC{1, 0, 0, 1};  ///< of the control centre's lines
    Color colorCaller;
    Ref<AudioSource> audioSource;
    Ref<SceneObject> footer;

    bool isReady = false;
    Ref<Transform> cameraTM;
    Vec3 camPosSrc{0};
    Vec3 camPosDst{0};
    float cameraInterpolation = 0;
    bool fadeOut = false;
    std::deque<std::string> dialogLines;
    float dialogLineTime = 0;
    bool ignoreBackButton = true;
    bool clickedContinue = false;
    bool clickedBack = false;
    VoiceClips voices;
};

}  // namespace com::brantov::vorlune
