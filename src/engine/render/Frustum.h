#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

/// The space that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int i = 0; i < 6; ++i) planes[i] = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    }

    /// May err towards true near the corners.
    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), box.center) + plane.w + glm::dot(glm::abs(Vec3(plane)), box.extents) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
