#pragma once

#include "game/input/VirtualButton.h"

namespace com::brantov::vorlune::virtualTouchGamepad {

/// A floating stick: its base jumps to where a finger lands in the object's rectangle. Distances are in canvas units.
///
/// The value grows with the deflection up to `Sensitivity` at the rim, and is halved inside the dead zone.
class VirtualJoystick final : public VirtualButton, public IInputAxis {
public:
    /// The outer band of a stick that can sprint.
    static constexpr float SPRINT_RIM = 20;

    static void Describe(Schema<VirtualJoystick>& schema);

    Vec2 ReadValue() const override { return stickAxis; }
    /// Passes 1 on the sprint rim. It outlasts the finger, as the player's falling is scaled by it.
    float ReadNormalizedMagnitude() const override { return normalizedMagnitude; }
    bool IsNormalized() const override { return true; }

    float Radius() const { return joystickRadius; }
    float DeadZone() const { return DeadZoneRadius; }
    UiRect& Base() const { return *joystickTransform; }

    void SetSize(int index) override;
    void Show() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Sensitivity = 1;

private:
    void OnValidate() override;
    void OnCreate() override;
    float FittingRadius() const;
    void SetSprinting(bool isSprinting);

    std::vector<Vec2> knobSizes;
    Ref<SceneObject> joystick;  // the base; its first child is the knob
    float joystickRadius = 0;   // 0 takes it from the sizes
    BoundMethods onDrag;
    float DeadZoneRadius = -1;  // -1 is half the radius
    bool shouldSprint = false;
    Ref<VirtualButtonHoverable> sprintButton;
    Color sprintColor;
    Ref<Image> bigCircle;

    Ref<UiRect> joystickTransform;
    Ref<UiRect> joystickKnobTransform;
    Color bigCircleStandartColor;
    Vec2 stickAxis{0};
    float normalizedMagnitude = 0;
    bool inRectangle = false;
};

}  // namespace com::brantov::vorlune::virtualTouchGamepad
