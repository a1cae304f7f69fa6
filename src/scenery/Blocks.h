#pragma once

#include <array>
#include <vector>

#include "scenery/Finish.h"

namespace scenery {

/// A body made by filling and carving axis-aligned boxes, each later one over the earlier. Every box has a `kind`, a
/// number of the caller's own, by which he tells afterwards what each face is made of and what it looks into.
class Blocks {
public:
    /// The kind of the air that was never filled.
    static constexpr int OUTSIDE = -1;

    struct Face {
        Vec3 min;
        Vec3 max;
        Vec3 normal;
        int solidKind;
        int airKind;
    };

    /// Kinds count from 0.
    void Fill(const Bounds& box, int kind = 0) { strokes.push_back({box, {true, kind}}); }
    void Carve(const Bounds& box, int kind = OUTSIDE) { strokes.push_back({box, {false, kind}}); }

    /// The body's skin, in few large rectangles.
    std::vector<Face> Faces() const;
    /// Few large boxes that make up the body.
    std::vector<Bounds> Solids() const;

private:
    struct Content {
        bool isSolid = false;
        int kind = OUTSIDE;
    };

    struct Stroke {
        Bounds box;
        Content content;
    };

    class Grid;

    std::vector<Stroke> strokes;
};

}  // namespace scenery
