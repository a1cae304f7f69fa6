/*
 * Serves the game's files by address, from memory or from folders on disk. Read and Exists try the
 * map first and then Locate, which takes the first folder where Resolve finds the file. Resolve
 * follows links and checks that the result still lies in the folder, and List puts each entry on
 * disk through it too.
 */
#include "engine/core/Content.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <fmt/core.h>

namespace engine {

namespace fs = std::filesystem;

std::string SourceLocation::ToString() const {
    return file ? fmt::format("{0}:{1}", *file, line) : "(made by code)";
}

ContentError::ContentError(const SourceLocation& where, std::string_view message)
    : std::runtime_error(fmt::format("{0}: {1}", where.ToString(), message)) {}

void Content::AddFolder(fs::path folder) {
    folders.push_back(std::move(folder));
}

void Content::AddFile(std::string address, std::string bytes) {
    files.insert_or_assign(std::move(address), std::move(bytes));
}

void Content::RemoveFile(std::string_view address) {
    if (const auto found = files.find(address); found != files.end()) files.erase(found);
}

bool Content::IsValidAddress(std::string_view address) {
    // The explicit length of 3 makes the zero byte one of the characters sought; without it the
    // set would end before that byte.
    if (address.empty() || address.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    const fs::path path(address);
    // Whole steps are compared, so "a/../b" is refused while "a..b" passes.
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

bool Content::Exists(std::string_view address) const {
    return files.contains(address) || !Locate(address).empty();
}

std::string Content::Read(std::string_view address) const {
    if (!IsValidAddress(address)) throw ContentError(fmt::format("'{0}' is no address inside the content", address));
    if (const auto found = files.find(address); found != files.end()) return found->second;

    const fs::path path = Locate(address);
    if (path.empty()) {
        // Locate has found nothing, so a regular file seen here was turned away by Resolve, which
        // deserves a message of its own.
        const bool isLinkedOut = std::ranges::any_of(folders, [address](const fs::path& folder) {
            std::error_code error;
            return fs::is_regular_file(folder / address, error);
        });
        if (isLinkedOut) throw ContentError(fmt::format("'{0}' is linked to a place outside the content", address));
        throw ContentError(fmt::format("'{0}' does not exist", address));
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream stream(path, std::ios::binary);
    // A file that can't be opened or yields fewer bytes than its measured size fails here, while
    // an empty one is read as an empty string.
    if (error || !stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw ContentError(fmt::format("'{0}' can't be read", address));
    }
    return bytes;
}

std::vector<std::string> Content::List(std::string_view folder) const {
    // The set sorts the addresses and merges one that is found in several places.
    std::set<std::string> found;
    // The closing slash keeps "scenes" from matching "scenes2/a.yaml".
    const std::string prefix = folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    for (const auto& [address, bytes] : files) {
        if (address.starts_with(prefix)) found.insert(address);
    }
    for (const fs::path& root : folders) {
        std::error_code error;
        if (!IsValidAddress(folder)) break;
        // Thanks to the error code, a root that lacks this folder gives an empty walk instead of
        // an exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, error)) {
            if (!Resolve(root, entry.path()).empty()) {
                found.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {found.begin(), found.end()};
}

fs::path Content::Locate(std::string_view address) const {
    if (!IsValidAddress(address)) return {};
    for (const fs::path& folder : folders) {
        if (const fs::path file = Resolve(folder, folder / address); !file.empty()) return file;
    }
    return {};
}

fs::path Content::Resolve(const fs::path& folder, const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return {};
    const fs::path root = fs::canonical(folder, error);
    const fs::path file = fs::canonical(path, error);
    if (error) return {};
    // A link may point anywhere; what it reaches has to lie in the folder all the same.
    const auto [rootEnd, fileStep] = std::ranges::mismatch(root, file);
    // Paths are compared step by step, not as text: with the root /data/content, the file
    // /data/content2/a stops matching at "content2", before the root is used up, and is refused.
    return rootEnd == root.end() && fileStep != file.end() ? file : fs::path();
}

}  // namespace engine
