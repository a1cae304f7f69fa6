#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/Prelude.h"

namespace com::brantov::vorlune::playtest {

struct CheckResult {
    /// Each begins with its file and line.
    std::vector<std::string> faults;
    int scenes = 0;
    int frames = 0;
};

/// Reads every file, loads every scene, and checks every level. It runs engines of its own.
CheckResult CheckContent(const EngineConfig& config);
/// Loads the level and runs it until its mission is active. A mission of the list has more to have.
CheckResult CheckLevel(const EngineConfig& config, const std::vector<std::string>& scenes, bool isListed = false);

}  // namespace com::brantov::vorlune::playtest
