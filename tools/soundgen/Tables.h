#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Job.h"

namespace soundgen {

/// One entry of a language table: its key, "Category.Entry", and its text as the game shows it.
struct Line {
    std::string key;
    std::string text;
};

/// The game's table of one language, joined from every part that has it.
struct Table {
    std::string code;  ///< "en"
    std::string xml;
    std::vector<Line> lines;
};

/// The parts are `<folder>/<part>/<code>.xml`: the shared texts, and each mission's own, so that missions written side
/// by side keep to their own files. A category may stand in several parts, but a key in one only. Throws, with file
/// and line, at a part that is not a table and at a key that two parts give.
std::vector<Table> JoinTables(const std::filesystem::path& folder);

/// The part folders, sorted.
std::vector<std::filesystem::path> TextParts(const std::filesystem::path& folder);

/// Assets/Loca/loca_<code>.xml, which the game loads.
std::vector<Job> TableJobs(const std::vector<Table>& tables);

}  // namespace soundgen
