#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/world/fire/IDangerousArea.h"
#include "game/world/smoke/RoomConnections.h"

namespace com::brantov::vorlune {

class Door;
class SmokeQuad;
class SmokeRoom;

/// Runs a level's smoke. On its first frame it binds doors, fires and detectors to the rooms by their hashes. Then, for
/// as long as a mission is active, it ticks every room and lets the smoke flow between them in each fixed step: a room
/// wipes out the last trace of smoke in a tick, and only steps of one length make that the same at any frame rate.
class FloorManager final : public Component, public Singleton<FloorManager> {
public:
    struct RoomParameter {
        static void Describe(Schema<RoomParameter>& schema);

        /// A room with more smoke than this heats up.
        float smokeHeatThreshold = 0.5f;
        float heatIncrease = 0.008f;
        float heatDecrease = 0.002f;
        float maxHeat = 1;
        /// How strongly each metre between two ceilings steers the flow upwards.
        float heighScale = 0.1f;
    };

    static void Describe(Schema<FloorManager>& schema);
    static const Registry<Door>& GetAllDoors();

    /// Empty until its first frame.
    const std::vector<Ref<SmokeRoom>>& Rooms() const { return rooms; }
    /// Appends the rooms with any smoke that the list does not hold yet.
    void GetSmokedRooms(std::vector<Ref<SmokeRoom>>& smokedRooms) const;

    void RegisterSmokeArea(SmokeQuad& quad);
    /// Replaces the sample by the smoke of the first open doorway that the viewer stands close to, if there is one.
    void EvaluateDistanceToSmokeQuads(Vec3 position, Vec3 forward, float radius, SmokeSample& sample) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    void BindDoors();
    void BindFires();

    std::vector<RoomConnections> connections;
    Color smokeCold{0.5f, 0.5f, 0.5f, 1};
    Color smokeHot{0.45f, 0.21f, 0.1f, 1};
    Color fogCold{1, 1, 1, 1};
    Color fogHot{0.55f, 0.2f, 0.05f, 1};
    RoomParameter roomParameter;

    std::vector<Ref<SmokeRoom>> rooms;
    std::vector<float> smokeTransfer;  // this frame's flow, by connection
    Registry<SmokeQuad> smokeQuads;
};

}  // namespace com::brantov::vorlune
