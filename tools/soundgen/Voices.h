#pragma once

#include <filesystem>
#include <vector>

#include "Job.h"
#include "Tables.h"

namespace soundgen {

/// One job for each line of the tables that the cast file calls spoken. Each part of the texts in `texts` speaks its
/// own category, `<part>.*`, and may cast its own speakers in `<part>/voices.yaml`.
std::vector<Job> ReadVoices(const std::filesystem::path& castFile, const std::filesystem::path& texts,
                            const std::vector<Table>& tables);

}  // namespace soundgen
