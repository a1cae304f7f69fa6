/*
 * Tracks which rooms a character is in and counts down while one of them holds smoke.
 */
#include "game/characters/NPCSmokeExposure.h"

#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {

void NPCSmokeExposure::ChangeRoom(SmokeRoom& room, bool enter) {
    // A room of several boxes reports each of them, and is left with the last.
    const bool wasInside = IsInRoom(room);
    if (enter) {
        // The list holds one entry for each box, so duplicates are intended, and leaving a box
        // erases just one of them.
        smokeRooms.emplace_back(room);
    } else if (wasInside) {
        smokeRooms.erase(std::find(smokeRooms.begin(), smokeRooms.end(), &room));
    }

    if (IsInRoom(room) == wasInside) return;
    if (enter) {
        Log::Info("Entering room {0}", room);
    } else {
        Log::Info("Leaving room {0}", room);
    }
}

bool NPCSmokeExposure::IsInRoom(const SmokeRoom& room) const {
    return std::find(smokeRooms.begin(), smokeRooms.end(), &room) != smokeRooms.end();
}

bool NPCSmokeExposure::Update(bool ignoreSmoke, float timeStep) {
    const auto hasSmoke = [](const Ref<SmokeRoom>& room) { return room && room->Smoke() > 0; };
    isInSmokedRoom = std::ranges::any_of(smokeRooms, hasSmoke);
    // Leaving the smoke restores the full 5 seconds, so separate stays don't add up. Ignoring
    // smoke inside it merely pauses the countdown.
    if (!isInSmokedRoom) knockOutCountdown = KNOCK_OUT_TIME;
    if (!isInSmokedRoom || ignoreSmoke) return false;
    knockOutCountdown -= timeStep;
    return knockOutCountdown <= 0;
}

}  // namespace com::brantov::vorlune
