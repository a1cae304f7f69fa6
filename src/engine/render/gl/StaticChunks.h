#pragma once

#include <compare>
#include <map>
#include <optional>

#include "engine/render/LightGrid.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuMesh.h"

namespace engine::gl {

Appearance AppearanceOf(const Renderer& renderer);
/// From how far a thing of that size is still worth drawing.
float SightDistance(const Bounds& bounds);

/// The static renderers, merged by place and size into few meshes.
class StaticChunks {
public:
    struct Member {
        bool operator==(const Member&) const = default;

        std::uint32_t slot;
        std::shared_ptr<const Mesh> mesh;
        Appearance appearance;
    };

    struct Chunk {
        std::vector<Member> members;
        std::optional<GpuMesh> mesh;
        Bounds bounds;
        float sightDistance = 0;
        Layer layer;
        ShadowMode shadows = ShadowMode::On;
    };

    static bool Takes(const Renderer& renderer);

    /// Rebuilds the chunks whose members have changed, and returns the box in which shadow casters came or went.
    std::optional<Bounds> Update();
    const auto& All() const { return chunks; }
    std::vector<PlacedMesh> Casters() const;

private:
    struct Key {
        auto operator<=>(const Key&) const = default;

        int sizeClass;
        int x;
        int y;
        int z;
        int layer;
        ShadowMode shadows;
        float sightLimit;
    };

    static Key KeyOf(const Renderer& renderer);
    static void Rebuild(Chunk& chunk);

    std::map<Key, Chunk> chunks;
    int revision = -1;
};

}  // namespace engine::gl
