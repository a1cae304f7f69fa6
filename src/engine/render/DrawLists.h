#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class BillboardShape {
    Glow,      ///< a soft round spot
    Flame,     ///< licking tongues, hottest at the root; keep it upright
    Smoke,     ///< a billow, lit from above
    Spark,     ///< a bright core, good when stretched
    Droplet,   ///< a bead of water, or a streak when stretched
    Mist,      ///< a thin, ragged puff: spray, steam, powder
    Ring,      ///< a ripple
    Chip,      ///< a hard-edged fleck: debris, leaves
    Fireball,  ///< a billow of flame that cools to soot with age
    Shadow     ///< a rounded box with a wide, soft edge
};

/// A patch that faces the camera.
struct Billboard {
    Vec3 position{0};
    /// Width and height, in metres.
    Vec2 size{1};
    /// Unless zero, the height lies along this direction and `rotation` is ignored.
    Vec3 axis{0};
    float rotation = 0;
    Color color;
    BillboardShape shape = BillboardShape::Glow;
    /// From 0, which covers what is behind, to 1, which only adds light.
    float additive = 0;
    /// 0..1 and constant for one particle, so that no two look alike.
    float seed = 0;
    /// 0..1 over its life: flames tear and smoke frays with age.
    float age = 0;
    /// Lies on the ground instead.
    bool isFlat = false;
};

/// The billboards of one picture, in any order; they are culled and sorted afterwards.
class BillboardList {
public:
    void Add(const Billboard& billboard) { billboards.push_back(billboard); }
    std::span<const Billboard> All() const { return billboards; }
    void Clear() { billboards.clear(); }

private:
    std::vector<Billboard> billboards;
};

struct OverlayVertex {
    Vec2 position{0};  ///< screen pixels, from the bottom left
    Vec2 uv{0};
    Color color;
};

/// What is drawn over the scene at the screen's full resolution, in the order of adding. Triangles may wind either way.
/// A texture is multiplied by the colour, may be null, and must live until the picture is done.
class OverlayList {
public:
    /// A run of triangles that share a texture.
    struct Batch {
        const Texture* texture = nullptr;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// Three vertices for each.
    void AddTriangles(std::span<const OverlayVertex> corners, const Texture* texture = nullptr);

    std::span<const OverlayVertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }
    void Clear();

private:
    std::vector<OverlayVertex> vertices;
    std::vector<Batch> batches;
};

/// Where other services add to a picture, reached as Global<DrawLists>().
/// The events come only when one is being drawn, so their listeners must not change the game's state.
struct DrawLists {
    Event<BillboardList&> onBillboards;
    Event<OverlayList&> onOverlay;
};

}  // namespace engine
