#pragma once

namespace com::brantov::vorlune {

/// What a zone does to the characters in it. Each value is a bit.
enum class NPCFlag {
    DisableKnockOut = 1,
    IdleOnPath = 2,    ///< one pause for each stay
    LookAtTarget = 4,  ///< at the zone, while walking
};

}  // namespace com::brantov::vorlune
