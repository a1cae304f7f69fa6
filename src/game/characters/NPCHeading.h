#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// The way a character wants to face, and its turn there. It is kept relative to the parent, so that a passenger turns
/// with his vehicle; a new parent ends the turn.
class NPCHeading {
public:
    void TurnTo(const Transform& body, Vec3 position);
    void TurnToYaw(const Transform& body, float worldYaw);
    void Stop(const Transform& body);
    void Update(Transform& body, float timeStep);

    /// Degrees that are left to turn.
    float Delta() const { return deltaHeading; }

private:
    friend class NPC;

    float turnSpeed = 110;

    Ref<Transform> parent;
    float targetHeading = 0;
    float deltaHeading = 0;
};

}  // namespace com::brantov::vorlune
