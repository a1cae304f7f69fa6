/*
 * Decodes pictures with SDL_image into texels, and can drop those texels and draw them again. The
 * encoded file stays in `source`, from which Texels() redraws at `drawnAt` when the texels are
 * gone. EditTexels() gives the source up, since an edited picture can't be had from its file any
 * more, and from then on the texels stay. Whoever sets a source must keep `size` and `drawnAt` in
 * step with it, because a redraw of another size is rejected.
 */
#include "engine/render/Texture.h"

#include <charconv>
#include <cstring>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float MIN_VECTOR_SIDE = 192;

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePointer Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

// The stream reads the caller's bytes in place, so they must outlive it. For no bytes at all SDL
// returns null.
SDL_RWops* Open(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// With a size of zero, at the size that the file states.
SurfacePointer DrawSvg(std::string_view source, glm::ivec2 size) {
    SDL_RWops* stream = Open(source);
    // Closing a null stream would crash, so this can't be left to the loader.
    if (!stream) return Own(nullptr);
    SurfacePointer surface = Own(IMG_LoadSizedSVG_RW(stream, size.x, size.y));
    SDL_RWclose(stream);
    return surface;
}

SurfacePointer Decode(std::string_view bytes, bool isVector, glm::ivec2 size) {
    // SDL_TRUE makes IMG_Load_RW close the stream; the sized SVG loader leaves that to DrawSvg.
    return isVector ? DrawSvg(bytes, size) : Own(IMG_Load_RW(Open(bytes), SDL_TRUE));
}

/// The width and height of the root element, when it gives both in whole pixels.
std::optional<glm::ivec2> StatedSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    // A search that starts at npos finds nothing, so the next check also covers a text without
    // "<svg".
    const std::size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(start, end - start);
    const auto whole = [&](std::string_view attribute) {
        int value = 0;
        const std::size_t at = tag.find(attribute);
        if (at == std::string_view::npos) return 0;
        const char* const first = tag.data() + at + attribute.size();
        const auto [last, fault] = std::from_chars(first, tag.data() + tag.size(), value);
        // The number must run right up to the closing quote: "24" gives 24, while "24.5", "24px"
        // and "100%" give 0 and leave the size unstated.
        return fault == std::errc() && last < tag.data() + tag.size() && *last == '"' ? value : 0;
    };
    // The leading space keeps `stroke-width="` from passing for the width.
    const glm::ivec2 size(whole(" width=\""), whole(" height=\""));
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

std::optional<Texture> FromSurface(const SurfacePointer& surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    const SurfacePointer rgba = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Texture texture(rgba->w, rgba->h);
    const std::size_t rowBytes = rgba->w * 4;
    std::uint8_t* texels = texture.EditTexels().data();
    for (int y = 0; y < rgba->h; ++y) {
        // SDL's rows run from the top down and may be padded to `pitch`, so they are copied one by
        // one, the last one first.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch;
        std::memcpy(texels + y * rowBytes, row, rowBytes);
    }
    return texture;
}

}  // namespace

// Members are initialised in the order of their declaration, so the texel count can rely on the
// clamped size and the format. A side of 0 becomes 1.
Texture::Texture(int width, int height, TextureFormat format)
    : size(std::max(width, 1), std::max(height, 1)),
      nominalSize(size),
      format(format),
      texels(static_cast<std::size_t>(size.x) * size.y * BytesPerTexel()) {}

std::shared_ptr<Texture> Texture::Load(AssetFile file) {
    const bool isVector = file.address.ends_with(".svg");
    const std::optional<glm::ivec2> stated = isVector ? StatedSize(file.bytes) : std::nullopt;
    // One that states its size is drawn when it is first wanted: many wait for a panel that may never open.
    std::optional<Texture> picture =
        stated ? std::optional<Texture>(std::in_place, 1, 1) : FromSurface(Decode(file.bytes, isVector, {0, 0}));
    // An SVG that states its size doesn't fail here, as it isn't drawn yet; Texels() reports it
    // later.
    if (!picture) throw ContentError(fmt::format("{}: this is no readable picture", file.address));
    if (stated) picture->size = *stated;
    picture->nominalSize = picture->size;
    picture->filterMode = FilterMode::Trilinear;
    picture->source = std::make_shared<const std::string>(std::move(file.bytes));
    picture->isVector = isVector;
    // Rounded up, so that the longer side reaches the minimum: 50 by 20 gets a factor of 4 and
    // becomes 200 by 80.
    const int enlargement =
        static_cast<int>(std::ceil(MIN_VECTOR_SIDE / std::max(picture->Width(), picture->Height())));
    if (stated) {
        picture->size *= std::max(enlargement, 1);
        picture->drawnAt = picture->size;
        // Works only now that `source` is set. It drops the single texel made above, and the first
        // Texels() draws at the enlarged size.
        picture->LetTexelsGo();
    } else if (isVector && enlargement > 1) {
        picture = picture->AtSize(picture->size * enlargement);
    }
    return std::make_shared<Texture>(std::move(*picture));
}

Texture Texture::AtSize(glm::ivec2 texelCount) const {
    std::optional<Texture> drawn =
        IsVector() && source ? FromSurface(DrawSvg(*source, glm::max(texelCount, 1))) : std::nullopt;
    // Pixel pictures, edited ones and failed drawings come back as a copy, so callers can't count
    // on the size they asked for.
    if (!drawn) return *this;
    drawn->source = source;
    drawn->drawnAt = glm::max(texelCount, 1);
    drawn->isVector = true;
    drawn->nominalSize = nominalSize;
    drawn->filterMode = filterMode;
    return std::move(*drawn);
}

std::span<const std::uint8_t> Texture::Texels() const {
    if (texels.empty() && source) {
        std::optional<Texture> drawn = FromSurface(Decode(*source, isVector, drawnAt));
        if (drawn && drawn->size == size) {
            texels = std::move(drawn->texels);
        } else {
            Log::Error("A picture can't be drawn: {}", SDL_GetError());
            // Zeros at full size keep the indices of Texel() and Save() in range. As the texels
            // are no longer empty, the drawing isn't tried again until they are let go.
            texels.resize(static_cast<std::size_t>(size.x) * size.y * BytesPerTexel());
        }
    }
    return texels;
}

std::span<std::uint8_t> Texture::EditTexels() {
    // Has to come before the reset, after which texels that were let go could not be drawn again.
    Texels();
    source.reset();
    ++version;
    return texels;
}

void Texture::LetTexelsGo() const {
    // Moving in a new vector gives the memory back, which clear() would not.
    if (CanLetTexelsGo()) texels = std::vector<std::uint8_t>();
}

Color Texture::Texel(int x, int y) const {
    // Beyond the edge this reads the nearest edge texel, whatever `repeats` says.
    const std::size_t index = std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1);
    const std::uint8_t* bytes = &Texels()[index * BytesPerTexel()];
    // A single byte fills all four channels, alpha included: 255 gives (1, 1, 1, 1).
    const Vec4 value = format == TextureFormat::Rgba ? Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) : Vec4(bytes[0]);
    return Color::From(value / 255.0f);
}

bool Texture::Save(const std::filesystem::path& path) const {
    const SurfacePointer surface = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) {
        const int step = BytesPerTexel();
        const std::span<const std::uint8_t> all = Texels();
        for (int y = 0; y < size.y; ++y) {
            // Turns the rows round again, as SDL wants the top one first.
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + (size.y - 1 - y) * surface->pitch;
            const std::uint8_t* source = &all[static_cast<std::size_t>(y) * size.x * step];
            // With a step of 4 this copies byte i; with a step of 1 it takes byte i / 4, so that
            // one byte fills a whole pixel.
            for (int i = 0; i < size.x * 4; ++i) row[i] = source[i * step / 4];
        }
        constexpr int JPEG_QUALITY = 90;
        const bool saved = path.extension() == ".jpg" ? IMG_SaveJPG(surface.get(), path.c_str(), JPEG_QUALITY) == 0
                                                      : IMG_SavePNG(surface.get(), path.c_str()) == 0;
        if (saved) return true;
    }
    Log::Error("Could not write {}: {}", path.string(), SDL_GetError());
    return false;
}

}  // namespace engine
