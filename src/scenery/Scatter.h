#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "scenery/Piece.h"

namespace scenery {

class Landscape;

/// Base of what is strewn over an area, alike in every run.
class Strewn : public Component {
public:
    static void Describe(Schema<Strewn>& schema);

protected:
    struct Spot {
        Vec3 position;
        Quat rotation;
        float scale;
    };

    /// Fewer than `count` when there is no room for more.
    std::vector<Spot> ChooseSpots(Random& random) const;

    int seed = 1;

private:
    Areas area;
    Areas except;
    int count = 10;
    /// The least distance between two of them. They keep half of it from the ground's roads.
    float spacing = 0;
    Vec2 scale{0.8f, 1.25f};
    Ref<Landscape> ground;
};

/// Trees, bushes and stones, from prefabs.
class Scatter final : public Strewn {
public:
    static void Describe(Schema<Scatter>& schema);

private:
    void OnBuild() override;

    std::vector<Prefab> prefabs;
};

/// Tufts of grass, some of them in flower.
class Meadow final : public Strewn {
public:
    static void Describe(Schema<Meadow>& schema);

private:
    void OnBuild() override;

    Color color{0.42f, 0.6f, 0.26f};
    float height = 0.25f;
    std::vector<Color> flowers;
    float flowering = 0.25f;  ///< the share of the tufts that bear one
};

enum class Skyline { Woods, Village, Town };

/// Plain trees and buildings for the distance, which nobody reaches.
class Backdrop final : public Strewn {
public:
    static void Describe(Schema<Backdrop>& schema);

private:
    void OnBuild() override;

    Skyline kind = Skyline::Woods;
};

}  // namespace scenery
