/*
 * Builds ground from overlapping patches in one pass: each area first carves away what earlier
 * patches left there, then fills its own column up to its level, so the order of `patches` decides
 * which one wins. Three sets of blocks are kept in step: `all` yields the drawn faces, while the
 * hard and the soft set become the two colliders. Ramps and edging do not fit into level blocks
 * and join the pieces as shapes of their own. The pieces are attached last, once every patch is
 * in.
 */
#include "scenery/Yard.h"

#include "engine/scene/ComponentType.h"

namespace scenery {
namespace {

/// Below the lowest level.
constexpr float DEPTH = 0.5f;
/// A kind of its own, so that the faces under it overlap as those of a room do.
constexpr int OPEN_AIR = 0;
constexpr Vec2 EDGING{0.08f, 0.06f};

bool IsSoft(Surface surface) {
    return surface == Surface::Grass || surface == Surface::Soil;
}

// Where the level blocks under a patch have to stop: a `level` of 1 with `toX` at 0.4 gives 0.4.
// `toZ` counts only where `toX` is not set.
float LowestLevel(const Yard::Patch& patch) {
    return std::min(patch.level, patch.toX.value_or(patch.toZ.value_or(patch.level)));
}

void AddRamp(Piece& piece, const Yard::Patch& patch, const Area& area, const Finish& sides) {
    const int axis = patch.toX ? 0 : 1;
    const float base = LowestLevel(patch) - 0.01f;
    const float end = patch.toX ? *patch.toX : *patch.toZ;
    const std::array profile{Vec2(area.min[axis], base), Vec2(area.max[axis], base), Vec2(area.max[axis], end),
                             Vec2(area.min[axis], patch.level)};
    Vec2 middle = area.Center();
    middle[axis] = 0;
    // The profile slopes along x, so for a ramp along z it is turned by -90 degrees, which takes
    // +x to +z. It holds absolute coordinates on that axis, hence the 0 in `middle`.
    const Quat turn = AngleAxis(patch.toX ? 0 : -90, UP);
    piece.solid.Place(AtHeight(middle, 0), turn).Extrusion(profile, area.Size()[1 - axis]);
    // Sunk by 2 cm and 1 cm narrower, so that its top does not coincide with the finished surface
    // laid over it.
    piece.looks.Paint(sides).Place(AtHeight(middle, -0.02f), turn).Extrusion(profile, area.Size()[1 - axis] - 0.01f);

    const auto corner = [&](float x, float z) {
        return Vec3(x, Vec2(x, z)[axis] == area.min[axis] ? patch.level : end, z);
    };
    piece.looks.transform = Mat4(1);
    piece.looks.Paint(*patch.finish)
        .Polygon({corner(area.min.x, area.min.y), corner(area.min.x, area.max.y), corner(area.max.x, area.max.y),
                  corner(area.max.x, area.min.y)});
}

void AddEdging(Shapes& shapes, const Area& area, float level, Color color) {
    Blocks ring;
    ring.Fill(area.Grown(EDGING.x / 2).Between(level, level + EDGING.y / 2));
    ring.Carve(area.Grown(-EDGING.x / 2).Between(level, level + EDGING.y / 2));
    for (const Blocks::Face& face : ring.Faces()) shapes.Paint(Finish{color, Surface::Concrete}).Face(face);
}

}  // namespace

REGISTER_COMPONENT(Yard);

void Yard::Patch::Describe(Schema<Patch>& schema) {
    schema.Field("area", &Patch::area).Required();
    schema.Field("finish", &Patch::finish);
    schema.Field("level", &Patch::level);
    schema.Field("toX", &Patch::toX);
    schema.Field("toZ", &Patch::toZ);
    schema.Field("edging", &Patch::edging);
}

void Yard::Describe(Schema<Yard>& schema) {
    schema.Field("patches", &Yard::patches).Required();
    schema.Field("sides", &Yard::sides);
}

void Yard::OnBuild() {
    float bottom = 0;
    float top = 0;
    for (const Patch& patch : patches) {
        bottom = std::min(bottom, LowestLevel(patch) - DEPTH);
        top = std::max(top, patch.level);
    }

    // Footsteps go by the collider, so soft and hard ground are two bodies.
    Blocks all;
    for (const Patch& patch : patches) {
        for (const Area& area : patch.area) all.Carve(area.Between(bottom, top + DEPTH), OPEN_AIR);
    }
    std::array<Blocks, 2> bodies;
    std::array<Piece, 2> pieces;
    Shapes& looks = pieces[0].looks;
    for (int kind = 0; kind < std::ssize(patches); ++kind) {
        const Patch& patch = patches[kind];
        for (const Area& area : patch.area) {
            // The colliders are carved along with the drawn blocks; otherwise a hole would be seen
            // but still walked on.
            for (Blocks* blocks : {&all, &bodies[0], &bodies[1]}) blocks->Carve(area.Between(bottom, top), OPEN_AIR);
            if (!patch.finish) continue;
            const bool isSoft = IsSoft(patch.finish->surface);
            const bool isRamp = patch.toX || patch.toZ;
            // A ramp's wedge starts 1 cm below its lowest level, so its block ends there and
            // leaves the slope on top.
            const Bounds block = area.Between(bottom, LowestLevel(patch) - (isRamp ? 0.01f : 0));
            all.Fill(block, kind);
            bodies[isSoft].Fill(block);
            if (isRamp) AddRamp(pieces[isSoft], patch, area, sides);
            if (patch.edging) AddEdging(looks, area, patch.level, *patch.edging);
        }
    }
    for (const Blocks::Face& face : all.Faces()) {
        // The kind is the index of the patch, which leads an upward face back to its finish.
        // Undersides are skipped.
        if (face.normal.y >= 0) looks.Paint(face.normal.y > 0 ? *patches[face.solidKind].finish : sides).Face(face);
    }
    for (const bool isSoft : {false, true}) {
        pieces[isSoft].solidBoxes = bodies[isSoft].Solids();
        pieces[isSoft].AttachTo(*this, isSoft ? "SoftGround" : "HardGround").SetTag(isSoft ? "Soft" : "");
    }
}

}  // namespace scenery
