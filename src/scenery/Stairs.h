#pragma once

#include "scenery/Cutout.h"
#include "scenery/Piece.h"

namespace scenery {

enum class Side { None, Left, Right, Both };

/// Stairs that begin at their object and climb along +z, and cut their well into the floor that they reach. Feet meet a
/// ramp through the middle of the steps.
class Stairs final : public Cutter {
public:
    static void Describe(Schema<Stairs>& schema);

private:
    void OnBuild() override;
    std::optional<Bounds> Hole() const override;

    /// Of the second flight's middle line.
    float ReturnOffset() const;
    /// `heading` is 1 along +z, and -1 back.
    void AddFlight(Piece& piece, Vec3 foot, float heading, float flightRise) const;
    void AddRailing(Piece& piece, Vec3 from, Vec3 to) const;

    float rise = 2.8f;
    float run = 4;  ///< of each flight
    float width = 1;
    /// With a turn, half the rise leads to a landing as deep as they are wide, and the rest comes back on that side.
    Side turn = Side::None;
    Side railing = Side::Both;
    /// Filled down to the ground, as steps to a door are.
    bool solid = false;
    bool well = true;
    Finish treads{{0.68f, 0.5f, 0.31f}, Surface::Wood};
    Finish body{{0.95f, 0.94f, 0.9f}, Surface::Plain};
    std::optional<Finish> rails;
};

}  // namespace scenery
