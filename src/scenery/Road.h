#pragma once

#include "scenery/Piece.h"

namespace scenery {

enum class Marking { None, Dashed, Solid };

/// A road or path along a smooth curve through its points, which lie on the middle of the carriageway.
class Road final : public Component {
public:
    /// How far pavements lie above the carriageway.
    static constexpr float KERB_HEIGHT = 0.1f;

    static void Describe(Schema<Road>& schema);

    /// The middle line in its own space, in steps of a few metres.
    std::vector<Vec3> Course() const;
    /// From the middle line to the farther edge, with the pavements.
    float Reach() const { return width / 2 + std::max(pavements.x, pavements.y); }

private:
    void OnBuild() override;

    std::vector<Vec3> points;
    float width = 6.5f;
    Finish finish{{0.36f, 0.36f, 0.38f}, Surface::Asphalt};
    /// Their widths on the left and on the right, kerb included.
    Vec2 pavements{0};
    Finish paving{{0.74f, 0.71f, 0.67f}, Surface::Paving};
    /// Beside an edge that has no pavement, a strip of this width slopes into the ground.
    float shoulder = 0.5f;
    Marking centerLine = Marking::Dashed;
    bool edgeLines = false;
};

}  // namespace scenery
