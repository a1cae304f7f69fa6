#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// One point of a path, in the world.
struct PathSample {
    /// `t` is clamped to 0..1. The normal keeps unit length; the direction need not.
    static PathSample Lerp(const PathSample& a, const PathSample& b, float t) {
        return {engine::Lerp(a.position, b.position, t), engine::Lerp(a.direction, b.direction, t),
                Normalized(engine::Lerp(a.normal, b.normal, t))};
    }

    Vec3 position{0};
    Vec3 direction{0};
    Vec3 normal{0};  ///< the path's up
};

}  // namespace com::brantov::vorlune
