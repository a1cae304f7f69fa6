/*
 * Types a mission's plot on the screen character by character while the movie bars are up.
 * InitMoviebars switches the object on, SetPlotText hands over a text, OnUpdate reveals it, and
 * FadeoutMoviebars plays the animation and switches the object off. Both ends report to
 * PointerMenuResponder, so an opening needs its fadeout.
 */
#include "game/mission/CutsceneHUD.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/input/PointerMenuResponder.h"

namespace com::brantov::vorlune {
namespace {

void CountAsMenu(bool isOpen) {
    if (const auto responder = PointerMenuResponder::Instance()) responder->ChangePointerMenuActivity(isOpen);
}

}  // namespace

REGISTER_COMPONENT(CutsceneHUD);

void CutsceneHUD::Describe(Schema<CutsceneHUD>& schema) {
    schema.Field("plotText", &CutsceneHUD::plotText).Required();
    schema.Field("movieBarsAnimation", &CutsceneHUD::movieBarsAnimation).Required();
}

void CutsceneHUD::OnCreate() {
    BecomeInstance();
    audioSource = GetComponent<AudioSource>();
    plotText->SetText("");
    Object().SetActive(false);
}

void CutsceneHUD::InitMoviebars() {
    Object().SetActive(true);
    CountAsMenu(true);
}

void CutsceneHUD::SetPlotText(std::string text, float delay) {
    fullText = std::move(text);
    textDelay = delay;
    charCount = 0;
    timeToNextChar = 0;
}

Routine CutsceneHUD::FadeoutMoviebars() {
    movieBarsAnimation->Play();
    co_await While([this] { return movieBarsAnimation->IsPlaying(); });
    Object().SetActive(false);
    CountAsMenu(false);
}

void CutsceneHUD::OnUpdate() {
    if (textDelay > 0) {
        textDelay -= Time::Delta();
        return;
    }
    if (timeToNextChar < 0) return;
    timeToNextChar -= Time::Delta();
    if (timeToNextChar > 0) return;
    // Reached once the pause after the last character is over, or at once for an empty text.
    // Typing then rests until SetPlotText sets the time to 0.
    if (charCount == fullText.size()) {
        timeToNextChar = -1;
        return;
    }

    // Takes one byte, then any that continue the same character: a two-byte letter moves charCount
    // from 0 to 2, so the text is not cut inside it.
    const bool endsLine = fullText[charCount++] == '\n';
    while (charCount < fullText.size() && !BeginsCharacter(fullText[charCount])) ++charCount;
    plotText->SetText(std::string_view(fullText).substr(0, charCount));
    timeToNextChar = endsLine ? LooksRandom().Range(0.15f, 0.2f) : LooksRandom().Range(0.05f, 0.1f);
    if (audioSource) audioSource->Play();
}

}  // namespace com::brantov::vorlune
