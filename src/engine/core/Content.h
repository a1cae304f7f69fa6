#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A place in a content file.
struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// "scenes/boot.yaml:12"
    std::string ToString() const;
};

/// A fault in a content file. Whoever asked for the file logs it and carries on without.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(const SourceLocation& where, std::string_view message);
};

/// The files that the game is made of, reached as Global<Content>().
///
/// An address is a relative path such as "scenes/boot.yaml". It is looked up among the files held in memory and then
/// in each folder in turn, and can't lead out of them: not by "..", nor as an absolute path, nor by a symbolic link.
class Content {
public:
    void AddFolder(std::filesystem::path folder);
    /// Holds a file in memory, ahead of the folders: a bundle's entry, or a test's scene.
    void AddFile(std::string address, std::string bytes);
    void RemoveFile(std::string_view address);

    static bool IsValidAddress(std::string_view address);
    bool Exists(std::string_view address) const;
    /// Throws ContentError.
    std::string Read(std::string_view address) const;
    /// The addresses of all files below a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::filesystem::path Locate(std::string_view address) const;
    /// The file that the path leads to, links followed, or nothing if it is no file inside the folder.
    static std::filesystem::path Resolve(const std::filesystem::path& folder, const std::filesystem::path& path);

    std::vector<std::filesystem::path> folders;
    std::map<std::string, std::string, std::less<>> files;
};

}  // namespace engine
