#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/gl/DrawItem.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/SceneLighting.h"

namespace engine::gl {

/// Draws items with the standard shader or their material's, each with the lamps that reach it. The standard shader
/// leaves out the lookups that would find nothing for the whole item, which a software rasteriser would pay for: for
/// solid things, the moving shadows' lookup by a program of its own.
class MeshPass {
public:
    MeshPass(GpuCache& cache, const SceneLighting& lighting) : cache(cache), lighting(lighting) {}

    /// Picks the lamps that matter most to this view.
    void ChooseLights(Vec3 eye, const Frustum& frustum);
    /// What is held in the hand takes the light of the place where the eye is, as it may reach into a wall.
    void Draw(const DrawItem& item, GpuMesh::Faces faces, bool isHeld, DrawStats& stats);
    /// The driver compiles a program anew for each state that it is drawn in, and keeps all of that for as long as the
    /// program lives. Forgotten between levels, the programs hold only what the next one needs.
    void ForgetPrograms() { standardPrograms = {}; }

private:
    static constexpr int MAX_LIGHTS = 6;

    struct Lamp {
        float importance;
        Vec4 placeAndRange;
        Vec4 colorAndConeStart;
        Vec4 directionAndConeSharpness;
    };

    /// Reads the moving shadows only where they may fall on the item.
    const Program& StandardProgram(bool isTextured, bool isBlended, const DrawItem& item, bool isHeld);
    void SetLights(const Program& program, const Bounds& bounds) const;
    void DrawVolume(const Program& program, const DrawItem& item, DrawStats& stats) const;
    void SetProperties(const Program& program, const Renderer& renderer);

    GpuCache& cache;
    const SceneLighting& lighting;
    std::array<std::unique_ptr<Program>, 8> standardPrograms;
    std::vector<Lamp> lamps;
    Vec3 viewpoint{0};
};

}  // namespace engine::gl
