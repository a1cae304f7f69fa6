/*
 * Moves the player and his body model by routines that advance once a frame. MoveTowards sets the
 * position outright and shares `isBeingMoved` with Interrupt, which ends the move by clearing it.
 * HandlePushback goes through the character controller instead, so that walls can stop it.
 * ChangeBodyVisibility works from the rest position that Init records, so Init has to come first.
 */
#include "game/player/ScriptedMoves.h"

#include "engine/physics/CharacterController.h"
#include "game/player/Player.h"

namespace com::brantov::vorlune {

namespace {

constexpr float PUSHBACK_TIME = 0.5f;

}  // namespace

void ScriptedMoves::DescribeIn(Schema<Player>& schema, ScriptedMoves Player::* self) {
    schema.Field("body", self, &ScriptedMoves::body).Required();
    schema.Field("bodyHideDistance", self, &ScriptedMoves::bodyHideDistance);
}

void ScriptedMoves::Init() {
    bodyOrigin = body->LocalPosition();
}

Routine ScriptedMoves::MoveTowards(Vec3 endPos, std::optional<float> endHeading, std::optional<float> endPitch,
                                   float duration, bool interruptable) {
    isBeingMoved = true;
    canInteruptMove = interruptable;

    const Vec3 startPos = player.Position();
    const Vec3 startAngles = player.GetTransform().Euler();
    const float startPitch = player.Head().LocalEuler().x;
    const auto pose = [&](float t) {
        player.GetTransform().SetPosition(Lerp(startPos, endPos, t));
        if (endHeading) {
            player.GetTransform().SetEuler({startAngles.x, LerpAngle(startAngles.y, *endHeading, t), startAngles.z});
        }
        if (endPitch) player.Head().SetLocalEuler({LerpAngle(startPitch, *endPitch, t), 0, 0});
    };

    for (float timeLeft = duration; timeLeft > 0 && isBeingMoved;) {
        timeLeft -= Time::Delta();
        co_await NextFrame();
        // With a duration of 2 s and 0.5 s left, `t` is 0.75. A duration of 0 skips the loop, and
        // with it this division.
        pose(1 - Clamp01(timeLeft / duration));
    }
    // An interrupted move finds the flag cleared and must not jump to the end.
    if (isBeingMoved) pose(1);
    isBeingMoved = false;
    canInteruptMove = false;
}

void ScriptedMoves::Interrupt() {
    if (canInteruptMove) isBeingMoved = false;
}

Routine ScriptedMoves::HandlePushback(float distance, Vec3 refPosition) {
    Log::Info("Pushback {} m", distance);
    player.SetLock(true, Player::AllLocks);
    for (float timeLeft = PUSHBACK_TIME; timeLeft > 0;) {
        Vec3 away = Normalized(Flattened(player.Position() - refPosition));
        // Standing right on the reference point gives no direction, so he is thrown backwards.
        if (away == Vec3(0)) away = -Normalized(Flattened(player.Forward()));
        // 2 m in 0.5 s make 4 m/s, or 0.08 m in a frame of 0.02 s.
        if (player.GetController().Move(away * distance / PUSHBACK_TIME * Time::Delta()).sides) {
            Log::Info("interrupt pushback, collision occured.");
            break;
        }
        timeLeft -= Time::Delta();
        co_await NextFrame();
    }
    player.SetLock(false, Player::AllLocks);
}

Routine ScriptedMoves::ChangeBodyVisibility(bool visible, float duration) {
    // Changes take turns, since two at once would both write the body's position.
    co_await While([this] { return busyBody; });
    busyBody = true;

    const Vec3 hidden = bodyOrigin - UP * bodyHideDistance;
    const Vec3 from = visible ? hidden : bodyOrigin;
    const Vec3 to = visible ? bodyOrigin : hidden;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        body->SetLocalPosition(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    // The last step can overshoot `duration`; this lands exactly on the target.
    body->SetLocalPosition(to);
    busyBody = false;
}

}  // namespace com::brantov::vorlune
