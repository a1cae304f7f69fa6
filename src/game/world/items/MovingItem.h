#pragma once

#include "game/world/items/Item.h"
#include "game/world/paths/PathFollower.h"

namespace com::brantov::vorlune {

/// An animal that walks a motion path and rests at each node, which is the only time that it can be caught.
/// Its animator has the floats "IdleAnim" and "MoveSpeed".
class MovingItem final : public Item {
public:
    MovingItem();

    static void Describe(Schema<MovingItem>& schema);

    bool CanPickup() const override;
    void OnPickup(Inventory& holder, Transform& parent) override;

    /// Starts that path from its beginning.
    void SetPath(Ref<MotionPath> motionPath) { pathFollower.SetPath(motionPath); }
    /// It stays where it is until a mission switches this on.
    bool EnableMovement() const { return enableMovement; }
    void SetEnableMovement(bool value) { enableMovement = value; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnPathNodeChanged(MotionPath& motionPath, int nodeIndex);
    void BeginPause();

    float speed = 1.5f;
    float minPauseTime = 1;
    float maxPauseTime = 2;
    int numIdleAnims = 3;

    PathFollower pathFollower;
    float pauseTime = 0;
    bool enableMovement = false;
};

}  // namespace com::brantov::vorlune
