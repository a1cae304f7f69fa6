#pragma once

#include "engine/render/Enclosure.h"
#include "scenery/Piece.h"

namespace scenery {

class Opening;
class Room;

/// One floor of a building, from the Rooms and Openings below its object, whose position is on the floor. Walls follow
/// wherever a room ends. It has half a slab under it and half above, so the next storey stands `height + slab` higher.
/// In an `enclosed` one, each room is an Enclosure whose mouths are its openings and the holes through its floor and
/// ceiling.
class Storey final : public Component {
public:
    static void Describe(Schema<Storey>& schema);

private:
    /// How the faces round some air look.
    struct Lining {
        Finish floor;
        Finish walls;
        Finish ceiling;
        bool hasSkirting = false;
    };

    /// A place in the middle of a wall.
    struct WallSpot {
        Vec3 foot;
        Vec3 normal;  ///< out of the building, or else along +x or +z
        float thickness;
        bool isOuter;
    };

    /// An Opening's hole through its wall, and the wall's `WallSpot::normal`.
    struct Passage {
        Ref<Opening> opening;
        Bounds hole;
        Vec3 normal;
    };

    void OnBuild() override;
    /// Once the doors have their meshes.
    void OnLinked() override;

    void CheckPlan() const;
    bool IsIndoors(Vec2 point) const;
    WallSpot FindWall(const Opening& opening) const;
    Blocks Shell(std::vector<Lining>& linings) const;
    /// Closes off each room for drawing, but for its openings and the holes in its slabs.
    void Enclose() const;
    /// The leaves of the opening's door, which fill its hole while it is shut; none where they would leave a gap.
    std::vector<Enclosure::Mouth::Cover> FindCovers(const Passage& passage) const;
    void AddTrim(Shapes& shapes, const Opening& opening, const WallSpot& spot) const;
    void AddFace(Shapes& shapes, const Blocks::Face& face, const Lining& lining) const;

    float height = 2.6f;  ///< from floor to ceiling
    float slab = 0.2f;
    float innerWall = 0.12f;
    float outerWall = 0.3f;
    /// Without one it is open to the Roof on top of its walls.
    bool hasCeiling = true;
    /// From within a room, what lies outside it is drawn only where one of its openings or the holes in its floor and
    /// ceiling shows it.
    bool enclosed = false;
    Finish facade{{0.93f, 0.86f, 0.72f}};
    Finish floor{{0.72f, 0.55f, 0.36f}, Surface::Planks};
    Finish walls{{0.94f, 0.91f, 0.85f}};
    Finish ceiling{{0.96f, 0.95f, 0.92f}};
    /// Skirting, reveals and the edges of holes.
    Color trim{0.96f, 0.95f, 0.92f};
    /// The lowest part of the facade.
    std::optional<Finish> plinth;
    float plinthHeight = 0.4f;

    std::vector<Ref<Room>> rooms;
    std::vector<Passage> passages;
};

}  // namespace scenery
