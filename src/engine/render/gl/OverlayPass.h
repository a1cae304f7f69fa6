#pragma once

#include "engine/render/Display.h"
#include "engine/render/DrawLists.h"
#include "engine/render/gl/GpuCache.h"

namespace engine::gl {

/// Asks for the overlay and draws it over the bound framebuffer.
class OverlayPass {
public:
    OverlayPass();

    void Draw(glm::ivec2 screenSize, GpuCache& cache, DrawStats& stats);

private:
    Program plain{"overlay"};
    Program textured{"overlay", "#define TEXTURED"};
    VertexBuffer buffer;
    OverlayList list;
};

}  // namespace engine::gl
