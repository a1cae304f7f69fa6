/*
 * Makes GPU copies of meshes, figures, shaders and pictures when they are first asked for, and
 * hands out the same copy afterwards. Tables are keyed by the originals' identities, and weak
 * pointers tell when an original is gone. Pictures are also compared by version at each bind and
 * sent again after a change. References that Get returns hold until DropUnused removes their
 * entry, so that must not run while one is in use.
 */
#include "engine/render/gl/GpuCache.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine::gl {

GpuCache::GpuCache() : white(std::make_shared<Texture>(1, 1)) {
    std::ranges::fill(white->EditTexels(), 255);
    white->filterMode = FilterMode::Point;
}

template <class Copy, class Make>
Copy& GpuCache::Lookup(Table<Copy>& table, const Identity& identity, Make make) {
    Entry<Copy>& entry = table[identity.Key()];
    if (!entry.copy) entry = {identity.Watch(), make()};
    return *entry.copy;
}

const GpuMesh& GpuCache::Get(const Mesh& mesh) {
    return Lookup(meshes, mesh.GetIdentity(), [&] {
        MeshPacker packer;
        packer.Add(mesh);
        return std::make_unique<GpuMesh>(packer);
    });
}

const GpuMesh& GpuCache::Get(std::span<const Mesh* const> parts) {
    // The order of the parts belongs to the key, because it decides which number each vertex
    // carries: the same parts in another order make another figure.
    figureKey.clear();
    for (const Mesh* part : parts) figureKey.push_back(part->GetIdentity().Key());
    Figure& figure = figures[figureKey];
    figure.lastDrawn = Time::RealNow();
    if (figure.copy) return *figure.copy;
    MeshPacker packer;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        packer.AddPart(*parts[i], static_cast<int>(i));
        figure.originals.push_back(parts[i]->GetIdentity().Watch());
    }
    figure.copy = std::make_unique<GpuMesh>(packer);
    return *figure.copy;
}

const Program& GpuCache::Get(const Shader& shader) {
    // A shader that fails to compile still yields a Program, so the failure is cached as well and
    // isn't compiled again at each use.
    return Lookup(programs, shader.identity,
                  [&] { return std::make_unique<Program>("effect", "", shader.source, shader.address); });
}

void GpuCache::BindPicture(const Texture* picture, int unitOffset) {
    const Texture& texture = picture ? *picture : *white;
    GpuTexture& copy = Lookup(textures, texture.GetIdentity(), [] { return std::make_unique<GpuTexture>(); });
    Bind(static_cast<Unit>(static_cast<int>(Unit::Picture) + unitOffset), copy.name);
    copy.lastDrawn = Time::RealNow();

    constexpr GLenum FILTERS[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR};
    // Indexed by the value of FilterMode, so the table has to keep the order of that enumeration.
    const GLenum filter = FILTERS[static_cast<int>(texture.filterMode)];
    const GLenum wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const bool isSent = copy.version == texture.Version();
    // A new copy has a filter of 0, which matches none of the three, and therefore goes on to be
    // set up.
    if (isSent && copy.filter == filter && copy.wrap == wrap) return;
    if (!isSent) {
        copy.version = texture.Version();
        // Sending replaces level 0 alone, so the smaller levels are out of date until they are
        // generated again.
        copy.hasMipmaps = false;
        // Has to come before the texture lets its texels go, since it reads them.
        Upload(texture);
        texture.LetTexelsGo();
        copy.isOnlyCopy = texture.CanLetTexelsGo();
        copy.drawing = texture.Drawing();
        copy.texelCount = texture.Width() * texture.Height();
    }
    copy.filter = filter;
    copy.wrap = wrap;
    SetSampling(GL_TEXTURE_2D, filter, wrap);
    if (texture.filterMode == FilterMode::Trilinear && !copy.hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.hasMipmaps = true;
    }
    const std::size_t bytes = static_cast<std::size_t>(texture.Width()) * texture.Height() * texture.BytesPerTexel();
    // Mipmaps add about a third: 256 by 256 texels of 4 bytes take 262144 bytes, or 349525 with
    // them.
    copy.footprint = Footprint(copy.hasMipmaps ? bytes * 4 / 3 : bytes);
}

void GpuCache::DropUnused() {
    const auto isOrphan = [](const auto& item) { return item.second.original.expired(); };
    std::erase_if(meshes, isOrphan);
    const double idleSince = Time::RealNow() - IDLE_PICTURE_SECONDS;
    std::erase_if(figures, [](const auto& item) {
        const Figure& figure = item.second;
        return figure.lastDrawn < Time::RealNow() - IDLE_FIGURE_SECONDS ||
               std::ranges::any_of(figure.originals, [](const auto& original) { return original.expired(); });
    });
    // Of each file, the largest copy that is still drawn.
    largestDrawn.clear();
    // Copies that have been idle too long don't count, so a large one that is no longer drawn
    // can't push out a smaller one. With 512 by 512 and 1024 by 1024 both in recent use, the
    // file's entry is 1048576.
    for (const auto& [key, entry] : textures) {
        const GpuTexture& copy = *entry.copy;
        if (!copy.drawing || copy.lastDrawn < idleSince) continue;
        const auto [at, isNew] = largestDrawn.try_emplace(copy.drawing, copy.texelCount);
        if (!isNew) at->second = std::max(at->second, copy.texelCount);
    }
    const auto isReplaced = [&](const GpuTexture& copy) {
        const auto found = largestDrawn.find(copy.drawing);
        return found != largestDrawn.end() && found->second > copy.texelCount;
    };
    std::erase_if(textures, [&](const auto& item) {
        const GpuTexture& copy = *item.second.copy;
        // An idle copy whose picture has let its texels go stays unless a larger one of the same
        // file is in use. Idle copies of other pictures go, as their texels can be sent again.
        return isOrphan(item) || (copy.lastDrawn < idleSince && (!copy.isOnlyCopy || isReplaced(copy)));
    });
    std::erase_if(programs, isOrphan);
}

void GpuCache::Upload(const Texture& texture) {
    const std::span<const std::uint8_t> texels = texture.Texels();
    // By default GL expects rows to start at multiples of 4 bytes, and would read a row of 5
    // single-byte texels as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.Format() == TextureFormat::Single) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texels.data());
        // The one channel is read as all four, so a value of 0.5 arrives as white at half opacity,
        // already premultiplied.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        return;
    }
    // Premultiplied, so that filtering pulls no dark fringe out of clear texels. The copy goes at once: kept, it would
    // hold on to the size of the largest picture ever sent.
    std::vector<std::uint8_t> premultiplied(texels.begin(), texels.end());
    for (std::size_t i = 0; i < premultiplied.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // The product is formed as an int and fits: 200 at an alpha of 128 gives 25600 / 255,
            // stored as 100.
            premultiplied[channel] = static_cast<std::uint8_t>(texels[channel] * texels[i + 3] / 255);
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.data());
}

}  // namespace engine::gl
