#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Font;

/// The glyphs that have been drawn lately, packed into a few textures.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* page = nullptr;  ///< null for a glyph without ink
        Rect uv;
        Rect box;  ///< from the pen, in font sizes
    };

    /// Between pictures: starts afresh if sizes that are no longer used have piled up.
    void Trim();
    /// For a font size of that many pixels on the screen.
    const Entry& Find(Font& font, char32_t character, float pixelSize);

private:
    Entry Add(Font& font, char32_t character, int rasterSize);

    std::map<std::tuple<const Font*, char32_t, int>, Entry> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    glm::ivec2 pen{0};
    int rowHeight = 0;
};

}  // namespace engine
