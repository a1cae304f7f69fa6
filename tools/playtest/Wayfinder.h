#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune {
class Door;
class LadderNode;
}  // namespace com::brantov::vorlune

namespace com::brantov::vorlune::playtest {

/// Where a walk may end. It need not be one place: "anywhere from where that switch can be reached" is a destination.
struct Destination {
    /// What a failure says that there is no way to.
    std::string description;
    /// No more than the metres that are still to go from there.
    std::function<float(Vec3 feet)> distance;
    /// None where the walk can't end. Otherwise the metres of walking that it would be worth to end at the best place.
    std::function<std::optional<float>(Vec3 feet)> drawback;
};

struct Waypoint {
    Vec3 feet{0};
    bool isLow = false;      ///< passable only crouched
    Ref<Door> door;          ///< is shut, and stands here
    Ref<LadderNode> ladder;  ///< the end at which he gets on, to get off here
};

/// What a way is to keep clear of, besides flames.
struct Detours {
    std::vector<Ref<Door>> lockedDoors;
    /// Entered only where there is no other way.
    std::vector<Ref<Collider>> volumes;
    /// Where he has got stuck.
    std::vector<Vec3> snags;
};

/// The player's best way from where he stands. Throws StepFailure, with the nearest that he can get and what is there.
///
/// The navigation mesh is made for characters: it knows nothing of barriers, locks, open door leaves, people, flames,
/// ladders or lifts. So this feels its way over a lattice instead, among the very colliders that stop the player.
std::vector<Waypoint> FindWay(const Destination& destination, const Detours& detours);

/// Whether somebody who stands there is on a side from which the door can be worked.
bool IsOnUsableSide(Door& door, Vec3 feet);

}  // namespace com::brantov::vorlune::playtest
