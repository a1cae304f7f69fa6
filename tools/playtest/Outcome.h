#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace com::brantov::vorlune::playtest {

/// How a run has gone.
struct Outcome {
    /// Takes in the present state of the game. The figures of a mission stay when it has been left.
    void Record();
    /// Into the hash.
    void Mix(std::span<const std::byte> bytes);

    /// Empty if all is well.
    std::string failure;
    /// In per cent, once a report has been shown in full.
    std::optional<int> score;
    std::map<std::string, std::string> goals;
    std::map<std::string, int> failures;
    /// Of every state recorded so far: the poses and activity of all objects, the game's dice, goals and vitals.
    std::uint64_t stateHash = 0xcbf29ce484222325;
};

/// Of the final report, if that has shown its last row.
std::optional<int> ReportedScore();

}  // namespace com::brantov::vorlune::playtest
