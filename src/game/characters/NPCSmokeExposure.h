#pragma once

#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

class SmokeRoom;

/// The rooms that a character stands in, and how long it has been breathing their smoke.
class NPCSmokeExposure {
public:
    void ChangeRoom(SmokeRoom& room, bool enter);
    bool IsInRoom(const SmokeRoom& room) const;
    bool IsInSmoke() const { return isInSmokedRoom; }

    /// True for as long as it has had too much.
    bool Update(bool ignoreSmoke, float timeStep);

private:
    static constexpr float KNOCK_OUT_TIME = 5;

    std::vector<Ref<SmokeRoom>> smokeRooms;
    float knockOutCountdown = KNOCK_OUT_TIME;
    bool isInSmokedRoom = false;
};

}  // namespace com::brantov::vorlune
