#include "engine/ui/GlyphAtlas.h"

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr std::size_t MAX_PAGES = 4;
constexpr int BORDER = 2;
constexpr float SIZES_PER_OCTAVE = 6;
constexpr float MAX_RASTER_SIZE = 320;

/// Nearly twice the size on the screen, so that a glyph stays sharp between two pixels; and one of few sizes, so that
/// a text that grows does not fill the atlas.
int RasterSizeFor(float pixelSize) {
    const float wanted = std::clamp(pixelSize * 2, 4.0f, MAX_RASTER_SIZE);
    return static_cast<int>(std::exp2(std::floor(std::log2(wanted) * SIZES_PER_OCTAVE) / SIZES_PER_OCTAVE));
}

}  // namespace

void GlyphAtlas::Trim() {
    if (pages.size() <= MAX_PAGES) return;
    entries.clear();
    pages.clear();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, char32_t character, float pixelSize) {
    const int rasterSize = RasterSizeFor(pixelSize);
    const auto [found, isNew] = entries.try_emplace({&font, character, rasterSize});
    if (isNew) found->second = Add(font, character, rasterSize);
    return found->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(Font& font, char32_t character, int rasterSize) {
    const GlyphBitmap bitmap = font.Rasterize(character, rasterSize);
    const glm::ivec2 cell = bitmap.size + 2 * BORDER;
    if (bitmap.alpha.empty() || cell.x > PAGE_SIZE || cell.y > PAGE_SIZE) return {};

    if (pen.x + cell.x > PAGE_SIZE) pen = {0, pen.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || pen.y + cell.y > PAGE_SIZE) {
        pages.push_back(std::make_unique<Texture>(PAGE_SIZE, PAGE_SIZE, TextureFormat::Single));
        pen = {0, 0};
        rowHeight = 0;
    }

    const std::span<std::uint8_t> texels = pages.back()->EditTexels();
    for (int row = 0; row < bitmap.size.y; ++row) {
        const int y = pen.y + BORDER + bitmap.size.y - 1 - row;
        std::copy_n(&bitmap.alpha[row * bitmap.size.x], bitmap.size.x, &texels[y * PAGE_SIZE + pen.x + BORDER]);
    }

    // One texel of the border is drawn with it, so that the edge fades instead of being cut.
    const Vec2 size(bitmap.size + 2);
    const Vec2 uv(pen + BORDER - 1);
    const Vec2 corner(bitmap.corner.x - 1, bitmap.corner.y - bitmap.size.y - 1);
    pen.x += cell.x;
    rowHeight = std::max(rowHeight, cell.y);
    const auto em = static_cast<float>(rasterSize);
    constexpr float PAGE = PAGE_SIZE;
    return {pages.back().get(), {uv / PAGE, (uv + size) / PAGE}, {corner / em, (corner + size) / em}};
}

}  // namespace engine
