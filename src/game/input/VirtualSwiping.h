#pragma once

#include "game/input/VirtualButton.h"

namespace com::brantov::vorlune::virtualTouchGamepad {

/// A swipe area for looking. The value grows as the finger leaves the place where it landed, and starts again from
/// nothing wherever the finger turns back. As a button it is never pressed. Distances are in canvas units.
class VirtualSwiping final : public VirtualButton, public IInputAxis {
public:
    static void Describe(Schema<VirtualSwiping>& schema);

    Vec2 ReadValue() const override { return swipeAxis; }
    float ReadNormalizedMagnitude() const override { return 1; }
    bool IsNormalized() const override { return true; }

    /// Where the value reaches `sensitivity`.
    float Radius() const { return radius; }
    /// Within it the value is halved.
    float DeadZone() const { return DeadZoneRadius; }
    UiRect& Area() const { return *AreaTransform; }

    void SetSize(int index) override;
    void Hide() override;
    void Show() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float sensitivity = 5;

private:
    void OnCreate() override;

    Ref<Image> knobImage;
    std::vector<Vec2> knobSizes;
    float DeadZoneRadius = 150;
    float radius = 300;
    Ref<UiRect> knobTransform;
    Ref<UiRect> AreaTransform;

    Vec2 swipeAxis{0};
    float lastSqrDistance = 0;
};

}  // namespace com::brantov::vorlune::virtualTouchGamepad
