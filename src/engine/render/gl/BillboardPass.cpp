/*
 * Gathers the billboards in view, ranks them by distance and turns them into quads in one vertex
 * buffer. Collect keeps ranking and buffer in step: the billboard at place i owns the six vertices
 * from 6i on. DrawBeyond then walks the ranking in stretches and marks its progress in drawnCount,
 * so its calls have to follow Collect, with falling distances. The ranking points into the
 * billboard list, which has to stay unchanged until the next Collect.
 */
#include "engine/render/gl/BillboardPass.h"

#include "engine/render/Camera.h"

namespace engine::gl {
namespace {

constexpr int CORNERS = 6;
constexpr float FAINTEST = 0.004f;
/// The share of its size over which a billboard fades into what it touches.
constexpr float SOFT_SHARE = 0.2f;

/// One that is about to fill the screen fades out, which spares both the eye and the frame time.
float NearFade(const Billboard& billboard, float distance) {
    const float size = std::min(billboard.size.x, billboard.size.y);
    // The smaller side counts: at 2 by 3, the fade starts from 0 at a distance of 0.7 and reaches
    // 1 at 1.8.
    return billboard.isFlat ? 1 : InverseLerp(0.35f * size, 0.9f * size, distance);
}

/// What lies on the ground is behind whatever hovers over it, and flames shine through the smoke that they stand in.
float SortDistance(const Billboard& billboard, float distance, float farClip) {
    if (billboard.isFlat) return distance + farClip;
    const bool burns = billboard.shape == BillboardShape::Flame || billboard.shape == BillboardShape::Fireball;
    // A flame 2 high at distance 10 ranks at 8.8, so it is drawn after smoke at 9. At distance 1
    // the tenth takes over and gives 0.1, where the subtraction would give -0.2.
    return burns ? std::max(distance - 0.6f * billboard.size.y, 0.1f * distance) : distance;
}

}  // namespace

BillboardPass::BillboardPass()
    : buffer(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                              {2, GL_FLOAT, offsetof(Corner, uv)},
                              {4, GL_FLOAT, offsetof(Corner, color)},
                              {4, GL_FLOAT, offsetof(Corner, traits)},
                              {1, GL_FLOAT, offsetof(Corner, softness)}}) {}

void BillboardPass::Collect(const Camera& camera, const Frustum& frustum) {
    list.Clear();
    Global<DrawLists>().onBillboards.Raise(list);

    const Vec3 eye = camera.GetTransform().Position();
    order.clear();
    for (const Billboard& billboard : list.All()) {
        const float distance = glm::distance(eye, billboard.position);
        if (!(billboard.color.a * NearFade(billboard, distance) > FAINTEST)) continue;
        // Half the diagonal covers the quad however it is turned: a size of 3 by 4 needs 2.5 along
        // each axis.
        if (!frustum.Touches({billboard.position, Vec3(glm::length(billboard.size) / 2)})) continue;
        order.push_back({SortDistance(billboard, distance, camera.FarClip()), &billboard});
    }
    std::ranges::sort(order, std::greater(), &Ranked::distance);

    const Mat3 cameraAxes = glm::mat3_cast(camera.GetTransform().Rotation());
    corners.clear();
    for (const Ranked& ranked : order) AddCorners(*ranked.billboard, cameraAxes, eye);
    if (!corners.empty()) buffer.Fill<Corner>(corners);
    drawnCount = 0;
}

void BillboardPass::DrawBeyond(float distance, DrawStats& stats) {
    // With ranks 30, 20 and 10, a call with 15 draws vertices 0 to 11, and a later one with 5
    // draws the six from 12 on. The count moves on even if the program can't be used.
    const int first = drawnCount;
    while (drawnCount < std::ssize(order) && order[drawnCount].distance > distance) ++drawnCount;
    if (drawnCount == first || !program.Use()) return;
    glDisable(GL_CULL_FACE);
    buffer.Bind();
    glDrawArrays(GL_TRIANGLES, first * CORNERS, (drawnCount - first) * CORNERS);
    stats.billboards += drawnCount - first;
    ++stats.drawCalls;
}

void BillboardPass::AddCorners(const Billboard& billboard, const Mat3& cameraAxes, Vec3 eye) {
    const Vec3 away = billboard.isFlat ? -UP : Normalized(billboard.position - eye);
    Vec3 right = billboard.isFlat ? RIGHT : cameraAxes[0];
    Vec3 up = billboard.isFlat ? FORWARD : cameraAxes[1];
    Vec2 size = billboard.size;
    const Vec3 axis = Normalized(billboard.axis);
    // For unit vectors its length is the sine of the angle between the axis and the line of sight.
    // At 30 degrees that is 0.5, and a streak of 0.2 by 1 is drawn 0.6 long.
    const Vec3 across = glm::cross(axis, away);
    if (SqrLength(across) > 1e-6f) {
        // Seen end on, a streak shortens to a spot instead of a line.
        right = glm::normalize(across);
        up = glm::cross(away, right);
        size.y = Lerp(std::min(size.x, size.y), size.y, glm::length(across));
    } else {
        const float angle = billboard.rotation * DEG_TO_RAD;
        const Vec3 turned = right * std::cos(angle) + up * std::sin(angle);
        up = up * std::cos(angle) - right * std::sin(angle);
        right = turned;
    }

    const Color color =
        billboard.color.WithAlpha(billboard.color.a * NearFade(billboard, glm::distance(eye, billboard.position)));
    const Vec4 traits(static_cast<float>(billboard.shape), billboard.additive, billboard.seed, billboard.age);
    const float softness = billboard.isFlat ? 1e-3f : std::max(std::min(size.x, size.y) * SOFT_SHARE, 1e-3f);
    const bool isBillow = billboard.shape == BillboardShape::Smoke;
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Not scaled by size, so that the light below depends on the corner's direction in the
        // world: for an upright puff it runs from 0.725 at the bottom to 1.275 at the top.
        const Vec3 direction = right * (uv.x - 0.5f) + up * (uv.y - 0.5f);
        const Vec3 offset = right * (uv.x - 0.5f) * size.x + up * (uv.y - 0.5f) * size.y;
        const float light = isBillow ? 1 + 0.55f * direction.y : 1;
        corners.push_back(
            {billboard.position + offset, uv, Color::From(color.ToVec4() * Vec4(Vec3(light), 1)), traits, softness});
    }
}

}  // namespace engine::gl
