/*
 * Builds pitched and flat roofs, with their holes, as visible and solid shapes. A pitched roof is
 * put together in its component's own space from two slopes, their eaves and two gables, all of
 * which take their heights from UndersideAt so that they meet. A flat roof is filled and carved as
 * blocks: first every part is filled, then the space inside the parapets, the joints between parts
 * and the holes are taken out.
 */
#include "scenery/Roof.h"

#include "engine/scene/ComponentType.h"
#include "scenery/Cutout.h"

namespace scenery {
namespace {

/// Measured straight up.
constexpr float THICKNESS = 0.2f;
constexpr float RAFTER_SPACING = 0.95f;
constexpr float GABLE_LINING = 0.02f;
constexpr float PARAPET_WIDTH = 0.3f;
constexpr float COPING_HEIGHT = 0.06f;
constexpr Finish ZINC{{0.6f, 0.63f, 0.66f}, Surface::Metal};

/// The stretch of parapet that two parts of a flat roof do without where they meet.
std::optional<Area> Joint(const Area& first, const Area& second) {
    // The overlap of the two. Where they lie apart, its size is negative along that axis.
    const Area shared{{glm::max(first.min, second.min), glm::min(first.max, second.max)}};
    const Vec2 size = shared.Size();
    const int across = size.x < size.y ? 0 : 1;
    // They meet if the overlap is at most two parapets deep and long enough to leave something
    // between the parapets at its ends.
    if (size[across] < 0 || size[across] > 2 * PARAPET_WIDTH || size[1 - across] <= 2 * PARAPET_WIDTH)
        return std::nullopt;
    // Stays a parapet's width away from both ends, but reaches through the parapets on either
    // side. Parts from x 0 to 4 and from 4 to 8, both from y 0 to 5, give a joint from 3.7 to 4.3
    // and from 0.3 to 4.7.
    Area joint = shared.Grown(-PARAPET_WIDTH);
    joint.min[across] = shared.min[across] - PARAPET_WIDTH;
    joint.max[across] = shared.max[across] + PARAPET_WIDTH;
    return joint;
}

}  // namespace

REGISTER_COMPONENT(Roof);
REGISTER_COMPONENT(FlatRoof);

void Roof::Describe(Schema<Roof>& schema) {
    schema.Field("area", &Roof::area).Required();
    schema.Field("pitch", &Roof::pitch);
    schema.Field("overhang", &Roof::overhang);
    schema.Field("gableThickness", &Roof::gableThickness);
    schema.Field("covering", &Roof::covering);
    schema.Field("gable", &Roof::gable);
    schema.Field("lining", &Roof::lining);
    schema.Field("trim", &Roof::trim);
    schema.Field("rafters", &Roof::rafters);
    schema.Field("gutters", &Roof::gutters);
    schema.Field("downpipes", &Roof::downpipes);
}

void Roof::OnBuild() {
    // At 0 there is no slope, and towards 90 degrees the tangent grows without bound.
    if (pitch <= 0 || pitch > 70) Refuse("A roof's pitch lies between 0 and 70 degrees");
    Piece piece;
    for (const float side : {-1.0f, 1.0f}) {
        AddSlope(piece, side);
        AddEaves(piece.looks, side);
        AddGable(piece, side);
    }
    // Sunk 2 cm into the slabs' top edge to cover the seam between them. Lengthwise it ends 1 cm
    // beyond the trim at the verges.
    const Vec3 ridge(area.Center().x, UndersideAt(area.Center().y) + THICKNESS - 0.02f, area.Center().y);
    const Vec3 half = RIGHT * (area.Size().x / 2 + overhang + 0.04f);
    piece.looks.Paint(Shaded(covering.color, 0.85f)).Tube(std::array{ridge - half, ridge + half}, 0.1f);
    piece.AttachTo(*this, "Covering");
}

// Falls evenly on both sides of the ridge and goes on below 0 under the overhang. At 45 degrees
// over a depth of 8, it is 3.9 at the ridge, -0.1 at the walls' outer faces and -0.6 at an
// overhang of 0.5.
float Roof::UndersideAt(float z) const {
    // The walls' outer edge lies halfway up its thickness, so that no gap shows.
    return (area.Size().y / 2 - std::abs(z - area.Center().y)) * Slope() - THICKNESS / 2;
}

// Builds in a space where the slab is level, with its underside at height 0, and lets the
// transform tilt everything added until the end. Trim and rafters therefore follow the slope
// without any heights of their own.
void Roof::AddSlope(Piece& piece, float side) const {
    const float ridge = area.Center().y;
    Area plan = area.Grown(overhang);
    (side < 0 ? plan.max : plan.min).y = ridge;

    // A level slab that is sheared into the slope keeps its holes upright.
    Blocks blocks;
    blocks.Fill(plan.Between(0, THICKNESS));
    for (const Bounds& hole : Cutter::HolesFor(*this)) {
        const float height = UndersideAt(hole.center.z);
        // Skips holes that pass wholly above or below the slab, judged by its height at the hole's
        // centre.
        if (hole.Min().y > height + THICKNESS || hole.Max().y < height) continue;
        blocks.Carve(Area{{OnPlan(hole.Min()), OnPlan(hole.Max())}}.Between(0, THICKNESS));
    }
    // Adds to each height the underside's height at the same z. For a ridge at z 0, 45 degrees and
    // a depth of 8, the upper slope has -1 for each unit of z and 3.9 on top, so z 4 lands on
    // -0.1, as in UndersideAt.
    Mat4 shear(1);
    shear[2].y = -side * Slope();
    shear[3].y = UndersideAt(ridge) + side * Slope() * ridge;
    piece.looks.transform = piece.solid.transform = shear;
    // Normals are those of the level slab, so up and down tell covering from lining however steep
    // the roof is. The outer edges and the sides of holes get the trim.
    for (const Blocks::Face& face : blocks.Faces()) {
        piece.looks.Paint(face.normal.y > 0   ? covering
                          : face.normal.y < 0 ? lining
                                              : Finish{trim, Surface::Plain})
            .Face(face);
        piece.solid.Face(face);
    }

    piece.looks.Paint(trim);
    for (const float x : {plan.min.x, plan.max.x}) {
        piece.looks.BoxBetween({x - 0.03f, -0.06f, plan.min.y}, {x + 0.03f, THICKNESS + 0.03f, plan.max.y});
    }
    if (rafters) {
        const int count = Divisions(area.Size().x, RAFTER_SPACING);
        piece.looks.Paint(Shaded(lining.color, 0.72f), Surface::Wood);
        for (int i = 0; i < count; ++i) {
            // Centred in equal shares of the wall's length: four of them over a length of 8 stand
            // at 1, 3, 5 and 7.
            const float x = Lerp(area.min.x, area.max.x, (i + 0.5f) / count);
            piece.looks.BoxBetween({x - 0.04f, -0.15f, plan.min.y + 0.01f}, {x + 0.04f, 0, plan.max.y - 0.01f});
        }
    }
    // The eaves, gables and ridge that follow in the same piece are given in the roof's own space.
    piece.looks.transform = piece.solid.transform = Mat4(1);
}

// Hangs the gutter 6 cm outside the slope's edge, at half the slab's height there. Without gutters
// there are no downpipes either.
void Roof::AddEaves(Shapes& shapes, float side) const {
    if (!gutters) return;
    const float wall = side < 0 ? area.min.y : area.max.y;
    const float z = wall + side * (overhang + 0.06f);
    const float y = UndersideAt(z) + THICKNESS / 2;
    shapes.Paint(ZINC).Tube(std::array{Vec3(area.min.x - overhang, y, z), Vec3(area.max.x + overhang, y, z)}, 0.075f,
                            6);
    if (downpipes <= 0) return;
    for (const float x : {area.min.x + 0.15f, area.max.x - 0.15f}) {
        const float near = wall + side * 0.07f;
        // Drops from the gutter, slants back under the overhang to 7 cm from the wall, then runs
        // straight down. It keeps the gutter's paint.
        shapes.Tube(
            std::array{Vec3(x, y, z), Vec3(x, y - 0.18f, z), Vec3(x, y - 0.55f, near), Vec3(x, -downpipes, near)},
            0.045f, 6);
    }
}

// Splits the wall into upright strips at its ends, at the ridge and at the sides of its openings.
// Within a strip the top is one straight line and an opening spans the full width, so four corners
// describe each piece of wall. Here `side` chooses along x, not along z as for the slopes.
void Roof::AddGable(Piece& piece, float side) const {
    const float x = (side < 0 ? area.min.x : area.max.x) - side * gableThickness / 2;
    std::vector<Bounds> holes;
    std::vector<float> cuts{area.min.y, area.Center().y, area.max.y};
    for (const Ref<Opening>& opening : Object().GetComponentsInChildren<Opening>(Inactive::Include)) {
        const Vec3 at = opening->PositionIn(*this);
        if ((at.x < area.Center().x) != (side < 0)) continue;
        const Bounds& hole = holes.emplace_back(opening->PlaceIn(*this, {x, at.y, at.z}, RIGHT * side, gableThickness));
        // The underside falls away from the ridge, so the hole's upper corners are where it would
        // first break through.
        if (at.y < 0 || hole.Max().y > std::min(UndersideAt(hole.Min().z), UndersideAt(hole.Max().z))) {
            opening->Refuse("The opening does not fit into the gable");
        }
        cuts.insert(cuts.end(), {hole.Min().z, hole.Max().z});
    }
    std::ranges::sort(cuts);

    const auto add = [&](float from, float to, float bottom, float topAtFrom, float topAtTo) {
        const std::array outline{Vec2(from, bottom), Vec2(to, bottom), Vec2(to, topAtTo), Vec2(from, topAtFrom)};
        const Quat turn = AngleAxis(-90, UP);
        // Two layers share the thickness: the lining takes the inner 2 cm, and the gable's finish
        // the rest. For collisions, they are one body.
        const float inside = x - side * (gableThickness - GABLE_LINING) / 2;
        piece.looks.Paint(gable)
            .Place({x + side * GABLE_LINING / 2, 0, 0}, turn)
            .Extrusion(outline, gableThickness - GABLE_LINING);
        piece.looks.Paint(lining).Place({inside, 0, 0}, turn).Extrusion(outline, GABLE_LINING);
        piece.solid.Place({x, 0, 0}, turn).Extrusion(outline, gableThickness);
    };
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float from = cuts[i];
        const float to = cuts[i + 1];
        // Cuts that coincide, such as an opening's side on the ridge line, would give an empty
        // strip.
        if (to - from < 0.001f) continue;
        float bottom = 0;
        for (const Bounds& hole : holes) {
            if (std::abs((from + to) / 2 - hole.center.z) > hole.extents.z) continue;
            // For an opening from 0.5 to 1.5, wall goes in from 0 to 0.5 here, and the rest of the
            // strip starts at 1.5.
            if (hole.Min().y > 0) add(from, to, 0, hole.Min().y, hole.Min().y);
            bottom = hole.Max().y;
        }
        // Ends in the middle of the slab, which hides the wall's top edge. At the outer faces this
        // comes to 0, the height of the walls below.
        add(from, to, bottom, UndersideAt(from) + THICKNESS / 2, UndersideAt(to) + THICKNESS / 2);
    }
    piece.looks.transform = piece.solid.transform = Mat4(1);
}

void FlatRoof::Describe(Schema<FlatRoof>& schema) {
    schema.Field("area", &FlatRoof::area).Required();
    schema.Field("thickness", &FlatRoof::thickness);
    schema.Field("parapet", &FlatRoof::parapet);
    schema.Field("covering", &FlatRoof::covering);
    schema.Field("facade", &FlatRoof::facade);
    schema.Field("coping", &FlatRoof::coping);
}

void FlatRoof::OnBuild() {
    enum Kind { Wall, Coping };
    const float top = parapet + COPING_HEIGHT;
    Blocks blocks;
    // All parts are filled before anything is carved, since a later fill would close what an
    // earlier carve had opened. The copings also reach 4 cm beyond their parts, into any
    // neighbour.
    for (const Area& part : area) blocks.Fill(part.Between(-thickness, parapet), Wall);
    for (const Area& part : area) blocks.Fill(part.Grown(0.04f).Between(parapet, top), Coping);
    // Leaves the slab below 0 whole, and a parapet's width standing along the edges.
    for (const Area& part : area) blocks.Carve(part.Grown(-PARAPET_WIDTH).Between(0, top));
    for (const Area& part : area) {
        // Also pairs each part with itself, which gives no joint while both its sides are longer
        // than two parapets.
        for (const Area& other : area) {
            if (const std::optional<Area> joint = Joint(part, other)) blocks.Carve(joint->Between(0, top));
        }
    }
    for (const Bounds& hole : Cutter::HolesFor(*this)) blocks.Carve(hole);

    Piece piece;
    for (const Blocks::Face& face : blocks.Faces()) {
        piece.looks.Paint(face.solidKind == Coping ? coping : face.normal.y > 0 ? covering : facade).Face(face);
    }
    piece.solidBoxes = blocks.Solids();
    piece.AttachTo(*this, "Covering");
}

}  // namespace scenery
