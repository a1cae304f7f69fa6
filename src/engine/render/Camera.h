#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A view along its object's forward axis that fills the screen.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points likewise in pixels. The z of either is
/// the depth in metres in front of the camera, negative behind it.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The one that is drawn: of those active and enabled the highest `priority`, and of equals the last enabled.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float Aspect() const;
    float NearClip() const { return nearClip; }
    float FarClip() const { return farClip; }
    void SetPriority(int value) { priority = value; }
    LayerMask CullingMask() const { return cullingMask; }

    /// Starts on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;

    /// From the world to the camera's space, in which it looks along +z. The object's scale is left out.
    Mat4 ViewMatrix() const;
    /// From there to clip space, with depth from -1 to 1.
    Mat4 ProjectionMatrix() const;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Half the size of the view at a depth of 1 m.
    Vec2 HalfView() const;

    float fieldOfView = 60;
    float nearClip = 0.05f;
    float farClip = 600;
    int priority = 0;
    LayerMask cullingMask = LayerMask::All();
};

}  // namespace engine
