#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune::playtest {

/// The words of one line of a route, taken from the front. What is missing or malformed throws StepFailure.
class Words {
public:
    /// Splits at spaces, except between double quotes, and drops the comment.
    explicit Words(std::string_view line);

    bool IsEmpty() const { return next == words.size(); }
    std::string Take();
    /// Takes the words of `phrase` if they come next.
    bool Accept(std::string_view phrase);
    float TakeNumber();
    /// Three numbers, if a number comes next.
    std::optional<Vec3> AcceptPoint();
    /// The number after `keyword`, if that comes next.
    std::optional<float> AcceptNumberAfter(std::string_view keyword);
    void RequireEnd() const;

private:
    std::optional<float> PeekNumber() const;

    std::vector<std::string> words;
    std::size_t next = 0;
};

struct RouteLine {
    std::string where;  ///< "tests/routes/FireGarden.route:12"
    std::string text;
};

/// The lines that hold a step, with those of included files in place. Throws StepFailure.
std::vector<RouteLine> ReadRoute(const std::filesystem::path& file);

}  // namespace com::brantov::vorlune::playtest
