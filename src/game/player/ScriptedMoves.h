#pragma once

#include <optional>

#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

/// The movements that the player's input has no say in: gliding to a spot, being thrown back, and his arms sinking
/// out of view.
class ScriptedMoves {
public:
    static void DescribeIn(Schema<Player>& schema, ScriptedMoves Player::* self);

    explicit ScriptedMoves(Player& player) : player(player) {}
    void Init();

    Routine MoveTowards(Vec3 endPos, std::optional<float> endHeading, std::optional<float> endPitch, float duration,
                        bool interruptable);
    /// Ends an interruptable move where it stands.
    void Interrupt();
    bool IsBeingMoved() const { return isBeingMoved; }

    Routine HandlePushback(float distance, Vec3 refPosition);
    Routine ChangeBodyVisibility(bool visible, float duration);

private:
    Player& player;

    Ref<Transform> body;
    float bodyHideDistance = 0.3f;

    Vec3 bodyOrigin{0};
    bool busyBody = false;
    bool isBeingMoved = false;
    bool canInteruptMove = false;
};

}  // namespace com::brantov::vorlune
