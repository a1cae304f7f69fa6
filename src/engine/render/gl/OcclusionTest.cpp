#include "engine/render/gl/OcclusionTest.h"

#include <array>

namespace engine::gl {
namespace {

/// A box grows by this much, in metres, so that its faces never lie behind the surfaces that it wraps.
constexpr float BOX_MARGIN = 0.02f;
/// Fewer triangles than this are drawn sooner than a box is.
constexpr int LEAST_TRIANGLES = 400;
/// Leaving out fewer triangles than this would not make up for the pause.
constexpr int WORTHWHILE_TRIANGLES = 15'000;
/// When it has not paid, it asks again after so many pictures.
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

}  // namespace

OcclusionTest::OcclusionTest() : cube(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {
    cube.Fill(std::span<const Vec3>(CUBE), GL_STATIC_DRAW);
}

const std::vector<bool>& OcclusionTest::Run(std::span<const DrawItem> items, const Mat4& viewProjection, Vec3 eye,
                                            float nearClip) {
    isSeen.assign(items.size(), true);
    if (!IsWorthAsking(items) || !program.Use()) return isSeen;
    while (queries.size() < items.size()) queries.emplace_back();

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    cube.Bind();
    isAsked.assign(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].OpaqueTriangles() < LEAST_TRIANGLES) continue;
        const Bounds box{items[i].bounds.center, items[i].bounds.extents + BOX_MARGIN};
        // Where the near plane would cut the box, the part that it cuts off might be the part that shows.
        if (Bounds{box.center, box.extents + 2 * nearClip}.Contains(eye)) continue;
        program.Set("uMatrix", viewProjection * Compose(box.center, NO_ROTATION, box.extents));
        glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, queries[i]);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(CUBE.size()));
        glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
        isAsked[i] = true;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);

    lastHidden = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!isAsked[i]) continue;
        GLuint anyPassed = 1;
        glGetQueryObjectuiv(queries[i], GL_QUERY_RESULT, &anyPassed);
        isSeen[i] = anyPassed != 0;
        if (!isSeen[i]) lastHidden += items[i].OpaqueTriangles();
    }
    return isSeen;
}

bool OcclusionTest::IsWorthAsking(std::span<const DrawItem> items) {
    int triangles = 0;
    for (const DrawItem& item : items) triangles += item.OpaqueTriangles();
    if (triangles < WORTHWHILE_TRIANGLES) return false;
    if (lastHidden < WORTHWHILE_TRIANGLES && picturesUntilTrial-- > 0) return false;
    picturesUntilTrial = PICTURES_BETWEEN_TRIALS;
    return true;
}

}  // namespace engine::gl
