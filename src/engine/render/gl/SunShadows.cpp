/*
 * Renders depth as seen from the sun into two square maps and supplies the transforms for looking
 * shadows up in them. Aim comes first, as it sets toSunSpace and staticBox, which the other steps
 * read. DrawStatic then fills the large map, whole or in part, while DrawMoving places and redraws
 * the small one and notes the footprints that MayShadeMoving tests. Describe reads both boxes, so
 * within a frame it belongs after DrawMoving. Both draws set up GL state with Begin and finish
 * with End.
 */
#include "engine/render/gl/SunShadows.h"

#include "engine/render/Display.h"
#include "engine/render/Frustum.h"

namespace engine::gl {
namespace {

// A wish, in texels a side: MakeMap lowers it to what the driver allows, so Describe reads the
// real size from staticMap.
constexpr int STATIC_SIZE = 3072;
/// Turns tried between none and a quarter.
constexpr int ROLL_STEPS = 18;
/// Room for casters that stand outside the box, towards the sun.
constexpr float DEPTH_MARGIN = 40;
/// What a shadow's soft edge and the receivers' lookup offset add round a caster's outline, in metres.
constexpr float FOOTPRINT_MARGIN = 0.25f;

// Relies on the Target constructor leaving the new texture and its framebuffer bound, since the
// parameter and the clear act on whatever is bound. The compare mode makes sampling yield the
// result of a depth test.
Target MakeMap(Unit unit, int wantedSize) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    Target map(unit, GL_DEPTH_COMPONENT16, glm::ivec2(std::min(wantedSize, largest)), GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glClear(GL_DEPTH_BUFFER_BIT);
    return map;
}

/// Maps the box to -1..1.
Mat4 Projection(const Bounds& box) {
    // The offset applies after the scale, so it is divided too: with centre 10 and half size 5, 15
    // becomes 3 - 2 = 1. No extent may be zero.
    return Compose(-box.center / box.extents, NO_ROTATION, 1.0f / box.extents);
}

}  // namespace

SunShadows::SunShadows()
    : staticMap(MakeMap(Unit::StaticShadow, STATIC_SIZE)), movingMap(MakeMap(Unit::MovingShadow, MOVING_SIZE)) {}

void SunShadows::Aim(Vec3 towardsSun, const Bounds& box) {
    this->towardsSun = towardsSun;
    // Seen from the sun, the box is wrapped most tightly at one turn about the sun's direction; the map is square, so
    // its texels are finest where the longer side is shortest.
    const Quat fromSun = LookRotation(-towardsSun);
    float shortest = std::numeric_limits<float>::max();
    for (int step = 0; step < ROLL_STEPS; ++step) {
        // Steps of 5 degrees, from 0 to 85; at 90 the two sides would merely swap. The conjugate
        // inverts the rotation, so this leads from the world to the sun's space.
        const Mat4 rolled = Compose(Vec3(0), glm::conjugate(fromSun * AngleAxis(step * 90.0f / ROLL_STEPS, FORWARD)));
        const Vec3 extents = box.Transformed(rolled).extents;
        if (std::max(extents.x, extents.y) < shortest - 1e-3f) {
            shortest = std::max(extents.x, extents.y);
            toSunSpace = rolled;
        }
    }
    staticBox = box.Transformed(toSunSpace);
    staticBox.extents.z += DEPTH_MARGIN;
    movingBox = staticBox;
}

void SunShadows::DrawStatic(const StaticChunks& chunks, std::span<const RestingCasters::Caster> resting,
                            const std::optional<Bounds>& within) {
    Bounds part = staticBox;
    if (within) {
        const Bounds seen = within->Transformed(toSunSpace);
        // A change affects its texels at whatever depth it lies, so the part keeps the full depth
        // of the static box.
        part = {Vec3(Vec2(seen.center), staticBox.center.z), Vec3(Vec2(seen.extents) + 0.2f, staticBox.extents.z)};
    }
    const Vec2 low = (part.Min() - staticBox.Min()) / staticBox.Size();
    const Vec2 high = (part.Max() - staticBox.Min()) / staticBox.Size();
    if (Begin(staticMap, {low, high})) {
        // Casters are sought 0.2 beyond the cleared part, so that those at its edge are drawn
        // again, while the scissor protects the rest. A half width of 2 is cleared as 2.2 and
        // searched as 2.4.
        part.extents += 0.2f;
        const Frustum frustum(Projection(part) * toSunSpace);
        const Mat4 projection = Projection(staticBox) * toSunSpace;
        program.Set("uParts", projection);
        DrawStats uncounted;
        for (const auto& [key, chunk] : chunks.All()) {
            if (chunk.shadows == ShadowMode::Off || !frustum.Touches(chunk.bounds)) continue;
            chunk.mesh->Draw(GpuMesh::Faces::Opaque, uncounted, &frustum);
        }
        for (const RestingCasters::Caster& caster : resting) {
            if (!frustum.Touches(caster.bounds)) continue;
            program.Set("uParts", projection * caster.matrix);
            caster.mesh->Draw(GpuMesh::Faces::Opaque, uncounted);
        }
    }
    End();
}

// Tests the box round the turned box, so a caster near the edge may be refused though it would
// fit.
bool SunShadows::StaticMapHolds(const Bounds& caster) const {
    const Bounds seen = caster.Transformed(toSunSpace);
    return glm::all(glm::lessThanEqual(staticBox.Min(), seen.Min())) &&
           glm::all(glm::lessThanEqual(seen.Max(), staticBox.Max()));
}

void SunShadows::DrawMoving(std::span<const DrawItem> casters, Vec3 focus, const Frustum& view, DrawStats& stats) {
    // The map moves by whole texels, so that the edges of shadows don't crawl.
    const Vec2 center = glm::round(Vec2(TransformPoint(toSunSpace, focus)) / MOVING_TEXEL) * MOVING_TEXEL;
    movingBox = {Vec3(center, staticBox.center.z), {MOVING_REACH, MOVING_REACH, staticBox.extents.z}};
    movingFootprints.clear();
    // A second empty frame in a row needs no clear. The box and footprints are set before this
    // return, because Describe and MayShadeMoving read them regardless.
    if (std::exchange(isMovingMapClear, casters.empty()) && casters.empty()) return;

    if (Begin(movingMap, {Vec2(0), Vec2(1)})) {
        const Mat4 projection = Projection(movingBox) * toSunSpace;
        const Frustum frustum(projection);
        for (const DrawItem& caster : casters) {
            if (!frustum.Touches(caster.bounds)) continue;
            // A shadow longer than the map is wide ends at the map's edge anyway.
            Bounds shadow = caster.bounds;
            // Sweeps the box 60 m away from the sun, so that a caster out of view still counts
            // when its shadow falls into view.
            shadow.Encapsulate(Bounds{caster.bounds.center - towardsSun * 4.0f * MOVING_REACH, caster.bounds.extents});
            if (!view.Touches(shadow)) continue;
            if (caster.parts.empty()) {
                program.Set("uParts", projection * caster.renderer->GetTransform().LocalToWorld());
            } else {
                std::array<Mat4, FIGURE_PARTS> matrices;
                std::ranges::transform(caster.parts, matrices.begin(),
                                       [&](const Mat4& part) { return projection * part; });
                program.Set("uParts", std::span(matrices).first(caster.parts.size()));
            }
            caster.mesh->Draw(GpuMesh::Faces::Opaque, stats);
            const Bounds seen = caster.bounds.Transformed(toSunSpace);
            movingFootprints.push_back({Vec2(seen.Min()) - FOOTPRINT_MARGIN, Vec2(seen.Max()) + FOOTPRINT_MARGIN});
        }
    }
    End();
}

void SunShadows::Describe(FrameUniforms& frame) const {
    frame.toShadow = Compose(Vec3(0.5f), NO_ROTATION, Vec3(0.5f)) * Projection(staticBox) * toSunSpace;
    // Scale and offset from a place in the static map to one in the small map. Boxes from -30 to
    // 30 and from -15 to 15 give 2 and -0.5, so the middle, 0.5, stays 0.5.
    frame.toMovingShadow = {Vec2(staticBox.Size() / movingBox.Size()),
                            Vec2((staticBox.Min() - movingBox.Min()) / movingBox.Size())};
    const float staticTexel = std::max(staticBox.Size().x, staticBox.Size().y) / static_cast<float>(staticMap.size.x);
    frame.shadowOffset = 1.2f * std::max(staticTexel, MOVING_TEXEL);
}

// Compares bounding rectangles without depth, so true means no more than perhaps. The footprints
// are in the sun space of the last DrawMoving, which has to run again after Aim.
bool SunShadows::MayShadeMoving(const Bounds& receiver) const {
    if (movingFootprints.empty()) return false;
    const Bounds seen = receiver.Transformed(toSunSpace);
    const Rect area{seen.Min(), seen.Max()};
    return std::ranges::any_of(movingFootprints, [&](const Rect& footprint) {
        return glm::all(glm::lessThan(footprint.min, area.max)) && glm::all(glm::lessThan(area.min, footprint.max));
    });
}

bool SunShadows::Begin(const Target& map, const Rect& part) {
    map.BeginDrawing();
    const glm::ivec2 low = glm::clamp(part.min * Vec2(map.size), Vec2(1), Vec2(map.size - 1));
    const glm::ivec2 high = glm::clamp(part.max * Vec2(map.size), Vec2(1), Vec2(map.size - 1));
    if (part.min == Vec2(0) && part.max == Vec2(1)) {
        glClear(GL_DEPTH_BUFFER_BIT);  // much faster than within the scissor
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more so on steep faces, to keep surfaces from
    // shading themselves.
    glPolygonOffset(1, 3);
    // The part is cleared even when this gives false; the callers then skip drawing but still call
    // End.
    return program.Use();
}

// A scissor left on would also limit later clears, among them the full one in Begin.
void SunShadows::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl
