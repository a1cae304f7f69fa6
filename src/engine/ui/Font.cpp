/*
 * Measures and draws glyphs with SDL_ttf. Get creates a face on first use and keeps it in the
 * global Family. Each font reads its file once and opens it up to twice: one face stays at a large
 * fixed size for measuring, with the results cached, while the other changes size as Rasterize
 * asks. If loading fails, measuringFace stays null, and the public methods check for that first.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>
#include <unicode/unistr.h>

#include "engine/core/Content.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace engine {
namespace {

constexpr int MEASURING_SIZE = 2048;  // the library measures in whole pixels
constexpr float FALLBACK_ADVANCE = 0.55f;
constexpr float MAX_KERNING = 0.16f;  // anything more is a ligature, which single glyphs can't show

struct Family {
    Family() { TTF_Init(); }
    ~Family() {
        // Members are destroyed only after this body, so without this line the fonts would be
        // closed after the library had shut down.
        faces = {};
        TTF_Quit();
    }

    std::array<std::unique_ptr<Font>, 10> faces;
};

std::string AddressOf(FontWeight weight, bool isItalic) {
    const bool isPlainItalic = isItalic && weight == FontWeight::Regular;
    return fmt::format("fonts/Inter-{}{}.otf", isPlainItalic ? "" : EnumName(weight), isItalic ? "Italic" : "");
}

/// The part of a 32-bit picture that holds ink, with its corner counted from the picture's top left.
GlyphBitmap CropInk(const SDL_Surface& picture) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + y * picture.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> picture.format->Ashift);
    };
    // Starting inside out lets the first inked pixel set both corners; `max` is exclusive, so a
    // lone pixel at (3, 5) gives size 1x1. Without ink `max - min` is negative, the size becomes 0
    // and the copying loops do nothing.
    glm::ivec2 min(picture.w, picture.h);
    glm::ivec2 max(0);
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    GlyphBitmap bitmap{glm::max(max - min, 0), {min.x, -min.y}};
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) bitmap.alpha.push_back(alphaAt(x, y));
    }
    return bitmap;
}

}  // namespace

Font& Font::Get(FontWeight weight, bool isItalic) {
    // Upright and italic alternate: weight 3 takes slots 6 and 7. A face that failed to load keeps
    // its slot too, so its error is logged once.
    std::unique_ptr<Font>& face = Global<Family>().faces[static_cast<int>(weight) * 2 + isItalic];
    if (!face) face = std::make_unique<Font>(AddressOf(weight, isItalic));
    return *face;
}

Font::Font(const std::string& address) : measuringFace(nullptr, TTF_CloseFont), drawingFace(nullptr, TTF_CloseFont) {
    try {
        bytes = Global<Content>().Read(address);
        measuringFace = Open();
        if (!measuringFace) throw ContentError(address + " is not a font");
    } catch (const ContentError& fault) {
        Log::Error("{}", fault.what());
    }
}

Font::Face Font::Open() const {
    // The stream does not copy the bytes, so they must stay unchanged for as long as a face is
    // open. SDL_TRUE below makes the font close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Face face(stream ? TTF_OpenFontRW(stream, SDL_TRUE, MEASURING_SIZE) : nullptr, TTF_CloseFont);
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// The library reports the width of a text's ink and no pen positions. Between two H, which hardly kern, the one
// changes exactly as the other does.
float Font::WidthBetweenStems(std::u32string_view characters) const {
    icu::UnicodeString text(u'H');
    for (const char32_t character : characters) text.append(static_cast<UChar32>(character));
    std::string utf8;
    int width = 0;
    TTF_SizeUTF8(measuringFace.get(), text.append(u'H').toUTF8String(utf8).c_str(), &width, nullptr);
    return static_cast<float>(width) / MEASURING_SIZE;
}

float Font::Advance(char32_t character) {
    if (!measuringFace) return FALLBACK_ADVANCE;
    const auto [entry, isNew] = advances.try_emplace(character);
    // If "HAH" measures 2.10 and "HH" 1.45, the advance of A is 0.65.
    if (isNew) entry->second = WidthBetweenStems({&character, 1}) - WidthBetweenStems({});
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    if (!measuringFace) return 0;
    // The order of the pair is part of the key, as AV and VA may kern differently.
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{first} << 32 | second);
    if (isNew) {
        const std::array pair{first, second};
        const float together = WidthBetweenStems({pair.data(), pair.size()}) - WidthBetweenStems({});
        const float kerning = together - Advance(first) - Advance(second);
        // A pair 1.20 wide with advances of 0.65 and 0.63 kerns by -0.08, which is kept; -0.30
        // would count as 0.
        entry->second = std::abs(kerning) <= MAX_KERNING ? kerning : 0;
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelSize) {
    if (!measuringFace) return {};
    // A face of its own, because resizing the measuring one would spoil later measurements.
    if (!drawingFace) drawingFace = Open();
    if (std::exchange(drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(drawingFace.get(), pixelSize);

    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        TTF_RenderGlyph32_Blended(drawingFace.get(), character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!picture) return {};

    // The picture starts at the pen and the ascent, unless the glyph reaches beyond them.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(drawingFace.get(), character, &left, nullptr, nullptr, &top, nullptr);
    GlyphBitmap bitmap = CropInk(*picture);
    // With left -2, top 20 and ascent 28 the picture's corner is at (-2, 28); ink cropped at (0,
    // -8) then has its corner at (-2, 20).
    bitmap.corner += glm::ivec2(std::min(left, 0), std::max(top, TTF_FontAscent(drawingFace.get())));
    return bitmap;
}

}  // namespace engine
