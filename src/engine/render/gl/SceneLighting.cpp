/*
 * Works out the daylight for each picture and decides how much of the baked light must be made
 * again. Update bakes the light grid only when scenes or probes have changed and static casters
 * differ from those last baked; otherwise it redraws at most the static shadow map, whole or
 * within a box. The grid's box also aims the shadows, so baking comes before aiming. Describe then
 * copies the results into the frame's uniforms, and so belongs after Update.
 */
#include "engine/render/gl/SceneLighting.h"

#include "engine/render/Environment.h"
#include "engine/render/LightProbes.h"
#include "engine/scene/Scene.h"

namespace engine::gl {
namespace {

/// Shadows are seen from further off than corners are, so their map reaches beyond the grid.
constexpr Vec3 SHADOW_SPREAD{1.5f, 1, 1.5f};
constexpr float INDOOR_LEVEL = 0.84f;

}  // namespace

SceneLighting::SceneLighting() {
    Global<Scenes>().onLoaded.Subscribe(this, [this](Scene&) { haveScenesChanged = true; });
    Global<Scenes>().onUnloading.Subscribe(this, [this](Scene&) { haveScenesChanged = true; });
}

bool SceneLighting::Update(const StaticChunks& chunks, std::span<const RestingCasters::Caster> resting,
                           const std::optional<Bounds>& changed, const std::optional<Bounds>& stirred) {
    const Ref<Environment> environment = Environment::Current();
    // Kept before the daylight is replaced, since a sun that has turned makes the whole static map
    // wrong.
    const Vec3 formerSun = daylight.towardsSun;
    daylight = Daylight::Of(environment && environment->sky ? *environment->sky : Sky());

    const int revision = Global<LightProbes>().Revision();
    // The exchange stands first so that the flag is cleared in every call, whatever the probes'
    // revision says.
    const bool isAsked = std::exchange(haveScenesChanged, false) || probeRevision != revision;
    probeRevision = revision;
    // Remembered across pictures: a caster that comes in mid-level changes the shadows at once,
    // but the grid waits for the next scene or probe change.
    isGridOutdated |= changed.has_value();
    const bool bakes = isAsked && isGridOutdated;
    if (bakes) BakeGrid(chunks);

    if (bakes || daylight.towardsSun != formerSun) {
        // With extents of 20, 5 and 20, the map covers 30, 5 and 30 to each side of the same
        // centre.
        shadows.Aim(daylight.towardsSun, {box.center, box.extents * SHADOW_SPREAD});
        shadows.DrawStatic(chunks, resting, std::nullopt);
    } else if (changed || stirred) {
        Bounds within = changed ? *changed : *stirred;
        // When both are set, one box around the two is redrawn; when only `stirred` is, this adds
        // nothing.
        if (stirred) within.Encapsulate(*stirred);
        shadows.DrawStatic(chunks, resting, within);
    }
    return bakes;
}

void SceneLighting::Describe(FrameUniforms& frame) const {
    shadows.Describe(frame);
    frame.towardsSun = daylight.towardsSun;
    frame.sunLight = daylight.sun;
    frame.night = daylight.night;
    frame.lightFromAbove = daylight.fromAbove;
    frame.lightFromBelow = daylight.fromBelow;
    frame.clouds = daylight.clouds;
    frame.hazeDensity = daylight.hazeDensity;
    frame.zenith = daylight.zenith;
    frame.horizon = daylight.horizon;
    frame.horizonKind = static_cast<float>(daylight.horizonKind);

    const Ref<Environment> environment = Environment::Current();
    frame.indoorLight = INDOOR_LEVEL * (environment ? ToLinear(environment->indoorLight) * environment->indoorIntensity
                                                    : ToLinear(Environment::USUAL_INDOOR_LIGHT));
    const Fog& fog = Global<Fog>();
    frame.fogColor = fog.color.ToVec4();
    frame.fogDensity = fog.enabled ? fog.density : 0;
    frame.gridOrigin = gridOrigin;
    frame.gridSize = gridSize;
    frame.gridOffset = cellSize * LightGrid::LOOKUP_OFFSET;
}

bool SceneLighting::ReachesGrid(const Bounds& bounds) const {
    // The shader looks the grid up a little off each surface.
    const Bounds grid{gridOrigin + gridSize * 0.5f, gridSize * 0.5f};
    // Widening the box by the lookup offset counts things just outside the grid whose lookups
    // still land in it.
    return grid.Intersects({bounds.center, bounds.extents + cellSize * LightGrid::LOOKUP_OFFSET});
}

void SceneLighting::BakeGrid(const StaticChunks& chunks) {
    // Baking takes more than the grid itself: the last grid goes first, or a new level's load would hold both.
    gridTexture = TextureName();
    gridFootprint = Footprint();
    const std::vector<PlacedMesh> casters = chunks.Casters();
    const Ref<Environment> environment = Environment::Current();
    if (environment && environment->bakeSize) {
        // It starts a little lower, to take in the ground that it stands on.
        const Vec3 half = glm::max(*environment->bakeSize, 1.0f) * 0.5f;
        // For a bake height of 4, half.y is 2: the centre lies 1.5 above the position and the box
        // reaches 2.5 either way, from 1 below to 4 above.
        box = {environment->GetTransform().Position() + UP * (half.y - 0.5f), half + UP * 0.5f};
    } else {
        box = LightGrid::ChooseBox(casters);
    }
    // Without casters there is nothing to bake, but `box` is set all the same, because the shadows
    // are aimed by it.
    const LightGrid grid = casters.empty() ? LightGrid() : LightGrid::Bake(casters, box);
    gridOrigin = grid.origin;
    gridSize = Vec3(grid.size) * grid.cellSize;
    cellSize = grid.cellSize;
    isGridOutdated = false;

    Bind(Unit::LightGrid, gridTexture, GL_TEXTURE_3D);
    // Height is the texture's third axis, so the cells run along x first, then z, then y, and a
    // shader's lookup has to swap y and z.
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, grid.size.x, grid.size.z, grid.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 grid.cells.data());
    gridFootprint = Footprint(std::span(grid.cells).size_bytes());
    SetSampling(GL_TEXTURE_3D, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

}  // namespace engine::gl
