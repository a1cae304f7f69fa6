#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine

namespace com::brantov::vorlune {

class Door;

/// A lift car that travels its shaft between the landings, on the calls of its LiftButtons. Whoever stands in the car
/// rides along: the player, locked as on any lift, and the characters. Children of the car ride anyway.
///
/// The car's origin is the middle of its floor, and a stop is the height of a landing's floor in the car's parent's
/// space. It starts wherever the file puts it, so a car that is placed between two stops is stuck there until a manual
/// call. Before it leaves, its doors and the landing door close; on arrival they open, and close after `dwell` seconds.
/// Beside each landing door, under its frame, a child "ShaftGuard" keeps the player out of the shaft while the car is
/// not there.
class Lift final : public Component {
public:
    static void Describe(Schema<Lift>& schema);

    /// Sends it to a stop; calls made meanwhile are served in turn. Out of service, only a manual call moves it.
    void Call(int stop, bool manual = false);
    bool IsCalled(int stop) const;
    /// The landing where it stands, or -1 while it travels or is stuck between two.
    int Stop() const;
    bool IsMoving() const { return isMoving; }
    bool IsInService() const { return inService; }
    void SetIsInService(bool value) { inService = value; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    Routine Serve();
    Routine Travel(int stop);
    Routine SetDoors(bool open, int stop);
    void Carry(float rise);
    void CollectRiders();
    void ReleaseRiders();
    void GuardLandings(int openStop);
    bool IsInCabin(Vec3 world) const;

    std::vector<float> stops;             ///< metres, from the bottom up
    float speed = 1;                      ///< m/s
    float acceleration = 0.5f;            ///< m/s²
    float dwell = 6;                      ///< seconds that its doors stay open
    bool inService = true;                ///< off for a lift that a fire has taken out of use
    Vec3 cabin{1.1f, 2.2f, 1.4f};         ///< the room inside, standing on the origin
    Ref<Animation> doors;                 ///< the car's own, with "open" and "close"
    std::vector<Ref<Door>> landingDoors;  ///< one for each stop
    Ref<AudioSource> motor;               ///< loops while it travels
    Ref<AudioSource> chime;               ///< on arrival

    std::vector<int> calls;
    std::vector<Ref<SceneObject>> guards;
    std::vector<Ref<Transform>> riders;
    bool isMoving = false;
    bool doorsOpen = false;
    bool playerRides = false;
    RoutineHandle serving;
};

}  // namespace com::brantov::vorlune
