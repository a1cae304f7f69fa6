/*
 * Fades a canvas group in and out, one blend at a time. CrossFadeAlpha sets the target and raises
 * isBlending, OnUpdate moves the alpha a step each frame, and ComeToRest ends the blend, which
 * lets ManualFade's caller go on. A new target given midway starts from the present alpha.
 */
#include "game/shell/ScreenFade.h"

#include "engine/ui/Canvas.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(ScreenFade);

void ScreenFade::Describe(Schema<ScreenFade>& schema) {
    schema.Field("canvasGroup", &ScreenFade::canvasGroup).Required();
    schema.Field("loadingIndicator", &ScreenFade::loadingIndicator).Required();
}

Routine ScreenFade::ManualFade(float target, float duration) {
    // The last chance for a hitch that nobody sees.
    if (target == 0) co_await Assets::ReleaseUnused();

    const Ref<ScreenFade> fade = Instance();
    if (!fade) co_return;
    fade->CrossFadeAlpha(target, duration);
    // The overlay may go during the wait, so it is tested on each pass.
    co_await While([fade] { return fade && fade->isBlending; });
}

void ScreenFade::RegisterObjectLoading(const Operation& operation) {
    ScreenFade* const fade = Instance().Get();
    if (!fade) return;
    ++fade->registeredLoads;
    operation.OnCompleted(fade, [fade] {
        // With two loads registered, the first to complete leaves 1 and returns; the second starts
        // the fade.
        if (--fade->registeredLoads > 0) return;
        Log::Info("all async ops completed, fade in");
        fade->CrossFadeAlpha(0, 1);
    });
}

void ScreenFade::CrossFadeAlpha(float newTarget, float newDuration) {
    target = Clamp01(newTarget);
    duration = newDuration;
    if (duration <= 0) {
        canvasGroup->SetAlpha(target);
        ComeToRest();
        return;
    }
    isBlending = true;
    loadingIndicator->SetActive(false);
    if (target > 0) canvasGroup->SetBlocksPointer(true);
}

float ScreenFade::Alpha() const {
    return canvasGroup->Alpha();
}

void ScreenFade::OnCreate() {
    BecomeInstance();
    CrossFadeAlpha(1, 0);
}

void ScreenFade::OnUpdate() {
    if (!isBlending) return;
    if (Alpha() == target) {
        ComeToRest();
    } else {
        // A frame of 0.1 s in a blend of 0.5 s moves the alpha by 0.2.
        canvasGroup->SetAlpha(MoveTowards(Alpha(), target, Time::Delta() / duration));
    }
}

void ScreenFade::ComeToRest() {
    isBlending = false;
    loadingIndicator->SetActive(Alpha() > 0);
    canvasGroup->SetBlocksPointer(Alpha() > 0);
}

}  // namespace com::brantov::vorlune
