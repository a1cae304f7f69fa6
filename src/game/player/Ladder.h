#pragma once

#include "game/player/IExternalControl.h"

namespace com::brantov::vorlune {

class LadderNode;

/// Takes the player over when he walks into one of its ends. The stick then moves him up and down between the two.
class Ladder final : public Component, public IExternalControl {
public:
    static void Describe(Schema<Ladder>& schema);

    LadderNode& BottomNode() const { return *bottomNode; }
    LadderNode& TopNode() const { return *topNode; }

    float UpdateControl() override;
    /// Every rung sounds, however slowly he climbs.
    float FootstepSpeedScale() const override { return 1000; }
    const ClipList& CustomFootsteps() const override { return ladderSounds; }

private:
    void OnCreate() override;

    void OnBottomContact(Collider& other, bool enter);
    void OnTopContact(Collider& other, bool enter);
    /// Also bars the node, and says so, while he carries something heavy.
    static bool CanUse(Player& player, LadderNode& node);
    void InitLadder(Player& player, LadderNode& node, float start, float blend);
    static void SetExit(Player& player, LadderNode& node);

    Ref<LadderNode> bottomNode;
    Ref<LadderNode> topNode;
    float speed = 2;
    ClipList ladderSounds;

    float position = 0;  // metres from the bottom node
    float nodeDistance = 0;
    bool waitForControlCentered = false;  // he walked onto the top, and that push must not take him off again
};

}  // namespace com::brantov::vorlune
