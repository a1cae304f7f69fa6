#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "Workbench.h"

namespace soundgen {

/// One file to generate.
struct Job {
    std::string address;
    /// Everything that decides how it sounds. It is made anew only when this changes.
    std::string recipe;
    std::function<std::filesystem::path(const Workbench&)> make;
};

/// FNV-1a, which is the same on every machine.
constexpr std::uint64_t Hash(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325) {
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return hash;
}

}  // namespace soundgen
