#pragma once

#include "engine/core/Math.h"

namespace engine::gl {

/// The block "Frame" of shaders/engine/common.glsl, member for member. Colours are linear unless they say otherwise.
struct FrameUniforms {
    Mat4 viewProjection{1};
    /// From the world to the static shadow map's texture coordinates and depth.
    Mat4 toShadow{1};
    /// From there to the moving one's: a scale in xy and an offset in zw.
    Vec4 toMovingShadow{0};
    Vec3 eye{0};
    float time = 0;
    Vec3 towardsSun{0};
    float shadowOffset = 0;
    Vec3 sunLight{0};
    float night = 0;
    Vec3 lightFromAbove{0};
    float clouds = 0;
    Vec3 lightFromBelow{0};
    float hazeDensity = 0;
    Vec3 zenith{0};
    float horizonKind = 0;
    Vec3 horizon{0};
    float nearClip = 0;
    Vec3 indoorLight{0};
    float farClip = 0;
    Vec3 fogColor{0};  ///< sRGB
    float fogDensity = 0;
    Vec3 gridOrigin{0};
    float gridOffset = 0;
    Vec3 gridSize{1};
    float worldDepthStart = 0;
    /// x: how wide a pixel is a metre from the eye.
    Vec4 pixel{0};
};

}  // namespace engine::gl
