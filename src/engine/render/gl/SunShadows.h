#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/gl/DrawItem.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/RestingCasters.h"
#include "engine/render/gl/StaticChunks.h"

namespace engine::gl {

/// Two shadow maps that look the same way: a large one of the static world, which is drawn once and patched where
/// that changes, and a small one of whatever moves near the camera.
class SunShadows {
public:
    /// Moving things cast shadows up to this far from the focus.
    static constexpr float MOVING_REACH = 15;
    static constexpr int MOVING_SIZE = 1024;
    /// The width of one texel of the small map, in metres.
    static constexpr float MOVING_TEXEL = 2 * MOVING_REACH / MOVING_SIZE;

    SunShadows();

    /// Fits the static map round the box; all of it must then be drawn anew.
    void Aim(Vec3 towardsSun, const Bounds& box);
    /// Only the part that `within` covers, if given.
    void DrawStatic(const StaticChunks& chunks, std::span<const RestingCasters::Caster> resting,
                    const std::optional<Bounds>& within);
    /// Whether all of that box casts into the static map.
    bool StaticMapHolds(const Bounds& caster) const;
    /// Leaves out the casters whose shadows would not fall into `view`.
    void DrawMoving(std::span<const DrawItem> casters, Vec3 focus, const Frustum& view, DrawStats& stats);
    void Describe(FrameUniforms& frame) const;
    /// Whether a moving thing drawn into the small map may shade part of that box. Where none does, the map is lit.
    bool MayShadeMoving(const Bounds& receiver) const;

private:
    /// Clears that part of the map, given in 0..1, and leaves its rim clear so that whatever lies beyond is lit.
    bool Begin(const Target& map, const Rect& part);
    void End();

    Program program{"shadow", FIGURE_PARTS_DEFINE};
    Target staticMap;
    Target movingMap;
    /// Both maps' boxes are in the sun's space.
    Mat4 toSunSpace{1};
    Vec3 towardsSun = UP;
    Bounds staticBox;
    Bounds movingBox;
    bool isMovingMapClear = false;
    /// Where this frame's moving casters fall, in the sun's space: the map is clear elsewhere.
    std::vector<Rect> movingFootprints;
};

}  // namespace engine::gl
