#pragma once

#include "engine/scene/Component.h"
#include "scenery/Finish.h"

namespace scenery {

/// Base of what makes a hole in the storeys and roofs of its building: those whose parent it is somewhere below.
class Cutter : public Component {
public:
    /// The holes of the builder's building, in the builder's space.
    static std::vector<Bounds> HolesFor(const Component& builder);

private:
    /// In its own space.
    virtual std::optional<Bounds> Hole() const = 0;
};

/// A hole that stands on its object: a lift shaft, a skylight, the way through a hatch.
class Cutout final : public Cutter {
public:
    static void Describe(Schema<Cutout>& schema);

private:
    std::optional<Bounds> Hole() const override { return Bounds{center.value_or(UP * size.y * 0.5f), size * 0.5f}; }

    Vec3 size{1};
    std::optional<Vec3> center;
};

/// A door, window or archway. Below a Storey or Roof it makes a hole in the nearest wall, and is moved into it.
/// Its object stands at the middle of its lower edge.
class Opening final : public Component {
public:
    static void Describe(Schema<Opening>& schema);

    /// In the builder's space, before it is placed.
    Vec3 PositionIn(const Component& builder) const;
    /// Moves it to `foot`, turns it further so that an unturned one faces along `normal`, and returns its hole.
    Bounds PlaceIn(const Component& builder, Vec3 foot, Vec3 normal, float wallThickness) const;

    using Component::Refuse;

    Vec2 size{0.9f, 2.05f};
    /// The colour of a lining with a moulding on both sides, as a room door has.
    std::optional<Color> casing;
    bool sill = false;
};

}  // namespace scenery
