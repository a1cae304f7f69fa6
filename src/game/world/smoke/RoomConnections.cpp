/*
 * Works out how much smoke passes between two rooms and shows it at the doors in between. The
 * setup has a fixed order: CreateDoorSlots, AssignDoor for the doors, then Initialize. After that,
 * Tick compares the two rooms, updates the indicators and returns a flow, which FloorManager
 * scales by time and hands back to ApplySmokeDelta.
 */
#include "game/world/smoke/RoomConnections.h"

#include "game/world/interaction/Door.h"
#include "game/world/smoke/SmokeProperties.h"
#include "game/world/smoke/SmokeQuad.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {

namespace {

// Between ceilings far apart, smoke rises this much faster, and sinks this much slower.
constexpr float MAX_BUOYANCY = 0.8f;

}  // namespace

void RoomConnections::Describe(Schema<RoomConnections>& schema) {
    schema.Field("room1", &RoomConnections::room1).Required();
    schema.Field("room2", &RoomConnections::room2).Required();
    schema.Field("connectionHashes", &RoomConnections::connectionHashes);
}

RoomConnections RoomConnections::FromData(const DataNode& node, const ReadContext& context) {
    RoomConnections connection;
    if (!node.IsList()) {
        ReadRecord(connection, node, context);
        return connection;
    }

    const std::vector<DataNode> items = node.Items();
    // A shorter list leaves both rooms empty, which the check below refuses.
    if (items.size() >= 2) {
        connection.room1 = ReadValue<Ref<SmokeRoom>>(items[0], context);
        connection.room2 = ReadValue<Ref<SmokeRoom>>(items[1], context);
    }
    if (!connection.room1 || !connection.room2) node.Refuse("a connection begins with its two rooms");
    for (const DataNode& hash : std::span(items).subspan(2)) connection.connectionHashes.push_back(hash.Int());
    return connection;
}

bool RoomConnections::IsOpen() const {
    const auto letsSmokePass = [](const Ref<Door>& door) { return door && door->IsOpen() && !door->IsCovered(); };
    return !HasDoor() || std::ranges::any_of(doors, letsSmokePass);
}

std::string RoomConnections::ToString() const {
    return fmt::format("{}|{}", room1, room2);
}

void RoomConnections::CreateDoorSlots() {
    // Slot i belongs to connectionHashes[i]; AssignDoor and the warning in Initialize rely on it.
    doors.assign(connectionHashes.size(), nullptr);
}

bool RoomConnections::AssignDoor(Door& door) {
    const auto found = std::ranges::find(connectionHashes, door.Hash());
    if (found == connectionHashes.end()) return false;
    doors[found - connectionHashes.begin()] = door;
    return true;
}

void RoomConnections::Initialize(Color smokeColor) {
    for (std::size_t i = 0; i < doors.size(); ++i) {
        if (!doors[i]) Log::Warning("Connection {} finds no door with the hash {}", ToString(), connectionHashes[i]);
    }
    SmokeQuad::SetSmokeAmount(mbp, 0);
    mbp.SetColor(SmokeProperties::COLOR, smokeColor);
}

float RoomConnections::Tick(float heighScale) {
    // FloorManager skips a flow of 0, so it does not call ApplySmokeDelta, which dereferences both
    // rooms, when one is missing.
    if (!room1 || !room2) return 0;
    const float difference = room2->Smoke() - room1->Smoke();
    // Comes before the test for an open door, because smoke seeps through closed ones too.
    RefreshSmokeIndicator(difference);
    if (difference == 0 || !IsOpen()) return 0;

    // The sign flips with the flow, so the same pair of ceilings speeds it up one way and slows it
    // down the other.
    const float climb = SmokeRoom::CalcHeightDifference(*room1, *room2) * (difference > 0 ? -1.0f : 1.0f);
    // A difference of 0.5 with a climb of 3 and a scale of 0.1 gives 0.5 * (1 + 0.3 * 0.8) = 0.62;
    // a climb of -3 gives 0.38. The factor stays within 0.2..1.8, so height never reverses the
    // flow.
    return difference * (1 + std::clamp(climb * heighScale, -1.0f, 1.0f) * MAX_BUOYANCY);
}

void RoomConnections::ApplySmokeDelta(float delta) const {
    room1->ExchangeSmoke(delta / 2);
    room2->ExchangeSmoke(-delta / 2);
}

void RoomConnections::RefreshSmokeIndicator(float difference) {
    const bool isSeeping = difference != 0;
    for (const Ref<Door>& door : doors) {
        // A door already in the wanted state is passed over, so the values handed to it are those
        // of the moment when its indicator came on.
        if (!door || door->IsSmokeIndicatorOn() == isSeeping) continue;
        if (isSeeping) {
            UpdateSmokeIndicator(*door, difference);
        } else {
            door->ShowSmokeIndicator(0);
        }
    }
}

void RoomConnections::UpdateSmokeIndicator(Door& door, float difference) {
    const SmokeRoom& from = difference > 0 ? *room2 : *room1;
    const SmokeRoom& to = difference > 0 ? *room1 : *room2;
    // The doors of a connection share this block, so it is filled anew for each.
    SmokeQuad::SetSmokeAmount(mbp, from.Smoke());
    mbp.SetColor(SmokeProperties::COLOR, from.SmokeColor());
    door.ShowSmokeIndicator(std::abs(difference), to.Center() - from.Center(), mbp);
}

}  // namespace com::brantov::vorlune
