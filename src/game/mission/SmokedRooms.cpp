#include "game/mission/SmokedRooms.h"

#include "game/world/smoke/FloorManager.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {

void SmokedRooms::Collect() {
    if (const Ref<FloorManager> floors = FloorManager::Instance()) floors->GetSmokedRooms(rooms);
}

bool SmokedRooms::Holds(std::string_view room) const {
    return std::ranges::any_of(rooms, [room](const Ref<SmokeRoom>& one) { return one && one->Name() == room; });
}

bool SmokedRooms::OnSmokeChanged(SmokeRoom& room) {
    // A room that a doorway has drained stays listed, and must not be listed twice when its smoke starts again.
    std::erase(rooms, &room);
    if (room.Smoke() > 0) rooms.emplace_back(room);
    return rooms.empty();
}

}  // namespace com::brantov::vorlune
