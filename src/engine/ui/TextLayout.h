#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/ui/Label.h"

namespace engine {

class Font;
class Texture;

struct TextStyle {
    FontWeight weight = FontWeight::Regular;
    bool isItalic = false;
    bool isUpperCase = false;
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

/// Rich text turned into glyphs, and those into lines. Lengths are in font sizes.
class TextLayout {
public:
    static constexpr float SPRITE_SIZE = 1.25f;

    struct Glyph {
        char32_t character = 0;
        Font* font = nullptr;  ///< null for a sprite
        Asset<Texture> sprite;
        std::optional<Color> color;
        float advance = 0;
    };

    /// Without the blanks at its end.
    struct Line {
        std::span<const Glyph> glyphs;
        float width = 0;
        bool splitsWord = false;
    };

    /// Does nothing if both are as they were.
    void Set(std::string_view newText, const TextStyle& newStyle);
    /// Breaks at blanks and after hyphens, and inside a word only if it is too long for a line. Valid until the next
    /// call.
    std::span<const Line> Break(float width);

private:
    struct Markup;

    bool ApplyTag(std::string_view tag, Markup& markup);
    void AddCharacter(char32_t character, const Markup& markup);
    void AddLine(std::size_t begin, std::size_t end, bool splitsWord);

    std::string text;
    TextStyle style;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
};

}  // namespace engine
