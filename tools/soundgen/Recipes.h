#pragma once

#include <filesystem>
#include <vector>

#include "Job.h"

namespace soundgen {

/// One job for each effect or piece of music in a recipe file.
std::vector<Job> ReadRecipes(const std::filesystem::path& file);

}  // namespace soundgen
