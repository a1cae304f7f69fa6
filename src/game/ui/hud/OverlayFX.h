#pragma once

#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace com::brantov::vorlune {

/// The full-screen pictures that show how the player is faring. A value of 0 hides each.
class OverlayFX final : public Component {
public:
    static void Describe(Schema<OverlayFX>& schema);

    /// The edges darken up to 0.5, and from there close in on the middle.
    void SetFaintStrength(float value);
    void SetFireOpacity(float value);
    void SetShockActive(bool isActive) { shockObject->SetActive(isActive); }
    void SetHeatValue(float value);
    /// From no faint to the full one.
    Routine PlaybackFaint(float duration);

private:
    void OnCreate() override;

    Ref<Image> imgFaint;
    Ref<Image> imgFire;
    Ref<SceneObject> shockObject;
    Ref<CanvasGroup> heatGroup;
};

}  // namespace com::brantov::vorlune
