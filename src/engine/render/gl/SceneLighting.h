#pragma once

#include "engine/render/Daylight.h"
#include "engine/render/gl/SunShadows.h"

namespace engine::gl {

/// Keeps what is baked (the light grid and the static shadows) in step with the scenes, and says how they are lit.
class SceneLighting final : public Tracked {
public:
    SceneLighting();

    /// `changed` is where static casters have come or gone, and `stirred` where resting ones have: they cast into the
    /// static map but are not baked into the grid. Returns whether everything was baked anew.
    bool Update(const StaticChunks& chunks, std::span<const RestingCasters::Caster> resting,
                const std::optional<Bounds>& changed, const std::optional<Bounds>& stirred);
    void Describe(FrameUniforms& frame) const;

    const Daylight& GetDaylight() const { return daylight; }
    SunShadows& Shadows() { return shadows; }
    const SunShadows& Shadows() const { return shadows; }
    /// Whether any of that box lies in the light grid. Beyond it, everything counts as open and outdoors.
    bool ReachesGrid(const Bounds& bounds) const;

private:
    void BakeGrid(const StaticChunks& chunks);

    SunShadows shadows;
    TextureName gridTexture;
    Footprint gridFootprint;
    Daylight daylight;
    Bounds box;
    Vec3 gridOrigin{0};
    Vec3 gridSize{1};
    float cellSize = 1;
    int probeRevision = -1;
    /// Whether static casters have changed since the grid was baked.
    bool isGridOutdated = true;
    bool haveScenesChanged = true;
};

}  // namespace engine::gl
