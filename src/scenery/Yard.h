#pragma once

#include "scenery/Piece.h"

namespace scenery {

/// Level ground in rectangles, each later one over the earlier: lawns, paths, beds, terraces, pits and ramps.
class Yard final : public Component {
public:
    struct Patch {
        static void Describe(Schema<Patch>& schema);

        Areas area;
        /// Without one it is a hole, for a basement or a road.
        std::optional<Finish> finish;
        float level = 0;
        /// A ramp's level at its higher x, or else at its higher z; `level` is then that of the other end.
        std::optional<float> toX;
        std::optional<float> toZ;
        /// The colour of edging stones round it.
        std::optional<Color> edging;
    };

    static void Describe(Schema<Yard>& schema);

private:
    void OnBuild() override;

    std::vector<Patch> patches;
    /// What shows where the level changes.
    Finish sides{{0.7f, 0.68f, 0.64f}, Surface::Concrete};
};

}  // namespace scenery
