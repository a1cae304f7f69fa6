#pragma once

#include "engine/render/Display.h"
#include "engine/render/DrawLists.h"
#include "engine/render/Frustum.h"
#include "engine/render/gl/Gl.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// Draws a picture's billboards from back to front, in stretches between the other see-through things.
class BillboardPass {
public:
    BillboardPass();

    /// Asks for the billboards, and sends those in view to the GPU.
    void Collect(const Camera& camera, const Frustum& frustum);
    bool IsEmpty() const { return order.empty(); }
    /// Those not drawn yet that are further away than this.
    void DrawBeyond(float distance, DrawStats& stats);

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
        Vec4 traits;  ///< shape, additive, seed, age
        float softness;
    };

    struct Ranked {
        float distance;
        const Billboard* billboard;
    };

    void AddCorners(const Billboard& billboard, const Mat3& cameraAxes, Vec3 eye);

    Program program{"billboard"};
    VertexBuffer buffer;
    BillboardList list;
    std::vector<Ranked> order;
    std::vector<Corner> corners;
    int drawnCount = 0;
};

}  // namespace engine::gl
