/*
 * Lets shaders paint the noise, surface patterns, billboard shapes and sky straight into textures
 * on the GPU. The constructor paints the first three, with programs that are gone once they have
 * run. The sky gets its storage there but its picture from PaintSky, whose program is kept so that
 * it can paint again.
 */
#include "engine/render/gl/GeneratedTextures.h"

#include <fmt/core.h>

#include "engine/core/Names.h"
#include "engine/render/DrawLists.h"
#include "engine/render/Mesh.h"

namespace engine::gl {
namespace {

constexpr int NOISE_SIZE = 256;
constexpr int PATTERN_SIZE = 256;
constexpr int SHAPE_SIZE = 128;
constexpr glm::ivec2 SKY_SIZE{4096, 512};

/// Paints one layer for each value of an enumeration, which the shader knows as `kind` and by the values' names.
template <class Kind>
void PaintLayers(Unit unit, GLuint texture, std::string_view shader, int count, int size, GLenum wrap) {
    Bind(unit, texture, GL_TEXTURE_2D_ARRAY);
    // A full chain of mipmaps: a size of 256 has a logarithm of 8 and gets 9 levels, from 256 down
    // to 1.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLsizei>(std::log2(size)) + 1, GL_RGBA8, size, size, count);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST, wrap);

    std::string names;
    for (int i = 0; i < count; ++i) names += fmt::format("#define {} {}\n", EnumName(static_cast<Kind>(i)), i);
    const Program painter(shader, names);
    if (!painter.Use()) return;
    const Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    for (int layer = 0; layer < count; ++layer) {
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0, layer);
        painter.Set("uKind", Vec4(layer));
        DrawFullScreen();
    }
    // Has to wait for the loop, since the layers are painted at level 0 and the smaller levels are
    // derived from it.
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

}  // namespace

GeneratedTextures::GeneratedTextures()
    : noise(Unit::Noise, GL_RGBA8, glm::ivec2(NOISE_SIZE), GL_LINEAR, GL_REPEAT),
      sky(Unit::SkyMap, GL_RGBA8, SKY_SIZE, GL_LINEAR) {
    // Acts on the sky, whose Target was constructed last and is still bound. The sky wraps around
    // sideways and stays clamped at top and bottom.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    noise.BeginDrawing();
    if (const Program painter("paint_noise"); painter.Use()) DrawFullScreen();
    PaintLayers<Surface>(Unit::Patterns, patterns, "paint_surfaces", static_cast<int>(Surface::Count), PATTERN_SIZE,
                         GL_REPEAT);
    PaintLayers<BillboardShape>(Unit::Shapes, shapes, "paint_shapes", static_cast<int>(BillboardShape::Shadow) + 1,
                                SHAPE_SIZE, GL_CLAMP_TO_EDGE);
}

void GeneratedTextures::PaintSky() {
    sky.BeginDrawing();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (skyPainter.Use()) DrawFullScreen();
}

}  // namespace engine::gl
