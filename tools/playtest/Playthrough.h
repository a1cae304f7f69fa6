#pragma once

#include <filesystem>
#include <functional>

#include "Firefighter.h"
#include "Menus.h"
#include "Outcome.h"
#include "Route.h"

namespace com::brantov::vorlune::playtest {

/// A route being played: what its steps work with.
struct Playthrough {
    explicit Playthrough(Session& session) : session(session) {}

    /// Boots the game, does `play`, and judges the run. `doing` says what was being tried when something went wrong.
    void Conduct(const std::function<void(std::string& doing)>& play);

    Session& session;
    Firefighter firefighter{session};
    Menus menus{session};
    Outcome outcome;
    /// Warnings that contain one of these don't fail the run.
    std::vector<std::string> allowedWarnings;
    /// Outside a mission, `expect log` looks no further back than the line with this number.
    std::uint64_t firstLogLine = 0;
};

using Step = std::function<void(Playthrough&)>;

/// Reads a step, and does nothing yet. Throws StepFailure.
Step ParseStep(Words words);
/// The words after "expect".
Step ParseExpectation(Words& words);

/// The whole route is read before its first step is taken.
Outcome PlayRoute(Session& session, const std::filesystem::path& file);

}  // namespace com::brantov::vorlune::playtest
