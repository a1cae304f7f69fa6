/*
 * Runs a character by combining a walker, a heading and a gaze with the animator's parameters. One
 * exclusive state (such as talking, sleeping or carried) stands beside independent conditions such
 * as knocked out or injured, and the setters pass changes on to the animator. Each update reads
 * whether the body is in a movement state, advances the errand, turns the body and then looks out
 * for the player. The late update measures the distance really covered and fits the colliders to
 * the pose. The active mission hears of ended errands, knock-outs and interactions.
 */
#include "game/characters/NPC.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/characters/AnimatorProxy.h"
#include "game/characters/NPCItem.h"
#include "game/mission/Failures.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/Tools.h"

namespace com::brantov::vorlune {

namespace {

// The animator's parameters, and the tag of the states in which the body walks and turns.
constexpr std::string_view MOVE_SPEED = "MoveSpeed";
constexpr std::string_view HAS_ERRAND = "HasErrand";  // gets it up from a pose that PlayAnim has left it in
constexpr std::string_view IS_TALKING = "IsTalking";
constexpr std::string_view CALL = "Call";
constexpr std::string_view KNOCKED_OUT = "KnockedOut";
constexpr std::string_view CARRIED = "Carried";
constexpr std::string_view SLEEPING = "Sleeping";
constexpr std::string_view SITTING = "Sitting";
constexpr std::string_view INJURED = "Injured";
constexpr std::string_view OFFERING = "Offering";
constexpr std::string_view KNEEL = "Kneel";
constexpr std::string_view SCARED = "Scared";
constexpr std::string_view POISONED = "Poisoned";
constexpr std::string_view COUGHING = "Coughing";
constexpr std::string_view MOVEMENT = "Movement";

// Compared with a squared length, so the player is near within about 4.5 units.
constexpr float SQR_PLAYER_NEAR = 20;
// How far the head sinks below its highest before the body counts as kneeling or crouching, and the least change
// that reshapes its upright colliders then.
constexpr float LOW_POSE_DROP = 0.3f;
constexpr float REFIT_STEP = 0.05f;
constexpr float HINT_LIFT = 0.5f;

/// Plaits and brims would stick through an escape hood.
void ShowHair(Ref<Transform> head, bool show) {
    if (const Ref<Transform> hair = head ? head->Find("Hair") : nullptr) hair->Object().SetActive(show);
}

}  // namespace

REGISTER_COMPONENT(NPC);

void NPC::Describe(Schema<NPC>& schema) {
    schema.Extends<PointOfInterest>();
    schema.Field("speedRun", &NPC::walker, &NPCWalker::speedRun);
    schema.Field("speedWalk", &NPC::walker, &NPCWalker::speedWalk);
    schema.Field("speedChangeDuration", &NPC::walker, &NPCWalker::speedChangeDuration);
    schema.Field("turnSpeed", &NPC::heading, &NPCHeading::turnSpeed);
    schema.Field("headLookSpeed", &NPC::gaze, &NPCGaze::headLookSpeed);
    schema.Field("headLookLimit", &NPC::gaze, &NPCGaze::headLookLimit);
    schema.Field("knockedOutCollider", &NPC::knockedOutCollider);
    schema.Field("dialogAudioSource", &NPC::dialogAudioSource);
    schema.Field("callForPlayer", &NPC::callForPlayer);
}

const Registry<NPC>& NPC::Table() {
    return Global<Registry<NPC>>();
}

Ref<NPC> NPC::IsNPC(const Collider& collider) {
    // Matches only the CharacterController; another collider of the same character finds nothing.
    return Table().FindIf([&](const NPC& npc) { return npc.characterController == &collider; });
}

void NPC::SetEnabled(bool enabled) {
    // The errand ends while the agent is still enabled.
    if (!enabled) walker.Stop();
    walker.Agent().SetEnabled(enabled);
    interactable = enabled;
    SetCollider(enabled);
}

void NPC::Goto(SceneObject& target, float stoppingDistance, bool mayBeInterrupted) {
    walker.Goto(target, stoppingDistance);
    allowInterrupt = mayBeInterrupted;
    animator->ResetTrigger(CALL);
    SetTalking(false);
    SetSleeping(false);
    // Passing false skips the branch that interrupts the path, so the errand given above survives.
    // If the character was knocked out, the mission is told that it has woken.
    SetKnockedOut(false, false);
    Log::Info("{0} goto {1}", *this, target);
}

void NPC::StopPathFollowing(bool interrupt) {
    // The errand is over before the mission hears of it, so that its hook can give the next one.
    const Ref<SceneObject> target = walker.Stop();
    // On arrival the body takes over the target's yaw; when interrupted it stops turning where it
    // is. Without a target the mission hears nothing.
    if (target && !interrupt) {
        heading.TurnToYaw(GetTransform(), target->GetTransform().Euler().y);
    } else {
        StopTurning();
    }
    const Ref<Mission> mission = Mission::Active();
    if (mission && target) mission->OnNPCFinishedPath(*this, target->Name(), !interrupt);
}

void NPC::Teleport(Vec3 positionWS) {
    walker.Stop();
    walker.Agent().Warp(positionWS);
    // Keeps the jump out of the measured speed. Otherwise 10 units in a frame of 0.02 seconds
    // would read as a speed of 500 if a walk began at once.
    prevPosition = GetTransform().Position();
}

void NPC::SetFlag(Ref<Transform> source, NPCFlag flag, bool enable) {
    zoneSource = source;
    // The flags are bits: with 5 set, disabling the flag of value 4 leaves 1. The source is
    // replaced in either case, also when a flag is cleared.
    npcFlags = enable ? npcFlags | static_cast<int>(flag) : npcFlags & ~static_cast<int>(flag);
    if (!HasFlag(NPCFlag::IdleOnPath)) walker.AllowAnotherPause();
}

void NPC::SetTalking(bool on) {
    // Ending a talk that is not going on stops here, so callers may pass false freely without
    // disturbing another state or the gaze.
    if (!ChangeState(State::Talking, on, IS_TALKING)) return;
    animator->ResetTrigger(CALL);
    if (on && !ignorePlayer) {
        LookAtPlayer();
    } else {
        ClearLookAtTarget();
    }
    Log::Info("{0} isTalking={1}", *this, on);
}

void NPC::SetSleeping(bool on) {
    if (ChangeState(State::Sleeping, on, SLEEPING)) Log::Info("{0} sleeping = {1}", *this, on);
}

void NPC::SetCarried(bool on) {
    if (ChangeState(State::Carried, on, CARRIED)) Log::Info("{0} carried = {1}", *this, on);
}

void NPC::KneelDown(bool down) {
    // Written without a test for change, so a repeated call sends the parameter again. While
    // kneeling, the body may still turn in OnUpdate.
    animator->SetBool(KNEEL, down);
    currState = down ? State::Kneeling : State::Default;
}

void NPC::PlayAnim(std::string_view stateName) {
    // Brought up to date before the pose starts, because a stale true would get the body up from
    // it again.
    animator->SetBool(HAS_ERRAND, walker.HasErrand());
    animator->Play(stateName);
    // Keeps NoticePlayer from turning the gaze back to the player during the pose.
    ignorePlayer = true;
    ClearLookAtTarget();
}

void NPC::SetKnockedOut(bool on, bool ignoreFailure) {
    // The flag blocks only being knocked out; waking up always goes through.
    if (on && HasFlag(NPCFlag::DisableKnockOut)) return;
    if (!ChangeCondition(isKnockedOut, on, KNOCKED_OUT)) return;
    Log::Info("{0} knocked out = {1}", *this, on);

    if (on) {
        // The mission hears of the broken errand before it hears of the knock-out below.
        InterruptPath();
        SetTalking(false);
        ClearLookAtTarget();
        animator->ResetTrigger(CALL);
        animator->SetBool(CARRIED, false);
    }
    // Swaps the upright colliders for the lying one, or back. SetCollider reads isKnockedOut, so
    // this has to follow the change of condition. A carried body keeps its colliders as they are.
    if (knockedOutCollider && currState != State::Carried) SetCollider(true);
    if (on && !ignoreFailure) Failures::Count(Failures::Type::NPCKnockedOut);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnNPCKnockedOut(*this, on);
}

void NPC::SetSitting(bool on) {
    // Only a knocked-out character can be sat up, but getting out of the pose is always allowed.
    // Sitting makes it reachable again in IsInRange.
    if (on && !isKnockedOut) return;
    if (ChangeCondition(isSitting, on, SITTING)) Log::Info("{0} sitting = {1}", *this, on);
}

void NPC::SetInjured(bool on) {
    if (ChangeCondition(isInjured, on, INJURED)) Log::Info("{0} injured = {1}", *this, on);
}

void NPC::SetPoisoned(bool on) {
    if (ChangeCondition(isPoisoned, on, POISONED)) Log::Info("{0} poisoned = {1}", *this, on);
}

void NPC::SetScared(bool on) {
    if (ChangeCondition(isScared, on, SCARED)) Log::Info("{0} scared = {1}", *this, on);
}

void NPC::GiveSmokeMask(Item& item) {
    ShowHair(head, false);
    item.LinkExternalModel(head);
    // Stops the coughing and is passed to the smoke update, which can otherwise knock the
    // character out.
    ignoreSmoke = true;
}

void NPC::TakeOffSmokeMask(Item& item) {
    ShowHair(head, true);
    item.LinkExternalModel({});
}

bool NPC::CanLookAtCurrentState() const {
    // Uses the idle flag from the latest update. The offering pose is allowed in addition, so that
    // the character can face whoever takes the item.
    return currState == State::Default && (isIdle || animator->GetBool(OFFERING));
}

Ref<Transform> NPC::GetBoneTransform(Bone bone) const {
    return animator->GetBoneTransform(bone);
}

void NPC::OfferItem(Item& item) {
    animator->SetBool(OFFERING, true);
    LinkItem(item);
    item.SetCollider(true);
    // The handler removes itself at the first pickup, so taking the same item up again later
    // leaves the pose alone.
    item.OnBeginPickup.Subscribe(this, [this](Item& taken) {
        animator->SetBool(OFFERING, false);
        taken.OnBeginPickup.Unsubscribe(this);
    });
}

// Hands the character over to its NPCItem, and returns false without touching anything if it has
// none.
bool NPC::EnableItemState() {
    if (!npcItem) return false;
    isIdle = false;
    walker.Stop();
    // OnLateUpdate normally feeds these two parameters. They are cleared by hand because the
    // component is about to be disabled.
    animator->SetFloat(MOVE_SPEED, 0);
    animator->SetBool(HAS_ERRAND, false);
    // Qualified on purpose: the class's own SetEnabled switches the agent, the colliders and
    // `interactable`, but not the component.
    Component::SetEnabled(false);
    walker.Agent().SetEnabled(false);
    if (playerCollider) playerCollider->SetEnabled(false);
    npcItem->SetEnabled(true);
    Log::Info("{0} enabled item state", *this);
    return true;
}

bool NPC::IsEnabled() const {
    // A sitting character counts as enabled even if the base says no, but an active NPCItem
    // overrules both.
    return (PointOfInterest::IsEnabled() || isSitting) && !(npcItem && npcItem->Enabled());
}

Vec3 NPC::Center() const {
    return GetTransform().TransformPoint(LocalCenter() + UP * HINT_LIFT);
}

bool NPC::ShouldShowHint() const {
    return IsEnabled() && interactable && !walker.IsWalking() && PointOfInterest::ShouldShowHint();
}

bool NPC::IsInRange(float distance) const {
    // A walking character can be addressed only if its errand may be interrupted, and a
    // knocked-out one only once it sits. ShouldShowHint is stricter and shows nothing during any
    // walk.
    if (!interactable || (walker.IsWalking() && !allowInterrupt) || (isKnockedOut && !isSitting)) return false;
    return PointOfInterest::IsInRange(distance);
}

void NPC::SetCollider(bool enabled) {
    // Either the upright colliders or the lying one is on, not both. A knocked-out character
    // without a lying collider keeps its upright ones, and false turns all of them off.
    const bool lies = isKnockedOut && knockedOutCollider;
    for (const Ref<Collider>& collider : Object().GetComponents<Collider>()) {
        if (collider != knockedOutCollider) collider->SetEnabled(enabled && !lies);
    }
    if (knockedOutCollider) knockedOutCollider->SetEnabled(enabled && lies);
}

void NPC::Interact() {
    Log::Info("{0} triggered", *this);
    animator->ResetTrigger(CALL);
    // The old errand and talk end before the mission is asked, so that its hook can start new ones
    // without having them undone here.
    InterruptPath();
    SetTalking(false);
    callForPlayer = false;
    SetShowHint(false);

    const Ref<Mission> mission = Mission::Active();
    // The base interaction runs only if there is no mission or the mission declines.
    if (!mission || !mission->OnInteract(*this)) PointOfInterest::Interact();
}

void NPC::Drop(Item& item) {
    callForPlayer = false;
    PointOfInterest::Drop(item);
}

void NPC::OnValidate() {
    // Asks for the first collider and then checks its type, so the order of the components
    // matters. OnCreate uses the controller, the agent and the animator without testing for null,
    // which is why each is demanded here.
    if (!GetComponent<Collider>().As<CharacterController>()) {
        Refuse("A character needs a CharacterController as its first collider");
    }
    if (!GetComponent<NavMeshAgent>()) Refuse("A character needs a NavMeshAgent");
    if (!Object().GetComponentInChildren<Animator>(Inactive::Include)) Refuse("A character needs an Animator");
    if (IsNameTaken(*this)) Refuse("There is a character of this name already");
}

void NPC::OnCreate() {
    PointOfInterest::OnCreate();
    Global<Registry<NPC>>().Add(*this);

    characterController = GetComponent<CharacterController>();
    // Kept as the full standing height, since the controller's own height changes with the pose
    // later on.
    uprightHeight = characterController->Height();
    playerCollider = Tools::FindChild<Collider>(GetTransform(), "PlayerCollider");
    animator = Object().GetComponentInChildren<Animator>(Inactive::Include);
    head = animator->GetBoneTransform(Bone::Head);
    npcItem = GetComponent<NPCItem>();
    // Stays off until EnableItemState switches the character over.
    if (npcItem) npcItem->SetEnabled(false);
    if (knockedOutCollider) knockedOutCollider->SetEnabled(false);

    prevPosition = GetTransform().Position();
    StopTurning();
    walker.Create(*GetComponent<NavMeshAgent>());
    gaze.Create(*animator, head);
    if (const Ref<AnimatorProxy> proxy = animator->GetComponent<AnimatorProxy>()) {
        proxy->onAnimatorIK.Subscribe(this, [this](int) { gaze.Apply(*animator); });
    }
}

void NPC::OnEnable() {
    walker.Stop();
    // The object may have been moved while disabled, and that must not count as walking.
    prevPosition = GetTransform().Position();
}

void NPC::OnUpdate() {
    const float timeStep = Time::Delta();
    gaze.UpdateWeights(timeStep);
    // Read before the errand is updated, because the walker, the turning and the gaze below all
    // depend on it.
    isIdle = animator->CurrentState().IsTag(MOVEMENT);
    UpdateErrand(timeStep);
    // Comes after the errand, so a turn asked for on arrival starts in the same frame. A kneeling
    // body turns too, although it is not in a movement state.
    if (isIdle || currState == State::Kneeling) heading.Update(GetTransform(), timeStep);
    NoticePlayer();
    // Passing out from smoke counts as a failure, because ignoreFailure is false.
    if (smoke.Update(ignoreSmoke, timeStep)) SetKnockedOut(true, false);
    animator->SetBool(COUGHING, IsInSmokedRoom() && !ignoreSmoke);
}

void NPC::OnLateUpdate() {
    const Vec3 position = GetTransform().Position();
    // The exchange stores the new position even when no time passes, so the next frame measures
    // only its own step. Walking 0.03 units in 0.02 seconds gives a speed of 1.5.
    const float distance = glm::length(Flattened(position - std::exchange(prevPosition, position)));
    animator->SetBool(HAS_ERRAND, walker.HasErrand());
    // The legs rest while a lift or a cabin does the moving.
    if (Time::Delta() > 0) animator->SetFloat(MOVE_SPEED, walker.IsWalking() ? distance / Time::Delta() : 0);
    FitUprightCollidersToPose();
}

/// A kneeling or crouching body is only as tall as its head, so that the cross-hair over it finds what lies behind.
void NPC::FitUprightCollidersToPose() {
    const float headHeight = head->Position().y - GetTransform().Position().y;
    // The tallest height only grows, so it settles on the upright pose as the animation plays.
    tallestHeadHeight = std::max(tallestHeadHeight, headHeight);
    const float drop = tallestHeadHeight - headHeight;
    // With a tallest head height of 1.7 and a present one of 1.2, the drop is 0.5 and an upright
    // 1.8 becomes 1.3. A drop of 0.2 changes nothing. Twice the radius is the least height, where
    // a capsule becomes a sphere.
    const float height =
        drop < LOW_POSE_DROP ? uprightHeight : std::max(uprightHeight - drop, 2 * characterController->Radius());
    // Compared with the collider's height and not with the last frame's, so slow sinking adds up:
    // from 1.30, a height of 1.33 is ignored but 1.36 is applied.
    const float current = characterController->Height();
    // Sways of the head leave them be; standing up again gives back the whole height.
    if (height == current || (std::abs(height - current) < REFIT_STEP && height != uprightHeight)) return;
    for (const Ref<Collider>& collider : {Ref<Collider>(characterController), playerCollider}) {
        const Ref<CapsuleCollider> capsule = collider.As<CapsuleCollider>();
        if (!capsule) continue;
        // Half the height as centre keeps the capsule's foot at the origin while its top sinks.
        capsule->SetCenter({capsule->Center().x, height / 2, capsule->Center().z});
        capsule->SetHeight(height);
    }
}

/// False if it is or isn't in that state already.
bool NPC::ChangeState(State state, bool on, std::string_view parameter) {
    // Turning off a state that is not the current one changes nothing: SetSleeping(false) leaves a
    // talking character talking.
    if (on == (currState == state)) return false;
    currState = on ? state : State::Default;
    animator->SetBool(parameter, on);
    return true;
}

bool NPC::ChangeCondition(bool& condition, bool on, std::string_view parameter) {
    // Conditions are kept apart from the state, so several can hold at once, such as injured and
    // poisoned. The new value is stored before the caller reacts to it.
    if (std::exchange(condition, on) == on) return false;
    animator->SetBool(parameter, on);
    return true;
}

void NPC::InterruptPath() {
    // Without the test, a character that merely stands and turns would have its turn stopped.
    if (walker.HasErrand() || walker.IsWalking()) StopPathFollowing(true);
}

void NPC::UpdateErrand(float timeStep) {
    // Arriving may let the mission give the next errand at once, so whether it walks is asked
    // afresh below.
    if (walker.Update(isIdle, HasFlag(NPCFlag::IdleOnPath), timeStep)) StopPathFollowing(false);
    if (!isIdle) return;

    if (walker.IsWalking()) {
        // Without the flag the gaze is given no zone, which replaces an earlier one.
        gaze.FollowZone(HasFlag(NPCFlag::LookAtTarget) ? zoneSource : nullptr);
        TurnTo(walker.Agent().SteeringTarget());
    } else if (callForPlayer) {
        UpdateCalling(timeStep);
    }
}

void NPC::UpdateCalling(float timeStep) {
    randomTimer -= timeStep;
    // The first call comes as soon as the timer falls below zero, and later ones follow 3 to 5
    // seconds apart. The timer stands still while the character walks or is not idle.
    if (randomTimer >= 0) return;
    animator->SetTrigger(CALL);
    randomTimer = GameRandom().Range(3.0f, 5.0f);
}

void NPC::NoticePlayer() {
    const Ref<Player> player = Player::Instance();
    const Vec3 toPlayer = player ? player->GetTransform().Position() - GetTransform().Position() : Vec3(0);
    // Near also means ahead. A player 4 units in front and 1 to the side gives 17 and is near; 4
    // and 3 give 25 and are not. Without a player the zero vector fails the first test.
    isPlayerNear = glm::dot(toPlayer, GetTransform().Forward()) > 0 && SqrLength(toPlayer) <= SQR_PLAYER_NEAR;

    // Acts only when nearness and gaze disagree, so the look is not set again each frame.
    if (!CanLookAtCurrentState() || isKnockedOut || ignorePlayer || isPlayerNear == gaze.IsLooking()) return;
    if (isPlayerNear) {
        LookAtPlayer();
    } else {
        ClearLookAtTarget();
    }
}

void NPC::LookAtPlayer() {
    if (const Ref<Player> player = Player::Instance()) SetLookAtTarget(player->Head());
}

}  // namespace com::brantov::vorlune
