#pragma once

#include "scenery/Piece.h"

namespace scenery {

/// A road tunnel from its portal on: a carriageway between raised walkways, upright walls and a vault, lit by a row of
/// lamps on each side. It runs along +z from the object for `straight` metres, so children placed there need no
/// reckoning, and then bends with `curve` as its radius, to the right where that is positive. The far end is closed.
/// Emergency niches are recessed into the walls, and every Opening below it becomes a passage through a wall.
class Tunnel final : public Component {
public:
    static void Describe(Schema<Tunnel>& schema);

    /// The station `along` metres from the portal, in the tunnel's space: its columns are right, up, ahead and the
    /// middle of the carriageway.
    Mat4 FrameAt(float along) const;
    /// How far a wall's face lies from the middle line, on the left (-1) or the right (1).
    float WallAt(float side) const;

private:
    /// A stretch of one wall where it stands back.
    struct Recess {
        float from;
        float to;
        float side;
        float height;
        float depth;
        bool isOpen;  ///< a passage, with no back
    };

    void OnBuild() override;
    std::vector<Recess> Recesses() const;
    /// Closes the tube off for drawing: from within, the world outside shows only through the portal and the passages.
    void Enclose(const std::vector<Recess>& recesses);

    float length = 200;
    float straight = 200;
    float curve = 0;
    int lanes = 2;
    float laneWidth = 3.5f;
    /// Their widths on the left and on the right.
    Vec2 walkways{1};
    float kerb = 0.2f;
    /// Of the upright walls, above the carriageway; the vault rises `vault` higher.
    float wallHeight = 4.5f;
    float vault = 2;
    /// How high the bright panels reach up the walls.
    float panelHeight = 3;
    Finish road{{0.3f, 0.3f, 0.32f}, Surface::Asphalt};
    Finish paving{{0.62f, 0.61f, 0.58f}, Surface::Concrete};
    Finish panels{{0.86f, 0.86f, 0.82f}, Surface::WallTile};
    Finish lining{{0.5f, 0.5f, 0.49f}, Surface::Concrete};
    Color lampColor{1, 0.93f, 0.78f, 1};
    /// From one lamp of a row to the next.
    float lampSpacing = 6;
    /// Each at `[along, side]`, side -1 for the left and 1 for the right.
    std::vector<Vec2> niches;
    /// Width, height and depth of a niche.
    Vec3 niche{2.4f, 2.4f, 1.2f};
    /// How far a passage reaches back from the wall.
    float passage = 0.6f;
    /// Width and height of the portal's wall; none without.
    Vec2 portal{0};
};

}  // namespace scenery
