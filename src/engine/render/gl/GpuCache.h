#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/gl/GpuMesh.h"

namespace engine {
class Texture;
struct Shader;
}  // namespace engine

namespace engine::gl {

/// The GPU's copies of meshes, textures and shaders: made at first use, and dropped after their originals. Once sent, a
/// picture from a file lets its own texels go, and its copy stays: drawing a large one again would cost a picture or
/// two. It goes only when the same file, drawn anew at a larger size, has taken its place on the screen for a while.
/// Any other picture's copy goes when it has not been drawn for a while, and is sent again when it is.
class GpuCache {
public:
    /// Of the game's real time, paused or not.
    static constexpr double IDLE_PICTURE_SECONDS = 20;
    /// A figure's mesh is soon packed again, and each set of parts and each distance of a figure takes one.
    static constexpr double IDLE_FIGURE_SECONDS = 1;

    GpuCache();

    const GpuMesh& Get(const Mesh& mesh);
    /// The rigid parts of a figure as one mesh, each vertex naming its part by its place in the list. It goes with any
    /// of them, or when it has not been drawn for a second.
    const GpuMesh& Get(std::span<const Mesh* const> parts);
    const Program& Get(const Shader& shader);
    /// To the unit that many after Unit::Picture. Null stands for white. Colours arrive premultiplied.
    void BindPicture(const Texture* texture, int unitOffset = 0);
    void DropUnused();

private:
    struct GpuTexture {
        TextureName name;
        std::uint32_t version = 0;
        GLenum filter = 0;
        GLenum wrap = 0;
        bool hasMipmaps = false;
        /// The picture let its texels go.
        bool isOnlyCopy = false;
        /// The file that the picture is drawn from, and at how many texels.
        const void* drawing = nullptr;
        int texelCount = 0;
        double lastDrawn = 0;
        Footprint footprint;
    };

    template <class Copy>
    struct Entry {
        std::weak_ptr<void> original;
        std::unique_ptr<Copy> copy;
    };

    struct Figure {
        std::vector<std::weak_ptr<void>> originals;
        std::unique_ptr<GpuMesh> copy;
        double lastDrawn = 0;
    };

    template <class Copy>
    using Table = std::unordered_map<const void*, Entry<Copy>>;

    template <class Copy, class Make>
    static Copy& Lookup(Table<Copy>& table, const Identity& identity, Make make);
    void Upload(const Texture& texture);

    Table<GpuMesh> meshes;
    std::map<std::vector<const void*>, Figure> figures;
    std::vector<const void*> figureKey;
    Table<GpuTexture> textures;
    Table<Program> programs;
    std::unordered_map<const void*, int> largestDrawn;
    std::shared_ptr<Texture> white;
};

}  // namespace engine::gl
