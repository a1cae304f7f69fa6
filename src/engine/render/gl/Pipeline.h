#pragma once

#include "engine/render/Enclosure.h"
#include "engine/render/gl/BillboardPass.h"
#include "engine/render/gl/GeneratedTextures.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/OcclusionTest.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/SceneLighting.h"
#include "engine/render/gl/SoftwareBatches.h"

namespace engine::gl {

/// Draws one picture: shadows, solid things from front to back, the sky, see-through things from back to front, then
/// all of that smoothed and scaled onto the screen, and the overlay.
class Pipeline {
public:
    Pipeline();

    /// Brings what is merged, baked and painted ahead of time up to date. Returns whether the light was baked.
    bool Prepare();
    /// Lets go of the copies of meshes, pictures and shaders that have gone, of the merged meshes of static things that
    /// have gone, and of the programs' compiled variants. A level's unloading thus frees them before the next level
    /// loads, whether a picture comes or not; a software rasteriser is swept as well.
    void ReleaseUnused();
    /// Into the default framebuffer, with the scene at `resolutionScale` of its size.
    void Draw(glm::ivec2 screenSize, float resolutionScale, DrawStats& stats);

private:
    /// The parts below one animator that look alike, drawn as one mesh that each part moves by its own matrix.
    struct Figure {
        const Transform* animated;
        Layer layer;
        Appearance looks;
        bool isMirrored;
        std::vector<const Renderer*> parts;
        /// Of all parts in the picture, zero for those that it leaves out; and of those that cast into the small map.
        std::vector<Mat4> shown;
        std::vector<Mat4> casting;
    };

    struct SceneTargets {
        explicit SceneTargets(glm::ivec2 size);

        Target depth;
        /// For billboards and effects to read while the real one is in use.
        Target depthCopy;
        Target color;
    };

    void DropOrphans();
    void SendFrameUniforms();
    void DrawScene(const Camera& camera, glm::ivec2 size, DrawStats& stats);
    /// On a software rasteriser, hands what has been drawn over as a batch of its own.
    void HandOver();
    void Gather(const Camera& camera, const Frustum& frustum);
    void GatherRenderer(const Renderer& renderer, const Camera& camera, const Frustum& frustum,
                        const EnclosedSight& sight);
    /// Takes a part of a figure that can be drawn together with the others that look alike.
    bool AddToFigure(const Renderer& renderer);
    void GatherFigure(Figure& figure, const Camera& camera, const Frustum& frustum, const EnclosedSight& sight);
    /// Whether it is far enough for its sight distance to leave it out.
    bool IsOutOfSight(const Renderer& renderer, const Bounds& bounds) const;
    /// The finest mesh that strays by under half a pixel from that distance.
    const Mesh& ShownMesh(const Renderer& renderer, float nearest) const;
    bool CastsMovingShadow(const Renderer& renderer) const;
    /// Whether it casts into the small map this picture.
    bool CastsIntoMovingMap(const Renderer& renderer, const Bounds& bounds, float nearest) const;
    void DrawSky(const Camera& camera);
    void DrawSeeThrough(glm::ivec2 size, DrawStats& stats);
    void DrawDebugLines();

    Buffer frameBuffer;
    FrameUniforms frame;
    GeneratedTextures textures;
    std::optional<Daylight> paintedSky;
    GpuCache cache;
    StaticChunks chunks;
    /// Where static casters came or went while there was no camera to light them for.
    std::optional<Bounds> unlitChange;
    SceneLighting lighting;
    MeshPass meshes{cache, lighting};
    BillboardPass billboards;
    OverlayPass overlay;
    /// One for each reach.
    std::array<OcclusionTest, 2> occlusion;
    RestingCasters resting;
    Program skyProgram{"sky"};
    Program lineProgram{"line"};
    Program resolveProgram{"resolve"};
    VertexBuffer lineBuffer;
    std::optional<SceneTargets> targets;
    /// The scene's pixels for a metre at a metre's distance.
    float focalPixels = 1;
    /// On a software rasteriser, each stage of a picture is handed over as soon as it is in.
    std::optional<SoftwareBatches> software;
    Layer firstPersonLayer;
    Layer characterLayer;

    std::vector<Figure> figures;
    /// Of a figure's parts, while it is gathered.
    std::vector<Bounds> partBounds;
    std::vector<const Mesh*> figureMeshes;
    std::vector<const Mesh*> castingMeshes;
    std::vector<DrawItem> casters;
    std::vector<DrawItem> held;
    std::vector<DrawItem> solid;
    /// Those of `solid` that may be hidden by what is nearer.
    std::vector<DrawItem> far;
    std::vector<DrawItem> seeThrough;
};

}  // namespace engine::gl
