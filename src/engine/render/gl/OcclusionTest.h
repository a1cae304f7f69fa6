#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/DrawItem.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Asks the GPU which items would still show behind what has been drawn so far, by drawing their boxes without colour
/// or depth. Waiting for the answer costs a software rasteriser a pause in the picture; in return, each house, car or
/// room that is hidden skips its vertices and their binning. Where that has not paid lately (in the open country, or
/// with everything in sight), it only asks now and then, to find out whether it would again.
class OcclusionTest {
public:
    OcclusionTest();

    /// With the viewport's depth in place and the depth range set. Whatever the eye may stand in counts as seen.
    /// Returns whether each item may be seen, in their order.
    const std::vector<bool>& Run(std::span<const DrawItem> items, const Mat4& viewProjection, Vec3 eye, float nearClip);

private:
    using Query = Name<glGenQueries, glDeleteQueries>;

    bool IsWorthAsking(std::span<const DrawItem> items);

    Program program{"shadow"};
    VertexBuffer cube;
    std::vector<Query> queries;
    std::vector<bool> isSeen;
    std::vector<bool> isAsked;
    /// How many triangles the last answer left out.
    int lastHidden = 0;
    int picturesUntilTrial = 0;
};

}  // namespace engine::gl
