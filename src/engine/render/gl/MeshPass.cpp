/*
 * Picks the lamps for a view, then draws items one at a time, each with the program, uniforms and
 * culling that it needs. ChooseLights leaves the lamps and the eye's place in members that later
 * Draw calls read, so it has to run first for each view. Draw splits on the material: one with a
 * shader gets its uniforms by name, and a volume its own culling and depth test; the rest share
 * standard programs, built on first use, and get the lamps in reach. Blending and the depth range
 * are left to the caller.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/core/Global.h"
#include "engine/core/Registry.h"
#include "engine/render/Daylight.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/gl/StaticChunks.h"

namespace engine::gl {
namespace {

/// How a surface takes the light.
struct Finish {
    /// Metres after which its pattern repeats.
    float period = 1;
    /// How much of the sky and the sun it mirrors, 0..1.
    float gloss = 0;
    float glow = 0;
    float opacity = 1;
};

// The values stand in the order of Finish's fields, and those left out keep their defaults: {1, 0,
// 1} is a period of 1, no gloss and full glow. No period may be 0, as StandardProgram divides by
// it.
constexpr Finish FinishOf(Surface surface) {
    switch (surface) {
        case Surface::Plaster: return {3};
        case Surface::Brick: return {1.5f};
        case Surface::Stone: return {2.4f};
        case Surface::RoofTile: return {2, 0.05f};
        case Surface::FloorTile: return {1.6f, 0.16f};
        case Surface::WallTile: return {0.8f, 0.22f};
        case Surface::Planks: return {1.8f, 0.08f};
        case Surface::Wood: return {1, 0.06f};
        case Surface::Concrete: return {3};
        case Surface::Paving: return {2};
        case Surface::Asphalt: return {4};
        case Surface::Gravel: return {1.5f};
        case Surface::Grass: return {3.5f};
        case Surface::Soil: return {3};
        case Surface::Fabric: return {0.5f};
        case Surface::Foliage: return {2.6f};
        case Surface::Corrugated: return {1.6f, 0.15f};
        case Surface::Metal: return {1, 0.45f};
        case Surface::Plastic: return {1, 0.16f};
        case Surface::CarPaint: return {1, 0.4f};
        case Surface::Water: return {3, 0.9f};
        case Surface::DarkGlass: return {1, 1};
        case Surface::Glass: return {1, 1, 0, 0.2f};
        case Surface::Emissive: return {1, 0, 1};
        default: return {};
    }
}

}  // namespace

void MeshPass::ChooseLights(Vec3 eye, const Frustum& frustum) {
    viewpoint = eye;
    lamps.clear();
    for (const Light& light : Global<Registry<Light>>()) {
        const Vec3 place = light.GetTransform().Position();
        if (light.intensity <= 0 || light.range <= 0 || !frustum.Touches({place, Vec3(light.range)})) continue;
        // Intensity 4 and range 10 seen from 9 metres give 2 * 10 / (1 + 9) = 2. The added 1 keeps
        // the result finite where the eye is at the lamp.
        const float importance = std::sqrt(light.intensity) * light.range / (1 + glm::distance(eye, place));
        // A point light is a cone that starts behind its own back.
        const float coneStart = light.type == LightType::Spot ? std::cos(light.spotAngle * DEG_TO_RAD / 2) : -3;
        // The last number is 2 over the span from the cone's start to straight ahead: 2 / (1 + 3)
        // = 0.5 for a point light, about 15 for a spot of 60 degrees. The floor keeps a very
        // narrow spot from dividing by zero.
        lamps.push_back({importance,
                         {place, light.range},
                         {ToLinear(light.color) * light.CurrentIntensity(), coneStart},
                         {light.GetTransform().Forward(), 2 / std::max(1 - coneStart, 1e-4f)}});
    }
    std::ranges::sort(lamps, std::greater(), &Lamp::importance);
    if (lamps.size() <= MAX_LIGHTS) return;

    // Those that are about to lose their place fade, so that none pops.
    const float cut = lamps[MAX_LIGHTS].importance;
    // The cut has to be read before this, which drops the lamp that it comes from.
    lamps.resize(MAX_LIGHTS);
    // With a cut of 2, a lamp at 2 goes dark, one at 2.15 keeps half its colour and one at 2.3 all
    // of it. The 1 in the fourth place leaves the cone's start alone.
    for (Lamp& lamp : lamps) lamp.colorAndConeStart *= Vec4(Vec3(InverseLerp(cut, cut * 1.15f, lamp.importance)), 1);
}

void MeshPass::Draw(const DrawItem& item, GpuMesh::Faces faces, bool isHeld, DrawStats& stats) {
    const Material* material = item.renderer ? item.renderer->GetMaterial().get() : nullptr;
    const bool isEffect = material && material->shader;
    const bool isTextured = material && material->texture;
    const Program& program = isEffect ? cache.Get(*material->shader)
                                      : StandardProgram(isTextured, faces != GpuMesh::Faces::Opaque, item, isHeld);
    if (!program.Use()) return;

    const Appearance appearance = item.renderer ? AppearanceOf(*item.renderer) : Appearance();
    // An item without parts passes its own matrix as an array of one. The span points into
    // `appearance`, which must outlive it.
    const std::span<const Mat4> matrices = item.parts.empty() ? std::span(&appearance.matrix, 1) : item.parts;
    program.Set(isEffect ? "uModel" : "uParts", matrices);
    if (isTextured) cache.BindPicture(material->texture.get());
    if (isEffect) {
        SetProperties(program, *item.renderer);
    } else {
        program.Set("uColor", appearance.color.ToVec4());
        program.Set("uTint", appearance.tint.ToVec4());
        program.Set("uGlowAndHeld", Vec4(appearance.glow, isHeld, 0, 0));
        program.Set("uReachesGrid", Vec4(isHeld || lighting.ReachesGrid(item.bounds)));
        SetLights(program, item.bounds);
    }
    (isEffect && material->doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
    // Front faces run clockwise. A mirroring matrix has a negative determinant and reverses them,
    // so the winding is swapped, or culling would take the wrong side. A figure's parts share one
    // answer, as they are only grouped when mirrored alike.
    glFrontFace(glm::determinant(Mat3(appearance.matrix)) < 0 ? GL_CCW : GL_CW);
    if (isEffect && material->isVolume) return DrawVolume(program, item, stats);
    // Groups hold opaque indices only, so other faces, and items with a group of -1, draw from the
    // whole mesh.
    if (item.group >= 0 && faces == GpuMesh::Faces::Opaque) return item.mesh->DrawGroup(item.group, stats);
    item.mesh->Draw(faces, stats);
}

void MeshPass::DrawVolume(const Program& program, const DrawItem& item, DrawStats& stats) const {
    constexpr float MARGIN = 0.2f;  // nearer than this, the near plane would cut into its front faces
    const Bounds box = item.renderer->LocalBounds();
    const Mat4 toLocal = item.renderer->GetTransform().WorldToLocal();
    // Takes world space to the renderer's own and then to a cube from -1 to 1: the box's centre
    // lands on 0, its corners on 1 or -1.
    program.Set("uToVolume", glm::inverse(Compose(box.center, NO_ROTATION, box.extents)) * toLocal);

    // From outside, walls hide its front faces and spare the work. From inside there are only back faces to draw, and
    // what stands before them has smoke in front of it all the same.
    const bool isInside = Bounds{box.center, box.extents + MARGIN}.Contains(TransformPoint(toLocal, viewpoint));
    // Culling is needed even for a double-sided material, as just one side of the box is to be
    // drawn.
    glEnable(GL_CULL_FACE);
    glCullFace(isInside ? GL_FRONT : GL_BACK);
    glDepthFunc(isInside ? GL_ALWAYS : GL_LEQUAL);
    item.mesh->Draw(GpuMesh::Faces::All, stats);
    // Draw sets neither the depth test nor the culled side, so later items rely on both being put
    // back.
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
}

const Program& MeshPass::StandardProgram(bool isTextured, bool isBlended, const DrawItem& item, bool isHeld) {
    // Pictures and panes cover too little to be worth another program, which the driver would keep in memory.
    // What is held takes the light of the eye's place, which is always near the moving shadows.
    const bool movingShadow = isTextured || isBlended || isHeld || lighting.Shadows().MayShadeMoving(item.bounds);
    // Textured counts 4, blended 2 and moving shadows 1: a solid picture is 4 + 1 = 5. The first
    // two bring the third with them, so slots 2, 4 and 6 stay empty.
    std::unique_ptr<Program>& program = standardPrograms[isTextured * 4 + isBlended * 2 + movingShadow];
    if (program) return *program;

    constexpr int SURFACES = static_cast<int>(Surface::Count);
    const std::string defines = fmt::format(
        "#define SURFACES {}\n#define METAL {}\n#define MAX_LIGHTS {}\n#define TEXTURED {:d}\n#define BLENDED {:d}\n"
        "#define MOVING_SHADOW {:d}\n{}",
        SURFACES, static_cast<int>(Surface::Metal), MAX_LIGHTS, isTextured, isBlended, movingShadow,
        FIGURE_PARTS_DEFINE);
    program = std::make_unique<Program>("standard", defines);
    std::array<Vec4, SURFACES> finishes;
    for (int i = 0; i < SURFACES; ++i) {
        const Finish finish = FinishOf(static_cast<Surface>(i));
        finishes[i] = {1 / finish.period, finish.gloss, finish.glow, finish.opacity};
    }
    // A uniform stays with its program, so the finishes are sent once, indexed by Surface. A
    // program that fails here is kept all the same, and Draw skips its items.
    if (program->Use()) program->Set("uFinishes", finishes);
    return *program;
}

void MeshPass::SetLights(const Program& program, const Bounds& bounds) const {
    // Three vectors for each lamp. ChooseLights leaves at most MAX_LIGHTS of them, so this cannot
    // overflow.
    std::array<Vec4, 3 * MAX_LIGHTS> values;
    std::size_t count = 0;
    for (const Lamp& lamp : lamps) {
        const Vec3 place = lamp.placeAndRange;
        if (glm::distance(place, bounds.ClosestPoint(place)) >= lamp.placeAndRange.w) continue;
        for (const Vec4& value : {lamp.placeAndRange, lamp.colorAndConeStart, lamp.directionAndConeSharpness}) {
            values[count++] = value;
        }
    }
    program.Set("uLights", std::span(values).first(count));
    const auto lightCount = count / 3;
    program.Set("uLightCount", Vec4(lightCount));
}

void MeshPass::SetProperties(const Program& program, const Renderer& renderer) {
    int samplers = 0;
    // Goes through the program's uniforms, not the renderer's properties, so that one without a
    // property becomes 0 instead of keeping the last item's value.
    for (const Program::Uniform& uniform : program.Uniforms()) {
        const PropertyBlock::Property* property = renderer.FindProperty(uniform.name);
        const Vec4 value = property ? property->value : Vec4(0);
        switch (uniform.type) {
            case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
            case GL_SAMPLER_2D:
                // Counted up before use, so the first sampler takes the unit after Unit::Picture;
                // the next line must see the same number.
                cache.BindPicture(property ? property->texture.get() : nullptr, ++samplers);
                glUniform1i(uniform.location, static_cast<int>(Unit::Picture) + samplers);
                break;
            // Matrices end here, so uModel keeps what Draw has set.
            default: break;
        }
    }
}

}  // namespace engine::gl
