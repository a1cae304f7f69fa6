#pragma once

#include <optional>

#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

/// The player's own legs and neck: walking, falling, crouching, looking round and the head bob, and the motion that
/// is measured from all that. Speeds are metres or degrees a second.
class Locomotion {
public:
    static void DescribeIn(Schema<Player>& schema, Locomotion Player::* self);

    explicit Locomotion(Player& player) : player(player) {}
    /// Takes the pose that the scene gave him for standing upright.
    void Init();

    void HandleLook(float lookX, float lookY, bool isNormalized);
    /// For a stick that reports no magnitude of its own.
    void HandleLook(float lookX, float lookY);
    /// A positive `deltaPitch` raises the view. True if either angle was to change.
    bool HandleHeadingAndPitch(float deltaHeading, float deltaPitch);
    /// With a head-mounted display, which does the rest of the looking itself.
    void HandleHeadingOnly(float lookX);
    void HoldLook() { lookSpeed = Vec2(0); }
    void ForceLookAt(Vec3 positionWS);
    void UpdateForcedLook();

    void HandleMovement(float move, float strafe, bool toggleCrouch, bool run);
    void StandStill() { currentSpeed = 0; }
    void UpdateHeadBobbing();
    /// After the frame's updates, so that lifts and ladders count too.
    void MeasureMotion();
    /// After a jump to another place, which is no motion.
    void RestartMeasuring();

    bool IsCrouching() const { return isCrouching; }
    bool IsChangingStance() const { return isChangingStance; }
    bool IsUnderWay() const { return currentSpeed > 0; }
    bool RunMode() const { return runMode; }
    /// 0 up to walking speed, 1 at running speed.
    float RelativeSpeed() const { return InverseLerp(moveSpeed, runSpeed, currentSpeed); }
    float RunSpeed() const { return runSpeed; }
    float WalkSpeed() const { return moveSpeed; }
    Vec3 Velocity() const { return velocity; }
    Vec3 LocalSpeed() const { return localSpeed; }
    float MeasuredTurnSpeed() const { return measuredTurnSpeed; }
    Vec2 LookSpeed() const { return lookSpeed; }
    float Pitch() const { return pitch; }

private:
    Routine ChangeStance();
    bool HasRoomToStand() const;
    void UpdateFall();

    Player& player;

    float sidewaysDeadzone = 0.05f;
    float runSpeed = 8;
    float moveSpeed = 4;
    float crouchSpeed = 1.5f;
    float exhaustedMoveSpeed = 1;
    float maxVerticalSpeed = 20;
    float turnSpeed = 30;
    float exhaustedTurnSpeed = 15;
    float maxPitch = 75;
    float crouchHeight = 1;
    float headBobSpeedScale = 1;
    float headBobApmplitude = 0.05f;
    Ref<Transform> headBobTransfrom;

    float colliderHeight = 0;
    float headPositionY = 0;
    float cameraStartPosY = 0;
    float headBobPhase = 0;
    bool isCrouching = false;
    bool isChangingStance = false;
    bool isGrounded = false;
    bool runMode = false;
    float currentSpeed = 0;
    float fallSpeed = 0;  // negative, and in multiples of the gait's speed

    float pitch = 0;
    Vec2 lookSpeed{0};
    std::optional<Vec2> headingPitchTarget;  // of a forced look: pitch, heading

    Vec3 prevPosition{0};
    float prevHeading = 0;
    Vec3 velocity{0};
    Vec3 localSpeed{0};
    float measuredTurnSpeed = 0;
};

}  // namespace com::brantov::vorlune
