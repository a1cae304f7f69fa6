#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// One end of a ladder. Its trigger volume is where the player gets on, and its pose is his while he does.
class LadderNode final : public Component {
public:
    static void Describe(Schema<LadderNode>& schema);

    Vec3 PositionWS() const { return GetTransform().Position(); }
    float HeadingWS() const { return GetTransform().Euler().y; }
    /// Where he steps off. It must lie clear of the trigger volume.
    Transform& Exit() const { return *exit; }
    /// Bars the way onto the ladder, if this end has a blocker.
    void SetBlocker(bool isBlocked);

    /// The player has entered (true) or left the volume. Nobody else counts.
    Event<Collider&, bool> OnTrigger;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Transform> exit;
    Ref<Collider> blocker;
};

}  // namespace com::brantov::vorlune
