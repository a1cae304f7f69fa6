#pragma once

#include <string>

#include "game/world/interaction/Interaction.h"

namespace engine {
class Animation;
}

namespace com::brantov::vorlune {

class LevelTrigger;

/// The control of a platform that carries the player up, and down again the next time. He can only look meanwhile.
class Elevator final : public Interaction {
public:
    static void Describe(Schema<Elevator>& schema);

    InteractionQueryResult IsInteractionPossible(Ref<Item> item, std::string& reason) override;
    bool FinishInteraction() override;

    bool IsMoving() const { return isAnimating; }

    /// On arrival, with whether it is now at the top.
    Event<Elevator&, bool> OnMovementFinished;

private:
    void OnUpdate() override;
    void Depart();
    void Arrive();

    Ref<Animation> animation;
    std::string animMoveUp = "moveUp";
    std::string animMoveDown = "moveDown";
    Ref<Transform> parent;             ///< the platform
    Ref<LevelTrigger> requiredInside;  ///< if set, a player outside it stays behind, as at a call button
    EffectList topEffectDescriptions;
    EffectList bottomEffectDescriptions;

    bool isAnimating = false;
    bool movedUp = false;
    Ref<Transform> playerParent;
};

}  // namespace com::brantov::vorlune
