#pragma once

#include "scenery/Piece.h"

namespace scenery {

/// A pitched roof on walls whose tops are at its object's height. Its ridge runs along x. Openings below its object go
/// into the gables, and its building's Cutouts through the slopes.
class Roof final : public Component {
public:
    static void Describe(Schema<Roof>& schema);

private:
    void OnBuild() override;

    float Slope() const { return Tan(pitch * DEG_TO_RAD); }
    /// The height of the underside above a line along x.
    float UndersideAt(float z) const;
    /// `side` is -1 for the slope or gable at the lower coordinate, and 1 for the other.
    void AddSlope(Piece& piece, float side) const;
    void AddEaves(Shapes& shapes, float side) const;
    void AddGable(Piece& piece, float side) const;

    Area area;  ///< the outer faces of the walls
    float pitch = 35;
    float overhang = 0.5f;
    float gableThickness = 0.3f;
    Finish covering{{0.68f, 0.31f, 0.22f}, Surface::RoofTile};
    Finish gable{{0.93f, 0.86f, 0.72f}};
    /// The underside, and the gables from within.
    Finish lining{{0.78f, 0.63f, 0.44f}, Surface::Planks};
    Color trim{0.96f, 0.95f, 0.92f};
    bool rafters = false;
    bool gutters = true;
    /// How far the pipes at its corners reach down.
    float downpipes = 0;
};

/// A flat roof that lies on its object's height, with a parapet round it and its building's holes in it.
class FlatRoof final : public Component {
public:
    static void Describe(Schema<FlatRoof>& schema);

private:
    void OnBuild() override;

    Areas area;  ///< the outer faces of the walls
    float thickness = 0.1f;
    float parapet = 0.4f;
    Finish covering{{0.5f, 0.5f, 0.5f}, Surface::Gravel};
    Finish facade{{0.93f, 0.86f, 0.72f}};
    Finish coping{{0.45f, 0.47f, 0.5f}, Surface::Plain};
};

}  // namespace scenery
