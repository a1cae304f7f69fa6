#pragma once

#include <vector>

#include "engine/scene/BoundMethod.h"
#include "engine/ui/PointerHandler.h"
#include "game/Prelude.h"
#include "game/input/InputSources.h"

namespace engine {
class Image;
class Texture;
class UiRect;
}  // namespace engine

namespace com::brantov::vorlune::virtualTouchGamepad {

/// A button of the touch pad. Fingers only set latches, which become its state before the frame's updates, so a tap
/// that begins and ends within one frame gives no edge. Sliding off releases it.
class VirtualButton : public Component, public IInputButton, public IPointerHandler {
public:
    static void Describe(Schema<VirtualButton>& schema);

    bool IsPressed() const override { return isPressed; }
    bool WasPressedThisFrame() const override { return isPressed && !wasPressed; }
    bool WasReleasedThisFrame() const override { return wasPressed && !isPressed; }
    /// Without tint or events.
    void SetPressed(bool value) { isPressed = value; }

    void SetIcon(Asset<Texture> sprite);
    /// By the index of the button-size setting.
    virtual void SetSize(int index);
    /// A hidden button is transparent, and works as before.
    virtual void Hide();
    virtual void Show();
    void ChangeVisibility(bool visible) { visible ? Show() : Hide(); }

    /// Whether its icon and background are switched on. Fingers go through a button that is not offered.
    bool IsOffered() const;
    void SetIsOffered(bool value);

    Ref<Image> GetImageComponent() const { return imageComponent; }
    Ref<Image> GetBackgroundComponent() const { return backgroundComponent; }

    bool TakesPointer() const override { return isAlwaysPressable || IsOffered(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

    /// False, with a logged error, for an index that `Size` lacks.
    bool HasSize(int index) const;
    void CheckKnobSizes(const std::vector<Vec2>& knobSizes) const;

    Ref<Image> imageComponent;
    Ref<Image> backgroundComponent;
    Ref<UiRect> buttonTransform;
    std::vector<Vec2> Size;
    bool hidden = false;

private:
    void OnEarlyUpdate() override;
    void OnDisable() override;
    void Tint(Color color);

    Color standardColor{1, 1, 1, 1};
    Color pressedColor{0.5f, 0.5f, 0.5f, 1};
    BoundMethods onPress;
    BoundMethods onRelease;
    bool isAlwaysPressable = false;  // for a button that has a use without its prompt, such as skipping a line

    bool isPressed = false;
    bool wasPressed = false;
    bool didPointerDown = false;
    bool didPointerUp = false;
    bool isIrrelevant = true;  // never touched
};

/// Pressed for as long as any finger is over it, wherever that came down.
class VirtualButtonHoverable final : public VirtualButton {
public:
    static void Describe(Schema<VirtualButtonHoverable>& schema);

    void OnPointerEnter(const PointerEvent& event) override { OnPointerDown(event); }
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }

private:
    void OnCreate() override;

    Ref<Image> buttonPrompt;
};

}  // namespace com::brantov::vorlune::virtualTouchGamepad
