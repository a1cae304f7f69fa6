#pragma once

#include "scenery/Piece.h"

namespace scenery {

class Landscape;

enum class FenceStyle { Picket, Boards, Paddock, Bars, Railing, GuardRail, Hedge, Wall, Invisible };

/// Anything that runs along a line and stops people.
class Fence final : public Component {
public:
    /// Unless a file says otherwise, a style has its usual height and finish.
    struct Design {
        FenceStyle style = FenceStyle::Picket;
        std::optional<float> height;
        std::optional<Finish> finish;
        std::optional<float> thickness;  ///< of a hedge or wall
    };

    static void Describe(Schema<Fence>& schema);
    /// One straight stretch between two points on the ground.
    static void AddStretch(Piece& piece, Vec3 from, Vec3 to, const Design& design);

private:
    void OnBuild() override;

    std::vector<Vec3> points;
    bool closed = false;
    Design design;
    /// With one, the points' heights count from it.
    Ref<Landscape> ground;
};

}  // namespace scenery
