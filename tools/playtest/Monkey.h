#pragma once

#include <cstdint>
#include <string>

#include "Outcome.h"
#include "Session.h"

namespace com::brantov::vorlune::playtest {

/// Plays a level with random fingers and random steps at random objects, and begins it anew whenever it ends.
///
/// It fails if a pose stops being a number, if somebody leaves the level, if now and then the pause menu offers no way
/// out of the mission, or if in the end nothing leads back to the main menu.
Outcome PlayAtRandom(Session& session, const std::string& missionClass, std::uint64_t seed, float seconds);

}  // namespace com::brantov::vorlune::playtest
