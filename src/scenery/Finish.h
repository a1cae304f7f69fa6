#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Schema.h"

/// Components that generate the meshes and colliders of buildings and land while their file loads. docs/scenery.md
/// shows how files write them.
namespace scenery {

using namespace engine;

/// What a face looks like. Files write `[brick_red, Brick]`, or a colour alone for plaster.
struct Finish {
    static Finish FromData(const DataNode& node, const ReadContext& context);

    Color color;
    Surface surface = Surface::Plaster;
};

/// A rectangle on a plan, where y stands for z. Files write two opposite corners: `[x, z, x, z]`.
struct Area : Rect {
    static Area FromData(const DataNode& node, const ReadContext& context);

    Area Grown(float margin) const { return {{min - margin, max + margin}}; }
    Bounds Between(float bottom, float top) const {
        return Bounds::FromMinMax({min.x, bottom, min.y}, {max.x, top, max.y});
    }
    /// 0 inside.
    float DistanceTo(Vec2 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
};

/// Files write one area, or a list of them.
struct Areas : std::vector<Area> {
    static Areas FromData(const DataNode& node, const ReadContext& context);

    bool Contains(Vec2 point) const;
};

constexpr Vec2 OnPlan(Vec3 point) {
    return {point.x, point.z};
}

constexpr Vec3 AtHeight(Vec2 point, float y) {
    return {point.x, y, point.y};
}

constexpr Color Shaded(Color color, float brightness) {
    return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
}

}  // namespace scenery
