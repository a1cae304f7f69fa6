#pragma once

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// The textures that shaders paint when the display opens. They stay bound to their units.
class GeneratedTextures {
public:
    GeneratedTextures();

    /// From the daylight in the frame's uniforms.
    void PaintSky();

private:
    Target noise;
    Target sky;
    TextureName patterns;
    TextureName shapes;
    Program skyPainter{"paint_sky"};
};

}  // namespace engine::gl
