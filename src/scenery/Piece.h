#pragma once

#include <map>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/scene/Component.h"
#include "scenery/Blocks.h"

namespace scenery {

/// Into how many equal parts of about `spacing` a length falls: at least one. Throws ContentError for so many that
/// they would never be built.
int Divisions(float length, float spacing);

/// A MeshBuilder with the few shapes that scenery adds to it.
class Shapes : public MeshBuilder {
public:
    using MeshBuilder::Paint;
    Shapes& Paint(const Finish& finish);

    void Face(const Blocks::Face& face);
    /// A bar between two points whose cross-section, `size` wide and high, stays upright. It sets `transform`.
    void Beam(Vec3 from, Vec3 to, Vec2 size, float bevel = 0);
};

/// What a builder makes: something to see, and what stops people there.
struct Piece {
    /// Becomes a new static child, and is empty afterwards.
    SceneObject& AttachTo(const Component& builder, std::string name);

    Shapes looks;
    Shapes solid;
    std::vector<Bounds> solidBoxes;
};

/// Pieces side by side on a plan, so that what is out of sight is not drawn.
class Tiles {
public:
    explicit Tiles(float width) : width(width) {}

    Piece& At(Vec3 point);
    std::vector<Ref<SceneObject>> AttachTo(const Component& builder, const std::string& name);

private:
    float width;
    std::map<std::pair<int, int>, Piece> pieces;
};

}  // namespace scenery
