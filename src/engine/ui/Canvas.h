#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace engine {

/// The root of a piece of interface. Its objects are drawn in tree order, over the canvases of a lower `order`.
///
/// Disabling it hides everything below and takes it away from new fingers, while its components run on. A canvas
/// inside another is laid out like any rectangle there, but has its own order and its own switch.
class Canvas final : public Component {
public:
    enum class Space {
        Screen,  ///< covers the screen, scaled so that `referenceSize` just fits: 1080 units high from 4:3 up
        World    ///< its UiRect stands at its transform, squarely facing the main camera, and is drawn over the scene
    };

    static void Describe(Schema<Canvas>& schema);

    int Order() const { return order; }
    void SetOrder(int value) { order = value; }
    Space GetSpace() const { return space; }
    /// Pixels to the unit of a canvas on the screen.
    float ScaleFactor() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int order = 0;
    Space space = Space::Screen;
    Vec2 referenceSize{1440, 1080};
};

/// Fades and switches everything at and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// While false, fingers go through all of it.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }
    /// While false, none of its controls can be used.
    bool IsInteractable() const { return isInteractable; }
    void SetIsInteractable(bool value) { isInteractable = value; }

private:
    float alpha = 1;
    bool blocksPointer = true;
    bool isInteractable = true;
};

}  // namespace engine
