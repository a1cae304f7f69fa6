#pragma once

#include "scenery/Piece.h"

namespace scenery {

class Road;

/// Rolling land out to the horizon. It is fine in `area` and ever coarser beyond, and levels out towards its
/// roads and flats.
class Landscape final : public Component {
public:
    struct Ditch {
        static void Describe(Schema<Ditch>& schema);

        Ref<Road> road;
        float offset = 6.5f;  ///< of its bottom from the road's middle line; to the left if negative
        float width = 4;
        float depth = 1;
    };

    struct Field {
        static void Describe(Schema<Field>& schema);

        Area area;
        Finish finish;
    };

    static void Describe(Schema<Landscape>& schema);

    /// The point of the ground below or above one that is given, like the answer, in another object's space.
    Vec3 Drop(const Transform& space, Vec3 point);
    /// Whether a point in that space keeps `margin` from all roads.
    bool IsOffRoad(const Transform& space, Vec3 point, float margin);

private:
    /// A road in the landscape's space.
    struct Track {
        Ref<Road> road;
        std::vector<Vec3> course;
    };

    void OnBuild() override;

    /// Works out the grid, when it is first needed: what stands on the land may be built before it.
    void Survey();
    float ShapeAt(Vec2 point, float cellWidth) const;
    Vec3 Node(int column, int row) const;
    Vertex VertexAt(int column, int row, const Finish& cover) const;
    Finish CoverAt(Vec2 point) const;
    void AddTile(int firstColumn, int firstRow);

    Area area{{Vec2(-40), Vec2(40)}};
    float cell = 2;
    float reach = 400;  ///< how far it goes on beyond the area
    float hills = 3;    ///< their height near by; the far ones are higher
    float hillWidth = 45;
    int seed = 0;
    Finish finish{{0.44f, 0.61f, 0.28f}, Surface::Grass};
    std::vector<Ref<Road>> roads;
    std::vector<Ditch> ditches;
    /// Level at the object's height.
    Areas flats;
    /// Flats without ground, for a Yard to fill.
    Areas holes;
    std::vector<Field> fields;

    std::vector<Track> tracks;
    std::array<std::vector<float>, 2> lines;  // the grid's x and z
    std::vector<float> heights;               // row by row
};

}  // namespace scenery
