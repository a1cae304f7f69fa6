/*
 * Ties doors, fires and detectors to rooms and moves smoke between those rooms. OnStart collects
 * the rooms and binds everything before it initializes rooms and connections. OnFixedUpdate then
 * ticks the rooms first, computes the flows from the result and applies them last. Apart from
 * that, the quads given to RegisterSmokeArea let a viewer near an open doorway sample its smoke,
 * weighted by DoorwayShare.
 */
#include "game/world/smoke/FloorManager.h"

#include "game/mission/Mission.h"
#include "game/player/Constants.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/SmokeDetector.h"
#include "game/world/smoke/SmokeQuad.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {

namespace {

constexpr float DOORWAY_REACH = 1.5f;  // in widths of the doorway
constexpr float MAX_DOORWAY_ABOVE = 3;
constexpr float MAX_DOORWAY_BELOW = 2;

/// How much of a doorway's smoke surrounds a viewer, 0..1. `heading` is level.
float DoorwayShare(const SmokeQuad& quad, Vec3 position, Vec3 heading, float radius) {
    // A positive y means that the doorway's centre is above the viewer. More than 3 above or 2
    // below rules it out, however near it is on the level.
    const Vec3 toQuad = quad.CenterWS() - position;
    if (toQuad.y > MAX_DOORWAY_ABOVE || toQuad.y < -MAX_DOORWAY_BELOW) return 0;

    const Vec3 level = Flattened(toQuad);
    // A viewer on the side that the quad's direction points to gets nothing; one right in its
    // plane still counts.
    if (glm::dot(level, quad.DirectionWS()) < 0) return 0;

    const float distance = std::max(0.0f, glm::length(level) - radius);
    const float reach = DOORWAY_REACH * quad.Width();
    if (distance >= reach) return 0;

    const float facing = Clamp01(0.5f * glm::dot(Normalized(level), heading) + 0.5f);
    // A doorway 1 wide reaches 1.5. From 0.75 away, net of the radius, the share is 0.5 for a
    // viewer who faces it, 0.25 when it is to the side and 0 when it is straight behind.
    return (1 - distance / reach) * facing;
}

/// Offers each member of the list to the rooms, until one takes it.
template <class T>
void Distribute(const Registry<T>& list, const std::vector<Ref<SmokeRoom>>& rooms, bool (SmokeRoom::*take)(T&)) {
    for (T& member : list) {
        for (const Ref<SmokeRoom>& room : rooms) {
            // The order of the rooms decides, and a member ends up in one room at most.
            if (room && (*room.*take)(member)) break;
        }
    }
}

}  // namespace

REGISTER_COMPONENT(FloorManager);

void FloorManager::RoomParameter::Describe(Schema<RoomParameter>& schema) {
    schema.Field("smokeHeatThreshold", &RoomParameter::smokeHeatThreshold);
    schema.Field("heatIncrease", &RoomParameter::heatIncrease);
    schema.Field("heatDecrease", &RoomParameter::heatDecrease);
    schema.Field("maxHeat", &RoomParameter::maxHeat);
    schema.Field("heighScale", &RoomParameter::heighScale);
}

void FloorManager::Describe(Schema<FloorManager>& schema) {
    schema.Field("connections", &FloorManager::connections);
    schema.Field("smokeCold", &FloorManager::smokeCold);
    schema.Field("smokeHot", &FloorManager::smokeHot);
    schema.Field("fogCold", &FloorManager::fogCold);
    schema.Field("fogHot", &FloorManager::fogHot);
    schema.Field("roomParameter", &FloorManager::roomParameter);
}

const Registry<Door>& FloorManager::GetAllDoors() {
    return Door::List();
}

void FloorManager::OnCreate() {
    BecomeInstance();
}

void FloorManager::OnDestroy() {
    ResignInstance();
}

void FloorManager::OnStart() {
    rooms = FindAllOfType<SmokeRoom>();
    BindDoors();
    BindFires();
    Distribute(SmokeDetector::List(), rooms, &SmokeRoom::CheckDetector);

    for (const Ref<SmokeRoom>& room : rooms) room->Initialize(smokeCold, fogCold);
    // Warns about slots that are still empty, so the doors have to be bound by now.
    for (RoomConnections& connection : connections) connection.Initialize(smokeCold);
    smokeTransfer.resize(connections.size());
}

void FloorManager::BindDoors() {
    // AssignDoor writes into these slots, so they must exist before the loop. A door goes to the
    // first connection that lists its hash and, separately, to a room.
    for (RoomConnections& connection : connections) connection.CreateDoorSlots();
    for (Door& door : Door::List()) {
        for (RoomConnections& connection : connections) {
            if (connection.AssignDoor(door)) break;
        }
    }
    Distribute(Door::List(), rooms, &SmokeRoom::AssignDoor);
}

void FloorManager::BindFires() {
    Distribute(FlammableObject::List(), rooms, &SmokeRoom::CheckFlammable);
}

void FloorManager::OnFixedUpdate() {
    if (!Mission::Active()) return;
    // New fires should reach their rooms before the rooms tick. Doors and detectors are bound just
    // once, in OnStart.
    if (FlammableObject::ListDirty()) BindFires();

    for (const Ref<SmokeRoom>& room : rooms) {
        if (room) room->Tick(smokeCold, smokeHot, fogCold, fogHot, roomParameter);
    }

    // Every flow is known before any is applied, so the order of the connections does not matter.
    for (std::size_t i = 0; i < connections.size(); ++i) {
        smokeTransfer[i] = connections[i].Tick(roomParameter.heighScale);
    }
    for (std::size_t i = 0; i < connections.size(); ++i) {
        if (smokeTransfer[i] == 0) continue;
        connections[i].ApplySmokeDelta(smokeTransfer[i] * Constants::ROOM_CONNECTION_SMOKE_TRANSFER * Time::Delta());
    }
}

void FloorManager::GetSmokedRooms(std::vector<Ref<SmokeRoom>>& smokedRooms) const {
    for (const Ref<SmokeRoom>& room : rooms) {
        // Nothing is removed, so a room already in the caller's list stays there even if its smoke
        // has gone.
        if (room && room->Smoke() > 0 && std::ranges::count(smokedRooms, room) == 0) smokedRooms.push_back(room);
    }
}

void FloorManager::RegisterSmokeArea(SmokeQuad& quad) {
    smokeQuads.Add(quad);
}

void FloorManager::EvaluateDistanceToSmokeQuads(Vec3 position, Vec3 forward, float radius, SmokeSample& sample) const {
    const Vec3 heading = Normalized(Flattened(forward));
    for (const SmokeQuad& quad : smokeQuads) {
        if (!quad.IsDoorOpen() || !quad.IsActive()) continue;
        const float share = DoorwayShare(quad, position, heading, radius);
        if (share <= 0) continue;

        // The first match in the registry wins, even over a nearer doorway, and replaces a thicker
        // sample too. Just the amount is scaled by the share.
        sample = quad.Get();
        sample.smoke *= share;
        return;
    }
}

}  // namespace com::brantov::vorlune
