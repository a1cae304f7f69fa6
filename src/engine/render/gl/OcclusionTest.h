#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/DrawItem.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Asks the GPU which items would still show behind what has been drawn so far, by drawing their boxes without colour
/// or depth. Waiting for the answer costs a software rasteriser a pause in the picture; in return, each house, car or
/// room that is hidden skips its vertices and their binning. Where that has not paid lately (in the open country, or
/// with everything in sight), it only asks now and then, to find out whether it would again, and at once when the eye
/// turns to much more than it let through. Small things near each
/// other share one box, so that the doors and props of the rooms behind a wall are left out with one question.
class OcclusionTest {
public:
    OcclusionTest();

    /// With the viewport's depth in place and the depth range set. Whatever the eye may stand in counts as seen.
    /// Returns whether each item may be seen, in their order.
    const std::vector<bool>& Run(std::span<const DrawItem> items, const Mat4& viewProjection, Vec3 eye, float nearClip);

private:
    using Query = Name<glGenQueries, glDeleteQueries>;

    /// What one query asks about: one big item, or the small items in one cell of the grid.
    struct Box {
        Bounds bounds;
        int triangles = 0;
        int items = 0;
        bool isAsked = false;
        bool isSeen = true;
    };
    static constexpr int NO_BOX = -1;

    bool IsWorthAsking(std::span<const DrawItem> items);
    /// Puts the items into boxes.
    void Gather(std::span<const DrawItem> items);

    Program program{"shadow", "#define FIGURE_PARTS 1"};
    VertexBuffer cube;
    std::vector<Query> queries;
    std::vector<bool> isSeen;
    std::vector<Box> boxes;
    /// Each item's box, or `NO_BOX` for an item that is always drawn.
    std::vector<int> boxOf;
    /// The box of each cell of the grid that holds small items.
    std::unordered_map<std::uint64_t, int> cells;
    /// Of the items in this picture.
    int candidates = 0;
    /// How many triangles the last answer left out, and how many it let through.
    int lastHidden = 0;
    int lastSeen = 0;
    int picturesUntilTrial = 0;
};

}  // namespace engine::gl
