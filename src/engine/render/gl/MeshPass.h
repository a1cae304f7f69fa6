#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/gl/DrawItem.h"
#include "engine/render/gl/GpuCache.h"

namespace engine::gl {

/// Draws items with the standard shader or their material's, each with the lamps that reach it.
class MeshPass {
public:
    explicit MeshPass(GpuCache& cache) : cache(cache) {}

    /// Picks the lamps that matter most to this view.
    void ChooseLights(Vec3 eye, const Frustum& frustum);
    /// What is held in the hand takes the light of the place where the eye is, as it may reach into a wall.
    void Draw(const DrawItem& item, GpuMesh::Faces faces, bool isHeld, DrawStats& stats);

private:
    static constexpr int MAX_LIGHTS = 6;

    struct Lamp {
        float importance;
        Vec4 placeAndRange;
        Vec4 colorAndConeStart;
        Vec4 directionAndConeSharpness;
    };

    const Program& StandardProgram(bool isTextured, bool isBlended);
    void SetLights(const Program& program, const Bounds& bounds) const;
    void DrawVolume(const Program& program, const DrawItem& item, DrawStats& stats) const;
    void SetProperties(const Program& program, const Renderer& renderer);

    GpuCache& cache;
    std::array<std::unique_ptr<Program>, 4> standardPrograms;
    std::vector<Lamp> lamps;
    Vec3 viewpoint{0};
};

}  // namespace engine::gl
