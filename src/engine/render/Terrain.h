#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"

namespace engine {

/// A kind of small thing that grows on a terrain, and where it does.
struct DetailPrototype {
    static void Describe(Schema<DetailPrototype>& schema);

    /// The real object that an editor's tool may put in a tuft's place.
    Prefab prototype;
    float minWidth = 0.3f;
    float maxWidth = 0.5f;
    float minHeight = 0.2f;
    float maxHeight = 0.4f;
    Color color{0.4f, 0.58f, 0.24f};
    /// How many stand in each cell of the detail grid: rows along z, of columns along x. Missing cells hold none.
    std::vector<std::vector<int>> layer;
};

/// Ground from a grid of heights, with tufts on it. It reaches from its object's position along +x and +z.
class Terrain final : public Renderer {
public:
    static void Describe(Schema<Terrain>& schema);

    /// The ground's world y below or above a point; beyond the edge, that of the edge.
    float SampleHeight(Vec3 worldPoint) const;
    /// 0 outside the layer.
    int DetailCount(int prototype, int row, int column) const;
    /// Makes the mesh anew, after code has set the fields.
    void Rebuild();

    /// Width along x and length along z.
    Vec2 size{10, 10};
    /// In metres: rows along z, of columns along x, spread evenly over the size. Without any it is flat.
    std::vector<std::vector<float>> heights;
    Color color{0.42f, 0.6f, 0.27f};
    Surface surface = Surface::Grass;

    /// The detail grid's columns and rows.
    int detailWidth = 16;
    int detailHeight = 16;
    /// The share of the details that is shown, 0..1.
    float detailDensity = 1;
    std::vector<DetailPrototype> detailPrototypes;

private:
    void OnBuild() override;
    float LocalHeight(Vec2 point) const;
};

}  // namespace engine
