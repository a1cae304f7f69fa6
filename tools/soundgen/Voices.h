#pragma once

#include <filesystem>
#include <vector>

#include "Job.h"

namespace soundgen {

/// One job for each line of the language tables in `tables` that the cast file calls spoken.
std::vector<Job> ReadVoices(const std::filesystem::path& castFile, const std::filesystem::path& tables);

}  // namespace soundgen
