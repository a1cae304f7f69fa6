#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Sound.h"

namespace soundgen {

std::vector<std::string> SplitWords(const std::string& text);
std::string ReadFile(const std::filesystem::path& file);

/// A scratch folder in which one thread runs the outside tools. Whatever fails throws, with what the tool printed.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    std::filesystem::path Path(const std::string& name) const { return folder / name; }
    /// Runs a program without a shell, and returns what it printed.
    std::string Run(const std::vector<std::string>& command) const;
    /// Passes the sound through a chain of sox effects.
    Sound Process(Sound sound, const std::string& effects) const;
    /// Returns the Ogg file, which lasts until the next call.
    std::filesystem::path Encode(const Sound& sound, int quality) const;

private:
    std::filesystem::path folder;
};

}  // namespace soundgen
