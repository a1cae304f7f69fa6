#pragma once

#include <functional>
#include <unordered_map>

#include "engine/render/gl/GpuCache.h"

namespace engine {
class Renderer;
}

namespace engine::gl {

/// Things that could move but keep still. Their shadows go into the static map, which is drawn rarely, in place of the
/// moving one, which is drawn in every picture; they leave it as soon as they move, change, fade or go.
class RestingCasters {
public:
    struct Caster {
        const GpuMesh* mesh;
        Mat4 matrix;
        Bounds bounds;
    };

    /// Pictures in a row that a thing must keep still for, after it has once moved. What is new counts as still from
    /// the start, so that a scene casts its shadows from the static map from its first picture on.
    static constexpr int STILL_PICTURES = 30;

    /// Once a picture, before the static map is brought up to date, with the test for what casts a moving shadow.
    /// Returns where resting casters came or went.
    std::optional<Bounds> Update(GpuCache& cache, const std::function<bool(const Renderer&)>& castsShadow);
    bool IsResting(const Renderer& renderer) const;
    const std::vector<Caster>& All() const { return resting; }

private:
    struct Record {
        std::uint32_t generation = 0;
        const Mesh* mesh = nullptr;
        Mat4 matrix{1};
        Bounds bounds;
        int stillPictures = 0;
        bool isResting = false;
        bool isSeen = false;
    };

    std::unordered_map<std::uint32_t, Record> records;
    std::vector<Caster> resting;
};

}  // namespace engine::gl
