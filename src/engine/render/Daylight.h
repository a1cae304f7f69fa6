#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Sky;

/// Light is added up in the squares of sRGB values, which is close to linear and cheap to undo.
inline Vec3 ToLinear(Color color) {
    return Vec3(color.ToVec4() * color.ToVec4());
}

/// The light that follows from a sky, in linear colours.
struct Daylight {
    static Daylight Of(const Sky& sky);
    bool operator==(const Daylight&) const = default;

    Vec3 towardsSun = UP;
    Vec3 sun{0};
    Vec3 fromAbove{0};
    Vec3 fromBelow{0};
    Vec3 zenith{0};
    Vec3 horizon{0};
    float night = 0;  ///< 0..1
    float clouds = 0;
    float hazeDensity = 0;
    int horizonKind = 0;
};

}  // namespace engine
