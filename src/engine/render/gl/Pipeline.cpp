#include "engine/render/gl/Pipeline.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"

namespace engine::gl {
namespace {

using Faces = GpuMesh::Faces;

/// What is held in the hand has the depth buffer up to here to itself.
constexpr float WORLD_DEPTH_START = 0.1f;
/// Shaders' clocks start again after this many seconds, before floats get coarse.
constexpr double CLOCK_PERIOD = 3600;
/// A figure is made of small parts, and would come apart if each went out of sight by its own size.
constexpr float FIGURE_SIGHT_DISTANCE = 90;
/// Solid things nearer than the first are drawn first, and whatever lies further off is only drawn if they leave it in
/// sight; then the same again beyond the second. In a house, the first reach is the room and the second the rooms
/// beyond; in the street, the second takes in the cars and house fronts nearby.
constexpr std::array OCCLUDER_REACHES{4.0f, 12.0f};
/// A coarse mesh is drawn where it strays from the true one by less than this, in the scene's pixels.
constexpr float COARSE_STRAY_PIXELS = 0.5f;

struct LineEnd {
    Vec3 position;
    Color color;
};

bool IsEffect(const Renderer& renderer) {
    return renderer.GetMaterial() && renderer.GetMaterial()->shader;
}

/// An effect, or something that is fading, is blended as a whole.
bool IsAllSeeThrough(const DrawItem& item) {
    return item.renderer && (IsEffect(*item.renderer) || item.renderer->OverallColor().a < 1);
}

/// Only a software rasteriser is handed its drawing in batches: a GPU that draws in tiles would have to store and
/// reload them at each hand-over.
bool IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array<std::string_view, 3>{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](std::string_view software) { return renderer.find(software) != renderer.npos; });
}

float DistanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(point, bounds.ClosestPoint(point));
}

/// Near and small goes first. The ground and the walls all round come late, when much of them is covered.
float SolidRank(const Bounds& bounds, Vec3 eye) {
    return DistanceTo(bounds, eye) + 0.6f * glm::length(bounds.extents);
}

}  // namespace

Pipeline::SceneTargets::SceneTargets(glm::ivec2 size)
    : depth(Unit::SceneDepth, GL_DEPTH_COMPONENT24, size, GL_NEAREST),
      depthCopy(Unit::SceneDepth, GL_DEPTH_COMPONENT24, size, GL_NEAREST),
      color(Unit::Scene, GL_RGBA8, size, GL_LINEAR) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.texture, 0);
}

Pipeline::Pipeline()
    : lineBuffer(sizeof(LineEnd),
                 {{3, GL_FLOAT, offsetof(LineEnd, position)}, {4, GL_FLOAT, offsetof(LineEnd, color)}}),
      firstPersonLayer(Layer::Named("FirstPerson")),
      characterLayer(Layer::Named("Character")) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    if (IsSoftware()) software.emplace();
}

void Pipeline::ReleaseUnused() {
    DropOrphans();
    meshes.ForgetPrograms();
    if (software) software->Sweep();
}

void Pipeline::DropOrphans() {
    // The merged meshes hold their members' meshes, so they go first.
    if (const std::optional<Bounds> changed = chunks.Update()) Grow(unlitChange, *changed);
    cache.DropUnused();
}

bool Pipeline::Prepare() {
    DropOrphans();
    if (!Camera::Main()) return false;
    const std::optional<Bounds> changed = std::exchange(unlitChange, std::nullopt);
    const std::optional<Bounds> stirred =
        resting.Update(cache, [this](const Renderer& renderer) { return CastsMovingShadow(renderer); });
    const bool hasBaked = lighting.Update(chunks, resting.All(), changed, stirred);
    if (paintedSky != lighting.GetDaylight()) {
        paintedSky = lighting.GetDaylight();
        SendFrameUniforms();
        textures.PaintSky();
    }
    return hasBaked;
}

void Pipeline::Draw(glm::ivec2 screenSize, float resolutionScale, DrawStats& stats) {
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
        const glm::ivec2 size = glm::max(glm::ivec2(Vec2(screenSize) * resolutionScale), 1);
        if (!targets || targets->color.size != size) {
            targets.reset();
            targets.emplace(size);
        }
        DrawScene(*camera, size, stats);
        HandOver();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (camera && resolveProgram.Use()) {
        resolveProgram.Set("uTexel", Vec4(1.0f / Vec2(targets->color.size), 0, 0));
        DrawFullScreen();
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    overlay.Draw(screenSize, cache, stats);
}

void Pipeline::SendFrameUniforms() {
    lighting.Describe(frame);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

void Pipeline::DrawScene(const Camera& camera, glm::ivec2 size, DrawStats& stats) {
    frame.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    frame.eye = camera.GetTransform().Position();
    frame.time = static_cast<float>(std::fmod(Time::Now(), CLOCK_PERIOD));
    frame.nearClip = camera.NearClip();
    frame.farClip = camera.FarClip();
    frame.worldDepthStart = WORLD_DEPTH_START;
    focalPixels = 0.5f * static_cast<float>(size.y) * camera.ProjectionMatrix()[1][1];
    frame.pixel.x = 1 / focalPixels;
    const Frustum frustum(frame.viewProjection);
    Gather(camera, frustum);
    meshes.ChooseLights(frame.eye, frustum);
    billboards.Collect(camera, frustum);

    const Vec3 focus = frame.eye + camera.GetTransform().Forward() * SunShadows::MOVING_REACH * 0.7f;
    // What was baked, painted and sent since the last picture.
    HandOver();
    lighting.Shadows().DrawMoving(casters, focus, frustum, stats);
    HandOver();
    SendFrameUniforms();

    targets->color.BeginDrawing();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthRangef(0, WORLD_DEPTH_START);
    for (const DrawItem& item : held) {
        if (!IsAllSeeThrough(item)) meshes.Draw(item, Faces::Opaque, true, stats);
    }
    glDepthRangef(WORLD_DEPTH_START, 1);
    const auto stageOf = [&](const DrawItem& item) {
        return static_cast<std::size_t>(std::ranges::upper_bound(OCCLUDER_REACHES, DistanceTo(item.bounds, frame.eye)) -
                                        OCCLUDER_REACHES.begin());
    };
    for (const DrawItem& item : solid) {
        if (stageOf(item) == 0) meshes.Draw(item, Faces::Opaque, false, stats);
    }
    HandOver();
    for (std::size_t stage = 1; stage <= OCCLUDER_REACHES.size(); ++stage) {
        far.clear();
        std::ranges::copy_if(solid, std::back_inserter(far),
                             [&](const DrawItem& item) { return stageOf(item) == stage; });
        const std::vector<bool>& isSeen =
            occlusion[stage - 1].Run(far, frame.viewProjection, frame.eye, frame.nearClip);
        for (std::size_t i = 0; i < far.size(); ++i) {
            if (isSeen[i]) meshes.Draw(far[i], Faces::Opaque, false, stats);
        }
        HandOver();
    }
    DrawSky(camera);
    DrawDebugLines();
    DrawSeeThrough(size, stats);
    glDepthRangef(0, 1);
}

void Pipeline::HandOver() {
    if (software) software->HandOver();
}

void Pipeline::Gather(const Camera& camera, const Frustum& frustum) {
    for (std::vector<DrawItem>* list : {&casters, &held, &solid, &seeThrough}) list->clear();
    const EnclosedSight sight(frame.eye, frustum);
    const auto isInView = [&](const Bounds& bounds) { return frustum.Touches(bounds) && sight.MayShow(bounds); };
    for (const auto& [key, chunk] : chunks.All()) {
        if (chunk.shadows == ShadowMode::ShadowsOnly || !camera.CullingMask().Contains(chunk.layer)) continue;
        if (DistanceTo(chunk.bounds, frame.eye) > chunk.sightDistance || !isInView(chunk.bounds)) continue;
        const float rank = SolidRank(chunk.bounds, frame.eye);
        if (chunk.mesh->Groups().empty()) {
            solid.push_back({&*chunk.mesh, nullptr, chunk.bounds, rank});
        }
        for (std::size_t i = 0; i < chunk.mesh->Groups().size(); ++i) {
            const Bounds& bounds = chunk.mesh->Groups()[i].bounds;
            if (isInView(bounds)) {
                solid.push_back({&*chunk.mesh, nullptr, bounds, SolidRank(bounds, frame.eye), static_cast<int>(i)});
            }
        }
        // A chunk's panes have no one distance. They are faint, so it matters little that they go under all smoke.
        if (chunk.mesh->Has(Faces::SeeThrough)) {
            seeThrough.push_back({&*chunk.mesh, nullptr, chunk.bounds, rank + 2 * frame.farClip});
        }
    }
    figures.clear();
    for (const Renderer* renderer : Global<RenderWorld>().Renderers()) {
        if (!renderer->GetMesh() || StaticChunks::Takes(*renderer) || AddToFigure(*renderer)) continue;
        GatherRenderer(*renderer, camera, frustum, sight);
    }
    for (Figure& figure : figures) GatherFigure(figure, camera, frustum, sight);
    std::ranges::sort(solid, std::less(), &DrawItem::distance);
    std::ranges::sort(seeThrough, std::greater(), &DrawItem::distance);
    std::ranges::sort(held, std::greater(), &DrawItem::distance);
}

void Pipeline::GatherRenderer(const Renderer& renderer, const Camera& camera, const Frustum& frustum,
                              const EnclosedSight& sight) {
    const Layer layer = renderer.Object().GetLayer();
    const Bounds bounds = renderer.GetBounds();
    if (!camera.CullingMask().Contains(layer) || IsOutOfSight(renderer, bounds)) return;

    const float nearest = DistanceTo(bounds, frame.eye);
    DrawItem item{&cache.Get(ShownMesh(renderer, nearest)), &renderer, bounds, glm::distance(frame.eye, bounds.center)};
    if (CastsIntoMovingMap(renderer, bounds, nearest)) {
        DrawItem caster = item;
        if (renderer.GetCoarseMesh()) caster.mesh = &cache.Get(*renderer.GetCoarseMesh());
        casters.push_back(caster);
    }
    if (renderer.GetShadowMode() == ShadowMode::ShadowsOnly || !frustum.Touches(bounds) || !sight.MayShow(bounds))
        return;
    if (layer == firstPersonLayer) return held.push_back(item);
    // A volume has no one distance. It goes over what lies on the ground, and under the flames and smoke within it.
    if (IsEffect(renderer) && renderer.GetMaterial()->isVolume) item.distance = frame.farClip - 1 / (1 + item.distance);
    if (IsAllSeeThrough(item)) return seeThrough.push_back(item);
    if (item.mesh->Has(Faces::SeeThrough)) seeThrough.push_back(item);
    item.distance = SolidRank(bounds, frame.eye);
    solid.push_back(item);
}

bool Pipeline::AddToFigure(const Renderer& renderer) {
    // Effects have shaders of their own, and what fades is blended by itself.
    if (renderer.GetMaterial() || renderer.OverallColor().a < 1) return false;
    const Ref<Animator> animator = renderer.Object().GetComponentInParent<Animator>();
    if (!animator) return false;
    Appearance looks = AppearanceOf(renderer);
    const bool isMirrored = glm::determinant(Mat3(looks.matrix)) < 0;
    looks.matrix = Mat4(1);
    const Layer layer = renderer.Object().GetLayer();
    // A figure's parts mostly follow one another.
    const auto alike = std::ranges::find_if(figures.rbegin(), figures.rend(), [&](const Figure& figure) {
        return figure.animated == &animator->GetTransform() && figure.layer == layer && figure.looks == looks &&
               figure.isMirrored == isMirrored && figure.parts.size() < FIGURE_PARTS;
    });
    if (alike != figures.rend()) {
        alike->parts.push_back(&renderer);
    } else {
        figures.push_back({&animator->GetTransform(), layer, looks, isMirrored, {&renderer}, {}, {}});
    }
    return true;
}

void Pipeline::GatherFigure(Figure& figure, const Camera& camera, const Frustum& frustum, const EnclosedSight& sight) {
    if (figure.parts.size() == 1) return GatherRenderer(*figure.parts.front(), camera, frustum, sight);
    if (!camera.CullingMask().Contains(figure.layer)) return;

    partBounds.clear();
    float nearest = INFINITY;
    for (const Renderer* part : figure.parts) {
        partBounds.push_back(part->GetBounds());
        nearest = std::min(nearest, DistanceTo(partBounds.back(), frame.eye));
    }
    // The coarse meshes go by the distance of the whole, so that a figure keeps few meshes, and what of it is left out
    // of the picture, as each part would be left out by itself, shrinks to a point. The moving shadow takes the first
    // coarse mesh of the parts that cast.
    castingMeshes.clear();
    std::optional<Bounds> shown;
    std::optional<Bounds> casting;
    for (std::size_t i = 0; i < figure.parts.size(); ++i) {
        const Renderer& part = *figure.parts[i];
        const Bounds& bounds = partBounds[i];
        const bool isInSight = !IsOutOfSight(part, bounds);
        const Mat4 matrix = part.GetTransform().LocalToWorld();
        const bool isShown = isInSight && part.GetShadowMode() != ShadowMode::ShadowsOnly;
        const bool isCasting = isInSight && CastsIntoMovingMap(part, bounds, DistanceTo(bounds, frame.eye));
        figure.shown.push_back(isShown ? matrix : Mat4(0));
        if (isShown) Grow(shown, bounds);
        if (isCasting) {
            castingMeshes.push_back(part.GetCoarseMesh() ? part.GetCoarseMesh().get() : part.GetMesh().get());
            figure.casting.push_back(matrix);
            Grow(casting, bounds);
        }
    }
    const bool isInView = shown && frustum.Touches(*shown) && sight.MayShow(*shown);
    if (!casting && !isInView) return;
    const Renderer* first = figure.parts.front();
    if (casting) {
        const float distance = glm::distance(frame.eye, casting->center);
        casters.push_back({&cache.Get(castingMeshes), first, *casting, distance, -1, figure.casting});
    }
    if (!isInView) return;
    figureMeshes.clear();
    for (const Renderer* part : figure.parts) figureMeshes.push_back(&ShownMesh(*part, nearest));
    DrawItem item{&cache.Get(figureMeshes), first, *shown, glm::distance(frame.eye, shown->center), -1, figure.shown};
    if (figure.layer == firstPersonLayer) return held.push_back(item);
    if (item.mesh->Has(Faces::SeeThrough)) seeThrough.push_back(item);
    item.distance = SolidRank(*shown, frame.eye);
    solid.push_back(item);
}

bool Pipeline::IsOutOfSight(const Renderer& renderer, const Bounds& bounds) const {
    const bool isLimb = renderer.Object().GetLayer() == characterLayer && renderer.GetShadowMode() != ShadowMode::Off;
    return DistanceTo(bounds, frame.eye) > std::max(SightDistance(bounds), isLimb ? FIGURE_SIGHT_DISTANCE : 0);
}

const Mesh& Pipeline::ShownMesh(const Renderer& renderer, float nearest) const {
    const Mesh* shown = renderer.GetMesh().get();
    for (std::size_t level = 0; level < Renderer::COARSE_TOLERANCES.size(); ++level) {
        const bool isCoarseEnough = Renderer::COARSE_TOLERANCES[level] * focalPixels < COARSE_STRAY_PIXELS * nearest;
        if (isCoarseEnough && renderer.GetCoarseMesh(level)) shown = renderer.GetCoarseMesh(level).get();
    }
    return *shown;
}

bool Pipeline::CastsIntoMovingMap(const Renderer& renderer, const Bounds& bounds, float nearest) const {
    // What the first coarse mesh leaves out is narrower than a texel of the small map: its shadow looks the same.
    static_assert(Renderer::COARSE_TOLERANCES[0] < SunShadows::MOVING_TEXEL);
    return nearest < 2 * SunShadows::MOVING_REACH && CastsMovingShadow(renderer) &&
           !(resting.IsResting(renderer) && lighting.Shadows().StaticMapHolds(bounds));
}

bool Pipeline::CastsMovingShadow(const Renderer& renderer) const {
    return renderer.GetShadowMode() != ShadowMode::Off && renderer.Object().GetLayer() != firstPersonLayer &&
           !renderer.GetMaterial() && renderer.OverallColor().a >= 1;
}

void Pipeline::DrawSky(const Camera& camera) {
    if (!skyProgram.Use()) return;
    const Mat4 projection = camera.ProjectionMatrix();
    skyProgram.Set("uToDirection",
                   Compose(Vec3(0), camera.GetTransform().Rotation(), {1 / projection[0][0], 1 / projection[1][1], 1}));
    glDisable(GL_CULL_FACE);
    DrawFullScreen();
}

void Pipeline::DrawSeeThrough(glm::ivec2 size, DrawStats& stats) {
    const auto readsDepth = [](const DrawItem& item) { return item.renderer && IsEffect(*item.renderer); };
    if (!billboards.IsEmpty() || std::ranges::any_of(seeThrough, readsDepth)) {
        HandOver();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets->depthCopy.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        HandOver();
        targets->color.BeginDrawing();
    }
    const auto draw = [&](const DrawItem& item, bool isHeld) {
        meshes.Draw(item, IsAllSeeThrough(item) ? Faces::All : Faces::SeeThrough, isHeld, stats);
    };
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : seeThrough) {
        billboards.DrawBeyond(item.distance, stats);
        draw(item, false);
    }
    billboards.DrawBeyond(-1, stats);
    glDepthRangef(0, WORLD_DEPTH_START);
    for (const DrawItem& item : held) {
        if (IsAllSeeThrough(item) || item.mesh->Has(Faces::SeeThrough)) draw(item, true);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Pipeline::DrawDebugLines() {
    const DebugLines& debugLines = Global<DebugLines>();
    if (!debugLines.areShown || debugLines.Lines().empty() || !lineProgram.Use()) return;
    std::vector<LineEnd> ends;
    for (const DebugLines::Line& line : debugLines.Lines()) {
        ends.insert(ends.end(), {{line.from, line.color}, {line.to, line.color}});
    }
    lineBuffer.Fill<LineEnd>(ends);
    lineBuffer.Bind();
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(ends.size()));
}

}  // namespace engine::gl
