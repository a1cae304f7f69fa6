#pragma once

#include "engine/assets/Assets.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
}

namespace com::brantov::vorlune {

/// The black overlay between screens. The game starts behind it, and no finger gets through until it is clear.
class ScreenFade final : public Component, public Singleton<ScreenFade> {
public:
    static void Describe(Schema<ScreenFade>& schema);

    /// Blends to `target` (1 is black) and ends when that is over; at once if there is no overlay.
    static Routine ManualFade(float target, float duration);
    /// The screen fades in when the last of the registered loads completes.
    static void RegisterObjectLoading(const Operation& operation);

    /// `newDuration` is the scaled time of a full blend, so a shorter way takes less. With 0 it jumps.
    void CrossFadeAlpha(float newTarget, float newDuration);
    float Alpha() const;
    bool IsBlending() const { return isBlending; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ComeToRest();

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> loadingIndicator;
    float target = -1;
    float duration = -1;
    bool isBlending = false;
    int registeredLoads = 0;
};

}  // namespace com::brantov::vorlune
