#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Identity.h"

namespace engine {

enum class TextureFormat {
    Rgba,   ///< four bytes a texel, alpha not premultiplied
    Single  ///< one byte: a shader reads it in every channel, and the overlay draws it as the alpha of white
};

enum class FilterMode {
    Point,
    Bilinear,
    Trilinear  ///< with mipmaps, for pictures that are drawn smaller than they are
};

/// A picture; it needs no GPU. Rows run from the bottom up, and so does v. One from a file holds its texels only while
/// they are wanted, as most such pictures are drawn from the GPU's copy or not at all.
class Texture {
public:
    /// All zero.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);

    /// A PNG, JPEG or SVG file. A small SVG gets more texels than it asks for, so that it stays sharp when enlarged.
    static std::shared_ptr<Texture> Load(AssetFile file);

    /// Whether it came from an SVG file.
    bool IsVector() const { return isVector; }
    /// A vector picture drawn anew at another size; any other is returned as it is.
    Texture AtSize(glm::ivec2 texelCount) const;

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    /// The size that the file states.
    Vec2 NominalSize() const { return nominalSize; }
    TextureFormat Format() const { return format; }
    int BytesPerTexel() const { return format == TextureFormat::Rgba ? 4 : 1; }

    /// Valid until the texels are let go. Pictures belong to the game's thread.
    std::span<const std::uint8_t> Texels() const;
    /// Ask anew for every change: that is what has the picture sent to the GPU again.
    std::span<std::uint8_t> EditTexels();
    Color Texel(int x, int y) const;

    /// Whether the texels may go while something else holds a copy: those of a picture that is as its file drew it.
    bool CanLetTexelsGo() const { return source != nullptr; }
    /// The file that such a picture is drawn from, shared by the copies of it drawn at other sizes; else null.
    const void* Drawing() const { return source.get(); }
    /// Frees the texels of such a picture. `Texels()` draws them again from the file when asked.
    void LetTexelsGo() const;

    /// A JPEG for a path that ends in ".jpg", else a PNG. False, with a logged error, when the file can't be written.
    bool Save(const std::filesystem::path& path) const;

    std::uint32_t Version() const { return version; }
    const Identity& GetIdentity() const { return identity; }

    FilterMode filterMode = FilterMode::Bilinear;
    /// Otherwise the edge is stretched.
    bool repeats = false;

private:
    glm::ivec2 size;
    Vec2 nominalSize;
    TextureFormat format;
    /// Empty while let go.
    mutable std::vector<std::uint8_t> texels;
    /// The file, for as long as the texels are what it gives when drawn at `drawnAt`.
    std::shared_ptr<const std::string> source;
    /// Zero for the size that the file states.
    glm::ivec2 drawnAt{0};
    bool isVector = false;
    std::uint32_t version = 1;
    Identity identity;
};

}  // namespace engine
