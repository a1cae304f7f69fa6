/*
 * Unpacks a whole zip file into memory, then adds its entries to the content or takes them away
 * again. Load checks each entry's name and size before reading it, and one bad entry fails the
 * whole bundle. Mounting and unloading both go by the map of files that Load has filled.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// 256 MiB for all entries together.
constexpr zip_uint64_t MAX_UNPACKED_BYTES = 256 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(const std::string& bytes) {
    // The zero leaves the bytes with the caller, so they have to outlive the archive that reads
    // from them.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr, &zip_discard);
    // An opened archive owns the source; after a failure it is still ours to free.
    if (!archive) zip_source_free(source);
    return archive;
}

std::optional<std::string> ReadEntry(zip_t& archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&archive, entry.index, 0),
                                                                  &zip_fclose);
    std::string bytes(entry.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // The checksum is only compared on reading past the end.
    char beyond = 0;
    return zip_fread(file.get(), &beyond, 1) == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Load(AssetFile file) {
    const auto fault = [&file](std::string_view what) {
        return ContentError(fmt::format("{0}: {1}", file.address, what));
    };
    const Archive archive = file.bytes.empty() ? Archive(nullptr, &zip_discard) : OpenArchive(file.bytes);
    if (!archive) throw fault("This is no intact zip file");

    auto bundle = std::make_shared<Bundle>();
    zip_uint64_t room = MAX_UNPACKED_BYTES;
    for (zip_int64_t i = 0, count = zip_get_num_entries(archive.get(), 0); i < count; ++i) {
        zip_stat_t entry{};
        if (zip_stat_index(archive.get(), i, 0, &entry) != 0) throw fault("An entry is damaged");
        const std::string name = entry.name;
        if (name.ends_with('/')) continue;
        if (!Content::IsValidAddress(name)) throw fault(fmt::format("'{0}' leads out of the content", name));
        if (entry.size > room) throw fault("It unpacks to too much");
        // The size was compared with the room first, so this can't wrap below zero. After an entry
        // of 200 MiB, 56 MiB are left, and one of 100 MiB is refused before memory is set aside
        // for it.
        room -= entry.size;

        std::optional<std::string> bytes = ReadEntry(*archive, entry);
        if (!bytes) throw fault(fmt::format("'{0}' is damaged", name));
        bundle->files[name] = std::move(*bytes);
        // The added slash lets a folder at the top match too: "Scenes/a.yaml" is tested as
        // "/Scenes/a.yaml", while "myscenes/a.yaml" does not match.
        if (name.ends_with(".yaml") && ContainsIgnoringCase('/' + name, "/scenes/")) bundle->scenePaths.push_back(name);
    }
    return bundle;
}

void Bundle::Mount() const {
    for (const auto& [address, bytes] : files) Global<Content>().AddFile(address, bytes);
}

void Bundle::Unload() const {
    for (const auto& [address, bytes] : files) Global<Content>().RemoveFile(address);
    for (const auto& scene : Global<Scenes>().All()) {
        // This merely queues the unloading, so the list of scenes does not change under the loop.
        if (files.contains(scene->Address())) Assets::UnloadScene(*scene);
    }
}

}  // namespace engine
