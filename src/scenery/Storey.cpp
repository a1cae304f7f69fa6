/*
 * Makes the masonry of one floor by filling its rooms' outlines with stone, carving the air back
 * out, and painting each face that is left by the kind of air before it. The build finds and
 * checks the rooms, carves the shell, and then cuts each opening through the wall nearest to it.
 * It keeps the rooms and the cut passages for the later linking step, which closes each room off
 * for drawing. Positions are in the storey's own coordinates, with the floor at y = 0.
 */
#include "scenery/Storey.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "scenery/Cutout.h"
#include "scenery/Room.h"

namespace scenery {
namespace {

/// How far from a wall an opening may be written.
constexpr float WALL_REACH = 0.5f;
constexpr Vec2 SKIRTING{0.014f, 0.09f};
constexpr float MOULDING_WIDTH = 0.075f;
constexpr float MOULDING_DEPTH = 0.022f;
constexpr float LINING_DEPTH = 0.006f;
constexpr Finish STONE{{0.66f, 0.65f, 0.62f}, Surface::Concrete};
/// How far a room's mouth reaches beyond its hole.
constexpr float ENCLOSED_MARGIN = 0.1f;
/// How much of its hole a door's leaf may leave open round its edges and still shut it: the lining covers that.
constexpr float COVER_GAP = 0.02f;
/// How far before its wall a leaf may stand, as a lift's do.
constexpr float COVER_REACH = 0.1f;
/// In a doorway and a little before it, the eye may look out through the door at any angle.
constexpr float DOORWAY_REACH = 0.3f;
/// How far a room's closed-off space reaches below the slab and above the one over it: not so far that what stands on
/// the next floor would be inside.
constexpr float ENCLOSED_SLAB_MARGIN = 0.02f;

enum Solid { Masonry, Plinth };
/// The first kind of air; those of the rooms follow it.
constexpr int REVEAL = 0;

}  // namespace

REGISTER_COMPONENT(Storey);

void Storey::Describe(Schema<Storey>& schema) {
    schema.Field("height", &Storey::height);
    schema.Field("slab", &Storey::slab);
    schema.Field("innerWall", &Storey::innerWall);
    schema.Field("outerWall", &Storey::outerWall);
    schema.Field("hasCeiling", &Storey::hasCeiling);
    schema.Field("enclosed", &Storey::enclosed);
    schema.Field("facade", &Storey::facade);
    schema.Field("floor", &Storey::floor);
    schema.Field("walls", &Storey::walls);
    schema.Field("ceiling", &Storey::ceiling);
    schema.Field("trim", &Storey::trim);
    schema.Field("plinth", &Storey::plinth);
    schema.Field("plinthHeight", &Storey::plinthHeight);
}

void Storey::OnBuild() {
    rooms = Object().GetComponentsInChildren<Room>(Inactive::Include);
    CheckPlan();
    for (const Ref<Room>& room : rooms) room->FitVolume(GetTransform(), innerWall, height);

    // Every `airKind` but OUTSIDE is an index into this list, so the lining of REVEAL has to stand
    // first, before Shell appends those of the rooms.
    std::vector<Lining> linings{{STONE, {trim}, {trim}}};
    Blocks blocks = Shell(linings);
    Piece piece;
    for (const Ref<Opening>& opening : Object().GetComponentsInChildren<Opening>(Inactive::Include)) {
        const WallSpot spot = FindWall(*opening);
        const Passage& passage = passages.emplace_back(
            opening, opening->PlaceIn(*this, spot.foot, spot.normal, spot.thickness), spot.normal);
        blocks.Carve(passage.hole, REVEAL);
        AddTrim(piece.looks, *opening, spot);
    }

    for (const Blocks::Face& face : blocks.Faces()) {
        // `plinth` can be dereferenced here because Shell fills Plinth only where it is set.
        const Lining outside{STONE, face.solidKind == Plinth ? *plinth : facade, facade};
        AddFace(piece.looks, face, face.airKind == Blocks::OUTSIDE ? outside : linings[face.airKind]);
    }
    piece.solidBoxes = blocks.Solids();
    piece.AttachTo(*this, "Masonry");
}

void Storey::OnLinked() {
    if (enclosed) Enclose();
}

void Storey::CheckPlan() const {
    if (rooms.empty()) Refuse("A storey needs a Room below it");
    if (enclosed && !hasCeiling) Refuse("A storey open to its roof can't be enclosed");
    if (height <= 0 || slab <= 0 || innerWall <= 0 || outerWall < innerWall) {
        Refuse("A storey's measures are above 0, and its outer wall is no thinner than an inner one");
    }
    std::vector<std::pair<Ref<Room>, Bounds>> taken;
    for (const Ref<Room>& room : rooms) {
        if (room->area.empty()) room->Refuse("A room needs an area");
        for (const Area& area : room->area) {
            // Shrunk by a quarter of an inner wall on each side, so that neighbours may share an
            // edge or overlap a little: with walls of 0.12 m, by just under 0.06 m. Areas of one
            // room are held against each other too, since `taken` has them all.
            const Bounds box = area.Grown(-innerWall / 4).Between(0, height);
            for (const auto& [other, otherBox] : taken) {
                if (box.Intersects(otherBox)) room->Refuse(fmt::format("It overlaps the room '{0}'", other->Name()));
            }
            taken.emplace_back(room, box);
        }
    }
}

bool Storey::IsIndoors(Vec2 point) const {
    return std::ranges::any_of(rooms, [point](const Ref<Room>& room) { return room->area.Contains(point); });
}

// Tries the four sides of every area and keeps the nearest point on them. `least` starts at
// WALL_REACH, so an opening 0.5 m away or more finds no wall.
Storey::WallSpot Storey::FindWall(const Opening& opening) const {
    const Vec3 position = opening.PositionIn(*this);
    std::optional<WallSpot> nearest;
    float least = WALL_REACH;
    for (const Ref<Room>& room : rooms) {
        for (const Area& area : room->area) {
            for (const Vec2 outwards : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
                const int axis = outwards.x != 0 ? 0 : 1;
                Vec2 onSide = glm::clamp(OnPlan(position), area.min, area.max);
                onSide[axis] = outwards[axis] > 0 ? area.max[axis] : area.min[axis];
                const float distance = glm::distance(onSide, OnPlan(position));
                if (distance >= least) continue;

                least = distance;
                const bool isOuter = !IsIndoors(onSide + outwards * innerWall);
                const float thickness = isOuter ? outerWall : innerWall;
                // The inner face lies half an inner wall inside the area's edge whatever the
                // thickness, so a thicker wall has its middle further out: (0.3 - 0.12) / 2 = 0.09
                // m at the defaults. An inner wall can be found from the rooms on both sides of
                // it, and `abs` gives it the same normal from either.
                nearest = {AtHeight(onSide + outwards * (thickness - innerWall) * 0.5f, position.y),
                           AtHeight(isOuter ? outwards : glm::abs(outwards), 0), thickness, isOuter};
            }
        }
    }
    if (!nearest) opening.Refuse("There is no wall at this opening");
    return *nearest;
}

Blocks Storey::Shell(std::vector<Lining>& linings) const {
    Blocks blocks;
    for (const Ref<Room>& room : rooms) {
        for (const Area& area : room->area) {
            // The area's edge is the middle line of an inner wall, so an outer one reaches 0.3 -
            // 0.06 = 0.24 m beyond it at the defaults. Neighbours' outlines run into each other,
            // and what their rooms don't carve is the wall between them.
            const Area outline = area.Grown(outerWall - innerWall / 2);
            blocks.Fill(outline.Between(-slab / 2, height + (hasCeiling ? slab / 2 : 0)), Masonry);
            if (plinth) blocks.Fill(outline.Between(-slab / 2, plinthHeight), Plinth);
        }
    }
    for (const Bounds& hole : Cutter::HolesFor(*this)) blocks.Carve(hole, REVEAL);

    for (const Ref<Room>& room : rooms) {
        // Gives the air the index that its lining is about to take, so the lining may be added
        // only after all the areas are carved with it.
        const auto carve = [&](const Finish& wallFinish, float top) {
            for (const Area& area : room->Floor(innerWall)) {
                blocks.Carve(area.Between(0, top), static_cast<int>(linings.size()));
            }
            linings.push_back(
                {room->floor.value_or(floor), wallFinish, room->ceiling.value_or(ceiling), room->skirting});
        };
        carve(room->walls.value_or(walls), height);
        // Second, as it takes the lower part of the air just carved over to a lining of its own.
        if (room->dado) carve(*room->dado, std::min(room->dadoHeight, height));
    }
    return blocks;
}

// Gives each room an Enclosure with a box for each of its areas, and a mouth wherever a passage or
// hole meets such a box.
void Storey::Enclose() const {
    const float bottom = -slab / 2 - ENCLOSED_SLAB_MARGIN;
    const float top = height + slab / 2 + ENCLOSED_SLAB_MARGIN;
    // Short of the far face of an inner wall, so that what stands against it next door stays outside.
    const float reach = innerWall / 3;
    const std::vector<Bounds> holes = Cutter::HolesFor(*this);
    for (const Ref<Room>& room : rooms) {
        Enclosure& enclosure = Object().AddComponent<Enclosure>();
        enclosure.mouthReach = DOORWAY_REACH;
        for (const Area& area : room->area) {
            const Bounds space = area.Grown(reach).Between(bottom, top);
            enclosure.spaces.push_back(glm::translate(Mat4(1), space.center) * glm::scale(Mat4(1), space.extents));
            const Vec3 middle = AtHeight(area.Center(), 0);
            for (const Passage& passage : passages) {
                // A space reaches past the middle of an inner wall, so a door between two rooms
                // meets both and is a mouth of each.
                if (!passage.hole.Intersects(space)) continue;
                const Vec3 out =
                    glm::dot(passage.normal, middle - passage.hole.center) > 0 ? -passage.normal : passage.normal;
                // A mouth's first half-axis crossed with its second points out of the room:
                // `across` cross UP is `out`, and in the slabs x cross z points down and z cross x
                // up.
                const Vec3 across = glm::cross(UP, out);
                const float width = glm::dot(glm::abs(across), passage.hole.extents) + ENCLOSED_MARGIN;
                enclosure.mouths.push_back({passage.hole.center, across * width,
                                            UP * (passage.hole.extents.y + ENCLOSED_MARGIN), FindCovers(passage)});
            }
            // A hole's mouth lies on the outside of the slab that it pierces: facing down in the floor, up in the
            // ceiling.
            for (const Bounds& hole : holes) {
                if (!hole.Intersects(space)) continue;
                const Vec3 onPlan{hole.extents.x + ENCLOSED_MARGIN, 0, 0};
                const Vec3 along{0, 0, hole.extents.z + ENCLOSED_MARGIN};
                const Vec2 center = OnPlan(hole.center);
                if (hole.Min().y < 0) enclosure.mouths.push_back({AtHeight(center, bottom), onPlan, along});
                if (hole.Max().y > height) enclosure.mouths.push_back({AtHeight(center, top), along, onPlan});
            }
        }
    }
}

std::vector<Enclosure::Mouth::Cover> Storey::FindCovers(const Passage& passage) const {
    const Vec3 across = glm::abs(glm::cross(UP, passage.normal));
    const Bounds& hole = passage.hole;
    std::vector<Enclosure::Mouth::Cover> covers;
    std::optional<Bounds> covered;
    float width = 0;
    for (const Ref<Renderer>& leaf : passage.opening->Object().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        // Smoke at a door has a shader of its own, and hides nothing.
        if (leaf->Object().IsStatic() || !leaf->GetMesh() || leaf->GetMaterial()) continue;
        // Where the leaf stands as the storey is linked is taken for its shut pose.
        const Mat4 shut = GetTransform().WorldToLocal() * leaf->GetTransform().LocalToWorld();
        const Bounds box = leaf->LocalBounds().Transformed(shut);
        if (glm::any(glm::greaterThan(glm::abs(box.center - hole.center), hole.extents + COVER_REACH))) continue;
        covers.push_back({leaf, shut});
        if (covered) {
            covered->Encapsulate(box);
        } else {
            covered = box;
        }
        width += glm::dot(across, box.Size());
    }
    const float gap = 2 * COVER_GAP;
    // The leaves' widths are summed because the box round them would hide a gap in the middle: two
    // of 0.6 m at the edges of a hole of 1.6 m span it, but add up to just 1.2 m.
    if (!covered || width < glm::dot(across, hole.Size()) - gap) return {};
    // How far the leaves reach from the hole's middle on their shorter side. A leaf of 0.88 m set
    // 0.03 m off the middle of a hole of 0.9 m reaches 0.41 of the 0.45 m needed, which is more
    // than COVER_GAP short.
    const Vec3 reach = covered->extents - glm::abs(covered->center - hole.center);
    if (glm::dot(across, reach - hole.extents) < -COVER_GAP || reach.y - hole.extents.y < -COVER_GAP) return {};
    return covers;
}

void Storey::AddTrim(Shapes& shapes, const Opening& opening, const WallSpot& spot) const {
    const float side = opening.size.x / 2;
    const float top = opening.size.y;
    const float face = spot.thickness / 2;
    // From here x runs along the wall, y up from the foot and z along the wall's normal, which is
    // outwards in an outer wall.
    shapes.Place(spot.foot, LookRotation(spot.normal));
    if (opening.casing) {
        const float depth = face + MOULDING_DEPTH;
        const float inner = side - LINING_DEPTH;
        const float outer = side + MOULDING_WIDTH;
        shapes.Paint(*opening.casing);
        shapes.BoxBetween({-outer, 0, -depth}, {-inner, top - LINING_DEPTH, depth});
        shapes.BoxBetween({inner, 0, -depth}, {outer, top - LINING_DEPTH, depth});
        shapes.BoxBetween({-outer, top - LINING_DEPTH, -depth}, {outer, top + MOULDING_WIDTH, depth});
    }
    if (opening.sill) {
        shapes.Paint(trim).BoxBetween({-side - 0.04f, -0.03f, -face - 0.05f}, {side + 0.04f, 0.006f, 0});
        if (spot.isOuter) shapes.Paint(STONE);
        shapes.BoxBetween({-side - 0.06f, -0.05f, 0}, {side + 0.06f, 0.006f, face + 0.06f});
    }
    // The same shapes take the faces next, which are in the storey's coordinates.
    shapes.transform = Mat4(1);
}

void Storey::AddFace(Shapes& shapes, const Blocks::Face& face, const Lining& lining) const {
    shapes.Paint(face.normal.y > 0 ? lining.floor : face.normal.y < 0 ? lining.ceiling : lining.walls).Face(face);
    // Skirting goes just where a wall face starts at the floor, so the part above a dado gets
    // none.
    if (!lining.hasSkirting || face.normal.y != 0 || std::abs(face.min.y) > 0.01f) return;

    const Vec3 proud = face.normal * SKIRTING.x;
    const Vec3 end(face.max.x, SKIRTING.y, face.max.z);
    const Vec3 topStart(face.min.x, SKIRTING.y, face.min.z);
    shapes.Paint(trim);
    shapes.Face({face.min + proud, end + proud, face.normal, face.solidKind, face.airKind});
    // `proud` is negative for walls that face -x or -z, so the corners are sorted again to keep
    // min below max.
    shapes.Face({glm::min(topStart, topStart + proud), glm::max(end, end + proud), UP, face.solidKind, face.airKind});
}

}  // namespace scenery
