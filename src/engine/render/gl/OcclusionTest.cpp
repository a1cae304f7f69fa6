#include "engine/render/gl/OcclusionTest.h"

#include <algorithm>
#include <array>

namespace engine::gl {
namespace {

/// A box grows by this much, in metres, so that its faces never lie behind the surfaces that it wraps.
constexpr float BOX_MARGIN = 0.02f;
/// A box that stands for fewer triangles than this, and for fewer items than the next, is drawn sooner than asked.
constexpr int LEAST_TRIANGLES = 400;
constexpr int LEAST_ITEMS = 3;
/// Items under those triangles and no bigger than this, in metres, are asked about together with their neighbours in a
/// grid of cubes of this size: the doors, windows, handles and props of a room or two share one box.
constexpr float CLUSTER_SIZE = 2.5f;
/// Leaving out fewer triangles than this would not make up for the pause.
constexpr int WORTHWHILE_TRIANGLES = 15'000;
/// When it has not paid, it asks again after so many pictures, or as soon as there is that much more to draw than
/// its last answer let through: the eye has turned towards the rooms behind a wall.
constexpr int PICTURES_BETWEEN_TRIALS = 10;

/// The cube from -1 to 1, turned outwards. Where the eye is outside a box, what shows of it shows on its front.
constexpr std::array<Vec3, 36> CUBE = [] {
    std::array<Vec3, 36> corners{};
    int next = 0;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto corner = [&](float u, float v) {
                Vec3 point{0};
                point[axis] = side;
                point[(axis + 1) % 3] = u;
                point[(axis + 2) % 3] = v;
                return point;
            };
            for (const auto [u, v] :
                 std::array<std::pair<float, float>, 6>{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}}) {
                corners[next++] = corner(u, v * side);
            }
        }
    }
    return corners;
}();

std::uint64_t CellKey(Vec3 point) {
    const glm::ivec3 cell(glm::floor(point / CLUSTER_SIZE));
    constexpr std::uint64_t MASK = (1u << 21) - 1;
    return (static_cast<std::uint64_t>(cell.x) & MASK) | (static_cast<std::uint64_t>(cell.y) & MASK) << 21 |
           (static_cast<std::uint64_t>(cell.z) & MASK) << 42;
}

}  // namespace

OcclusionTest::OcclusionTest() : cube(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {
    cube.Fill(std::span<const Vec3>(CUBE), GL_STATIC_DRAW);
}

const std::vector<bool>& OcclusionTest::Run(std::span<const DrawItem> items, const Mat4& viewProjection, Vec3 eye,
                                            float nearClip) {
    isSeen.assign(items.size(), true);
    if (!IsWorthAsking(items) || !program.Use()) return isSeen;
    Gather(items);
    while (queries.size() < boxes.size()) queries.emplace_back();

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    cube.Bind();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Box& asked = boxes[i];
        if (asked.triangles < LEAST_TRIANGLES && asked.items < LEAST_ITEMS) continue;
        const Bounds box{asked.bounds.center, asked.bounds.extents + BOX_MARGIN};
        // Where the near plane would cut the box, the part that it cuts off might be the part that shows.
        if (Bounds{box.center, box.extents + 2 * nearClip}.Contains(eye)) continue;
        program.Set("uParts", viewProjection * Compose(box.center, NO_ROTATION, box.extents));
        glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, queries[i]);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(CUBE.size()));
        glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
        asked.isAsked = true;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);

    lastHidden = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Box& asked = boxes[i];
        if (!asked.isAsked) continue;
        GLuint anyPassed = 1;
        glGetQueryObjectuiv(queries[i], GL_QUERY_RESULT, &anyPassed);
        asked.isSeen = anyPassed != 0;
        if (!asked.isSeen) lastHidden += asked.triangles;
    }
    lastSeen = candidates - lastHidden;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (boxOf[i] != NO_BOX) isSeen[i] = boxes[boxOf[i]].isSeen;
    }
    return isSeen;
}

void OcclusionTest::Gather(std::span<const DrawItem> items) {
    boxes.clear();
    cells.clear();
    boxOf.assign(items.size(), NO_BOX);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const int triangles = item.OpaqueTriangles();
        if (triangles >= LEAST_TRIANGLES) {
            boxOf[i] = static_cast<int>(boxes.size());
            boxes.push_back({item.bounds, triangles, 1});
            continue;
        }
        // A long thing of few triangles, a floor or a rail, would stretch its neighbours' box; it is drawn.
        const Vec3 size = item.bounds.Size();
        if (std::ranges::max({size.x, size.y, size.z}) > CLUSTER_SIZE) continue;
        const auto [cell, isNew] = cells.try_emplace(CellKey(item.bounds.center), static_cast<int>(boxes.size()));
        if (isNew) boxes.push_back({item.bounds, 0, 0});
        Box& box = boxes[cell->second];
        box.bounds.Encapsulate(item.bounds);
        box.triangles += triangles;
        ++box.items;
        boxOf[i] = cell->second;
    }
}

bool OcclusionTest::IsWorthAsking(std::span<const DrawItem> items) {
    candidates = 0;
    for (const DrawItem& item : items) candidates += item.OpaqueTriangles();
    if (candidates < WORTHWHILE_TRIANGLES) return false;
    const bool hasGrown = candidates - lastSeen >= WORTHWHILE_TRIANGLES;
    if (lastHidden < WORTHWHILE_TRIANGLES && !hasGrown && picturesUntilTrial-- > 0) return false;
    picturesUntilTrial = PICTURES_BETWEEN_TRIALS;
    return true;
}

}  // namespace engine::gl
