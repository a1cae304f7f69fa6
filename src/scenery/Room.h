#pragma once

#include "engine/scene/Component.h"
#include "scenery/Finish.h"

namespace scenery {

/// One room of the Storey above it. Finishes that it leaves out are the storey's.
class Room final : public Component {
public:
    static void Describe(Schema<Room>& schema);

    /// The floor between the walls, one rectangle for each of `area`.
    std::vector<Area> Floor(float wallThickness) const;
    /// Moves its object to the middle of the floor. If that has a BoxCollider, it gets one for each rectangle.
    void FitVolume(const Transform& storey, float wallThickness, float storeyHeight) const;

    using Component::Refuse;

    /// Along the middles of the inner walls. A rectangle is open to an earlier one that one of its sides lies wholly
    /// on.
    Areas area;
    std::optional<Finish> floor;
    std::optional<Finish> walls;
    std::optional<Finish> ceiling;
    /// The lower part of the walls: tiles, panels or a band of paint.
    std::optional<Finish> dado;
    float dadoHeight = 1.2f;
    bool skirting = true;
    /// Of its volume, where that is not the storey's: an attic, a stairwell.
    std::optional<float> height;
};

}  // namespace scenery
