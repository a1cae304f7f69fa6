/*
 * Turns look and move input into rotation of the player's root and head and into motion of his
 * character controller, then measures what came of it. Heading lives on the root and pitch on the
 * head. HandleMovement works out gait and fall and starts the stance routine, while MeasureMotion
 * compares poses between frames. The head bob feeds on that measured velocity, not on the input.
 * Init must run first, since crouching and bobbing work from the upright pose it records.
 */
#include "game/player/Locomotion.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/input/GameInput.h"
#include "game/player/Player.h"
#include "game/shell/GameConfig.h"
#include "game/shell/Tools.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

namespace {

constexpr float STANCE_CHANGE_TIME = 0.7f;
// Metres. Standing up looks for room above a body this much slimmer, so that a wall beside him is no ceiling.
constexpr float HEADROOM_MARGIN = 0.02f;

// Degrees. A forced look only brings its point into view, and settles a little below it.
constexpr float FORCED_LOOK_HEADING_TOLERANCE = 20;
constexpr float FORCED_LOOK_PITCH_TOLERANCE = 0.01f;
// Positive pitch looks down. A point 10 degrees up gives a target pitch of 3 - 10 = -7, so the
// view ends 3 degrees below it.
constexpr float FORCED_LOOK_DROP = 3;

constexpr float HEAD_BOB_PHASE_PER_METRE = 60;

/// A load steadies the head.
float HeadBobShare(Ref<Item> held) {
    if (!held) return 1;
    return held->IsHeavy() ? 0.05f : 0.25f;
}

}  // namespace

// The settings are registered in the player's own schema, reached through the member pointer
// `self`.
void Locomotion::DescribeIn(Schema<Player>& schema, Locomotion Player::* self) {
    schema.Field("sidewaysDeadzone", self, &Locomotion::sidewaysDeadzone);
    schema.Field("runSpeed", self, &Locomotion::runSpeed);
    schema.Field("moveSpeed", self, &Locomotion::moveSpeed);
    schema.Field("crouchSpeed", self, &Locomotion::crouchSpeed);
    schema.Field("exhaustedMoveSpeed", self, &Locomotion::exhaustedMoveSpeed);
    schema.Field("maxVerticalSpeed", self, &Locomotion::maxVerticalSpeed);
    schema.Field("turnSpeed", self, &Locomotion::turnSpeed);
    schema.Field("exhaustedTurnSpeed", self, &Locomotion::exhaustedTurnSpeed);
    schema.Field("maxPitch", self, &Locomotion::maxPitch);
    schema.Field("crouchHeight", self, &Locomotion::crouchHeight);
    schema.Field("headBobSpeedScale", self, &Locomotion::headBobSpeedScale);
    schema.Field("headBobApmplitude", self, &Locomotion::headBobApmplitude);
    schema.Field("headBobTransfrom", self, &Locomotion::headBobTransfrom).Required();
}

void Locomotion::Init() {
    colliderHeight = player.GetController().Height();
    headPositionY = player.Head().LocalPosition().y;
    cameraStartPosY = headBobTransfrom->LocalPosition().y;
    // Without a starting pose, the first measurement would count the way from the origin as
    // motion.
    RestartMeasuring();
}

void Locomotion::HandleLook(float lookX, float lookY, bool isNormalized) {
    const GameConfig& config = *GameConfig::Instance();
    // A normalized input is a rate and needs the time step; the other kind is already an amount
    // for this frame.
    float scale = isNormalized ? turnSpeed * Time::Delta() : ControlSet::MouseSpeedFactor;
    scale *= config.LookSpeed * GameInput::NormalizedLookMagnitude() * (player.HasStamina() ? 1 : 0.5f);
    // Turning by his own input cancels a forced look.
    if (HandleHeadingAndPitch(lookX * scale, lookY * config.YAxisScale * scale)) headingPitchTarget.reset();
}

void Locomotion::HandleLook(float lookX, float lookY) {
    const GameConfig& config = *GameConfig::Instance();
    const float scale = (player.HasStamina() ? turnSpeed : exhaustedTurnSpeed) * config.LookSpeed * Time::Delta();
    if (HandleHeadingAndPitch(lookX * scale, lookY * config.YAxisScale * scale)) headingPitchTarget.reset();
}

bool Locomotion::HandleHeadingAndPitch(float deltaHeading, float deltaPitch) {
    Vec2 turned(0, DeltaAngle(0, deltaHeading));
    if (deltaHeading != 0) {
        Transform& root = player.GetTransform();
        root.SetLocalEuler({0, Tools::WrapHeading(root.LocalEuler().y + deltaHeading), 0});
    }
    if (deltaPitch != 0) {
        const float oldPitch = player.Head().LocalEuler().x;
        // With maxPitch 75, an old pitch of -74 and a delta of 3 give -77, clamped to -75. Only
        // the 1 degree really turned goes into lookSpeed.
        pitch = std::clamp(oldPitch - deltaPitch, -maxPitch, maxPitch);
        player.Head().SetLocalEuler({pitch, 0, 0});
        turned.x = pitch - oldPitch;
    }
    lookSpeed = Time::Delta() > 0 ? turned / Time::Delta() : Vec2(0);
    // A push against the pitch limit still counts as a change, and so still ends a forced look.
    return deltaHeading != 0 || deltaPitch != 0;
}

void Locomotion::HandleHeadingOnly(float lookX) {
    HandleHeadingAndPitch(lookX * turnSpeed * Time::Delta(), 0);
}

void Locomotion::ForceLookAt(Vec3 positionWS) {
    const Vec3 direction = Normalized(positionWS - player.Head().Position());
    // Rounding can push the component just past 1, where the arcsine is undefined.
    const float elevation = Asin(std::clamp(direction.y, -1.0f, 1.0f)) * RAD_TO_DEG;
    headingPitchTarget = Vec2(FORCED_LOOK_DROP - elevation, Tools::CalculateSteeringAngle(FORWARD, direction));
}

void Locomotion::UpdateForcedLook() {
    if (!headingPitchTarget) return;

    const float toRight = DeltaAngle(player.Heading(), headingPitchTarget->y);
    const float toUp = DeltaAngle(headingPitchTarget->x, player.Head().LocalEuler().x);
    if (std::abs(toRight) <= FORCED_LOOK_HEADING_TOLERANCE && std::abs(toUp) <= FORCED_LOOK_PITCH_TOLERANCE) {
        headingPitchTarget.reset();
        return;
    }
    const float step = turnSpeed * GameConfig::Instance()->LookSpeed * Time::Delta();
    // Goes round HandleLook, which would cancel the target. At a turnSpeed of 30 and a LookSpeed
    // of 1, a frame of 0.02 s turns at most 0.6 degrees on each axis.
    HandleHeadingAndPitch(std::clamp(toRight, -step, step), std::clamp(toUp, -step, step));
}

void Locomotion::HandleMovement(float move, float strafe, bool toggleCrouch, bool run) {
    runMode = run;
    // Under a table or a beam he stays down: his head would come up inside it.
    if (toggleCrouch && !isChangingStance && (!isCrouching || HasRoomToStand())) {
        // Flipped before the routine starts, because ChangeStance reads its goal height from it.
        isCrouching = !isCrouching;
        player.StartRoutine(ChangeStance());
    }

    const Vec3 forward = Normalized(Flattened(player.Forward()));
    const float sideways = std::abs(strafe) <= sidewaysDeadzone ? 0 : strafe;
    const Vec3 direction = Normalized(forward * move + glm::cross(UP, forward) * sideways);
    UpdateFall();
    // Cleared before the early return, so that standing still reads as speed 0.
    currentSpeed = 0;
    if (direction == Vec3(0) && fallSpeed == 0) return;

    float gaitSpeed = run ? runSpeed : moveSpeed;
    // Later lines win: crouching overrules running, and exhaustion overrules both.
    if (isCrouching || isChangingStance) gaitSpeed = crouchSpeed;
    if (!player.HasStamina()) gaitSpeed = exhaustedMoveSpeed;
    // Half a push walks at 2 of 4 m/s, but running and exhausted steps keep their full speed
    // however far the stick is pushed.
    const bool followsStick = player.HasStamina() && gaitSpeed != runSpeed;
    if (direction != Vec3(0))
        currentSpeed = followsStick ? gaitSpeed * GameInput::NormalizedMoveMagnitude() : gaitSpeed;

    // The stick has no say in the fall, or letting go of it would leave him hanging in the air.
    const Vec3 motion = direction * currentSpeed + UP * fallSpeed * gaitSpeed;
    // The contact found here decides in the next frame whether UpdateFall lets him drop.
    isGrounded = player.GetController().Move(motion * Time::Delta()).below;
}

bool Locomotion::HasRoomToStand() const {
    const CharacterController& controller = player.GetController();
    const float radius = controller.Radius() - HEADROOM_MARGIN;
    // Centre of the sphere that just fills the top of the capsule. From there the cast covers the
    // height still lacking: 0.8 m for a body of 1 m that stands 1.8 m tall.
    const Vec3 top =
        controller.GetTransform().TransformPoint(controller.Center() + UP * (controller.Height() / 2 - radius));
    Physics::Hits hits;
    const int count = Physics::SphereCastAll({top, UP}, radius, colliderHeight - controller.Height(), hits,
                                             controller.Object().GetLayer().CollidesWith());
    // Only the first `count` entries belong to this cast. Triggers and colliders under the player
    // himself are no ceiling.
    return std::none_of(hits.begin(), hits.begin() + count, [&](const RaycastHit& hit) {
        return !hit.collider->IsTrigger() && !hit.collider->GetTransform().IsWithin(player.GetTransform());
    });
}

void Locomotion::UpdateFall() {
    if (isGrounded) {
        fallSpeed = 0;
    } else if (fallSpeed == 0) {
        // A fall starts with a small push, because 0 means not falling and the gravity branch
        // would never be reached.
        fallSpeed = Time::Delta() > 0 ? -player.GetController().StepOffset() : 0;
    } else {
        fallSpeed = std::max(fallSpeed + GRAVITY.y * Time::Delta(), -maxVerticalSpeed);
    }
}

// The head glides while the collider keeps its old size until the end. Meanwhile isChangingStance
// refuses another toggle and holds him to crouching speed.
Routine Locomotion::ChangeStance() {
    Log::Info("Changing stance, isCrouching={}", isCrouching);
    isChangingStance = true;

    const float height = isCrouching ? crouchHeight : colliderHeight;
    const Vec3 from = player.Head().LocalPosition();
    // The head sinks by as much as the body shrinks: from 1.8 m to 1 m, a head at 1.7 goes to 0.9.
    const Vec3 to(from.x, headPositionY - (colliderHeight - height), from.z);
    for (float elapsed = 0; elapsed < STANCE_CHANGE_TIME; elapsed += Time::Delta()) {
        player.Head().SetLocalPosition(Lerp(from, to, elapsed / STANCE_CHANGE_TIME));
        co_await NextFrame();
    }
    player.Head().SetLocalPosition(to);

    CharacterController& controller = player.GetController();
    // A centre at half the height keeps the feet where they were.
    controller.SetCenter({controller.Center().x, height / 2, controller.Center().z});
    controller.SetHeight(height);
    isChangingStance = false;
}

void Locomotion::UpdateHeadBobbing() {
    const Vec3 mount = headBobTransfrom->LocalPosition();
    const Vec3 rest(0, cameraStartPosY, mount.z);
    const float speed = glm::length(velocity);
    if (speed <= moveSpeed / 2) {
        headBobTransfrom->SetLocalPosition(Lerp(mount, rest, moveSpeed * Time::Delta()));
        return;
    }

    headBobPhase += speed * Time::Delta() * headBobSpeedScale * HEAD_BOB_PHASE_PER_METRE;
    // The sideways swing uses half the phase and repeats only after 4 PI; wrapping at 2 PI would
    // make the head jump to the other side.
    headBobPhase = std::fmod(headBobPhase, 4 * PI);
    const Vec3 swing(2 * std::cos(headBobPhase / 2), std::sin(headBobPhase) + 1, 0);
    headBobTransfrom->SetLocalPosition(rest + swing * headBobApmplitude * HeadBobShare(player.ActiveItem()));
}

void Locomotion::MeasureMotion() {
    // A frame without time keeps the last measured values instead of dividing by zero.
    if (Time::Delta() > 0) {
        velocity = (player.Position() - prevPosition) / Time::Delta();
        localSpeed = player.GetTransform().InverseTransformDirection(velocity);
        measuredTurnSpeed = DeltaAngle(player.Heading(), prevHeading) / Time::Delta();
    }
    RestartMeasuring();
}

// Has to follow a change of place before the next MeasureMotion, or 10 m in a frame of 0.02 s
// would read as 500 m/s and set the head bobbing.
void Locomotion::RestartMeasuring() {
    prevPosition = player.Position();
    prevHeading = player.Heading();
}

}  // namespace com::brantov::vorlune
