#pragma once

#include <string>

#include "game/Prelude.h"

namespace engine {
class Animation;
class AudioSource;
class Label;
}  // namespace engine

namespace com::brantov::vorlune {

/// The black bars of a mission's intro, into which its plot is typed. They are off until InitMoviebars.
class CutsceneHUD final : public Component, public Singleton<CutsceneHUD> {
public:
    static void Describe(Schema<CutsceneHUD>& schema);

    /// The touch pad gives way until the bars are gone.
    void InitMoviebars();
    void SetPlotText(std::string text, float delay);
    Routine FadeoutMoviebars();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> plotText;
    Ref<Animation> movieBarsAnimation;

    Ref<AudioSource> audioSource;
    std::string fullText;
    std::size_t charCount = 0;  // in bytes, always at the end of a whole character
    float timeToNextChar = -1;  // negative while there is nothing to type
    float textDelay = 0;
};

}  // namespace com::brantov::vorlune
