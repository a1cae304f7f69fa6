#pragma once

#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

class SmokeRoom;

/// The rooms that a mission wants aired: those with smoke when it began, and those whose own fire has filled them
/// since. Smoke that has only drifted in from next door does not count.
class SmokedRooms {
public:
    /// For OnMissionActivated.
    void Collect();
    /// For OnSmokeChanged. True when that was the last room clearing.
    bool OnSmokeChanged(SmokeRoom& room);

    bool IsEmpty() const { return rooms.empty(); }
    /// Whether the room of that name is among them.
    bool Holds(std::string_view room) const;
    Ref<SmokeRoom> First() const { return rooms.empty() ? nullptr : rooms.front(); }

private:
    std::vector<Ref<SmokeRoom>> rooms;
};

}  // namespace com::brantov::vorlune
