#pragma once

#include "scenery/Piece.h"

namespace scenery {

class Opening;
class Room;

/// One floor of a building, from the Rooms and Openings below its object, whose position is on the floor. Walls follow
/// wherever a room ends. It has half a slab under it and half above, so the next storey stands `height + slab` higher.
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

    void OnBuild() override;

    void CheckPlan() const;
    bool IsIndoors(Vec2 point) const;
    WallSpot FindWall(const Opening& opening) const;
    Blocks Shell(std::vector<Lining>& linings) const;
    void AddTrim(Shapes& shapes, const Opening& opening, const WallSpot& spot) const;
    void AddFace(Shapes& shapes, const Blocks::Face& face, const Lining& lining) const;

    float height = 2.6f;  ///< from floor to ceiling
    float slab = 0.2f;
    float innerWall = 0.12f;
    float outerWall = 0.3f;
    /// Without one it is open to the Roof on top of its walls.
    bool hasCeiling = true;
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
};

}  // namespace scenery
