#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Label.h"

struct _TTF_Font;

namespace engine {

/// A glyph's coverage, rows from the top, and where its top left corner lies from the pen (y up).
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 corner{0};
    std::vector<std::uint8_t> alpha;
};

/// One face of the type family. Lengths are in font sizes and the same on every screen, so that text breaks alike
/// everywhere. A face that can't be read is a logged error; it measures roughly and draws nothing.
class Font {
public:
    /// Half the height of a capital: how far the baseline lies below the middle of its line.
    static constexpr float BASELINE_DROP = 0.364f;

    static Font& Get(FontWeight weight, bool isItalic);

    explicit Font(const std::string& address);

    float Advance(char32_t character);
    float Kerning(char32_t first, char32_t second);
    GlyphBitmap Rasterize(char32_t character, int pixelSize);

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    Face Open() const;
    float WidthBetweenStems(std::u32string_view characters) const;

    std::string bytes;  // the faces read from these
    Face measuringFace;
    Face drawingFace;
    int drawingSize = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace engine
