#pragma once

#include <vector>

#include "engine/render/PropertyBlock.h"
#include "game/Prelude.h"

namespace com::brantov::vorlune {

class Door;
class SmokeRoom;

/// A passage between two rooms: through any of its doors, or through an archway if it names none. A file may give it as
/// a list, `[Kitchen, Hall, 102]`.
class RoomConnections {
public:
    static void Describe(Schema<RoomConnections>& schema);
    static RoomConnections FromData(const DataNode& node, const ReadContext& context);

    Ref<SmokeRoom> Room1() const { return room1; }
    Ref<SmokeRoom> Room2() const { return room2; }
    bool HasDoor() const { return !connectionHashes.empty(); }
    /// A door that was never found counts as closed.
    bool IsOpen() const;
    std::string ToString() const;

    void CreateDoorSlots();
    /// Takes the door if its hash is listed.
    bool AssignDoor(Door& door);
    /// After the doors have been assigned.
    void Initialize(Color smokeColor);

    /// Shows the smoke that seeps through its doors, and returns the flow: positive towards the first room.
    float Tick(float heighScale);
    /// The first room gains half of it, and the second loses half, whatever their sizes.
    void ApplySmokeDelta(float delta) const;

private:
    void RefreshSmokeIndicator(float difference);
    void UpdateSmokeIndicator(Door& door, float difference);

    Ref<SmokeRoom> room1;
    Ref<SmokeRoom> room2;
    std::vector<int> connectionHashes;

    std::vector<Ref<Door>> doors;  // a slot for each hash
    PropertyBlock mbp;
};

}  // namespace com::brantov::vorlune
