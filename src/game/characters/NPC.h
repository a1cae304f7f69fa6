#pragma once

#include <string_view>

#include "game/characters/NPCFlag.h"
#include "game/characters/NPCGaze.h"
#include "game/characters/NPCHeading.h"
#include "game/characters/NPCSmokeExposure.h"
#include "game/characters/NPCWalker.h"
#include "game/world/interaction/PointOfInterest.h"

namespace engine {
class AudioSource;
class BoxCollider;
class CharacterController;
enum class Bone;
}  // namespace engine

namespace com::brantov::vorlune {

class NPCItem;

/// A person in a level: the actor whom missions send about, and a point of interest that the player talks to.
/// docs/characters.md lists what its prefab must provide.
class NPC final : public PointOfInterest {
public:
    /// What it is busy with. Entering a state replaces any other; a setter leaves only its own.
    enum class State { Default, Talking, Sleeping, Carried, Kneeling };

    static void Describe(Schema<NPC>& schema);
    /// `NPC::Table().Find("SquadLeader")`. No two share a name.
    static const Registry<NPC>& Table();
    /// The character whose controller this is.
    static Ref<NPC> IsNPC(const Collider& collider);

    /// Switches its colliders, its agent and Interactable together. The component's own switch is Component's.
    void SetEnabled(bool enabled);

    /// Wakes it and sends it off. At the end it faces as `target` does, and the mission hears of it once.
    void Goto(SceneObject& target, float stoppingDistance = 0, bool mayBeInterrupted = false);
    bool IsFollowingPath() const { return walker.IsFollowingPath(); }
    void StopPathFollowing(bool interrupt);
    /// An empty leader ends the following.
    void Follow(Ref<NPC> leader) { walker.Follow(leader); }
    void Teleport(Vec3 positionWS);
    /// The turn is made while it is idle or kneels.
    void TurnTo(Vec3 position) { heading.TurnTo(GetTransform(), position); }
    void StopTurning() { heading.Stop(GetTransform()); }
    float DeltaHeading() const { return heading.Delta(); }
    bool Run() const { return walker.run; }
    void SetRun(bool value) { walker.run = value; }
    /// The pace of its errand, in m/s.
    float CurrSpeed() const { return walker.Speed(); }
    bool SkipDoorClosing() const { return walker.skipDoorClosing; }
    void SetSkipDoorClosing(bool value) { walker.skipDoorClosing = value; }
    void SetFlag(Ref<Transform> source, NPCFlag flag, bool enable);

    State CurrState() const { return currState; }
    void SetTalking(bool on);
    void SetSleeping(bool on);
    void SetCarried(bool on);
    void KneelDown(bool down);
    /// Its body is in a state in which it can walk and turn.
    bool IsIdle() const { return isIdle; }
    /// Enters that animator state at once, and stops minding the player.
    void PlayAnim(std::string_view stateName);

    bool IsKnockedOut() const { return isKnockedOut; }
    /// A knock-out counts as the player's failure, unless `ignoreFailure`.
    void SetKnockedOut(bool on, bool ignoreFailure);
    bool IsSitting() const { return isSitting; }
    /// Only somebody who is knocked out can be sat up.
    void SetSitting(bool on);
    bool IsInjured() const { return isInjured; }
    void SetInjured(bool on);
    bool IsPoisoned() const { return isPoisoned; }
    void SetPoisoned(bool on);
    bool IsScared() const { return isScared; }
    void SetScared(bool on);

    /// Rooms call this.
    void ChangeSmokeRoom(SmokeRoom& room, bool enter) { smoke.ChangeRoom(room, enter); }
    bool IsInRoom(const SmokeRoom& room) const { return smoke.IsInRoom(room); }
    bool IsInSmokedRoom() const { return smoke.IsInSmoke(); }
    bool IgnoreSmoke() const { return ignoreSmoke; }
    void SetIgnoreSmoke(bool value) { ignoreSmoke = value; }
    /// Puts the item's model on its head, and smoke harms it no more.
    void GiveSmokeMask(Item& item);
    /// Only for the looks: it stays proof against smoke.
    void TakeOffSmokeMask(Item& item);

    /// `offset` is in the target's space; without a target it is a point in the world.
    void SetLookAtTarget(Ref<Transform> target, Vec3 offset = Vec3(0)) { gaze.SetTarget(target, offset); }
    void ClearLookAtTarget() { gaze.ClearTarget(); }
    bool CanLookAtCurrentState() const;
    /// In front of it, and within a few steps.
    bool IsPlayerNear() const { return isPlayerNear; }
    bool IgnorePlayer() const { return ignorePlayer; }
    void SetIgnorePlayer(bool value) { ignorePlayer = value; }
    /// It waves every few seconds while it stands, until the player has come.
    bool CallForPlayer() const { return callForPlayer; }
    void SetCallForPlayer(bool value) { callForPlayer = value; }

    Ref<Transform> Head() const { return head; }
    Ref<Transform> GetBoneTransform(Bone bone) const;
    Ref<AudioSource> DialogAudioSource() const { return dialogAudioSource; }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Holds it out on its item spot until the player takes it.
    void OfferItem(Item& item);
    /// From now on it is something to carry, and does nothing by itself. False without an NPCItem.
    bool EnableItemState();

    InteractiveIcon GetInteractiveIcon() const override { return InteractiveIcon::NPC; }
    bool IsEnabled() const override;
    Vec3 Center() const override;
    bool ShouldShowHint() const override;
    bool IsInRange(float distance) const override;
    /// Of the upright and the lying body's colliders, only those that fit its state come on.
    void SetCollider(bool enabled) override;
    void Interact() override;
    void Drop(Item& item) override;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFixedUpdate() override { walker.OpenDoorAhead(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool HasFlag(NPCFlag flag) const { return (npcFlags & static_cast<int>(flag)) != 0; }
    bool ChangeState(State state, bool on, std::string_view parameter);
    bool ChangeCondition(bool& condition, bool on, std::string_view parameter);
    void InterruptPath();
    void UpdateErrand(float timeStep);
    void UpdateCalling(float timeStep);
    void NoticePlayer();
    void LookAtPlayer();
    void FitUprightCollidersToPose();

    NPCWalker walker;
    NPCHeading heading;
    NPCGaze gaze;
    NPCSmokeExposure smoke;

    Ref<BoxCollider> knockedOutCollider;  ///< takes the place of the others while it lies
    Ref<AudioSource> dialogAudioSource;
    bool callForPlayer = false;

    Ref<CharacterController> characterController;
    Ref<Collider> playerCollider;
    float uprightHeight = 0;  ///< the character controller's, as it was made
    float tallestHeadHeight = 0;
    Ref<Animator> animator;
    Ref<Transform> head;
    Ref<NPCItem> npcItem;
    Ref<Transform> zoneSource;
    Vec3 prevPosition{0};
    float randomTimer = 0;
    int npcFlags = 0;
    State currState = State::Default;
    bool isKnockedOut = false;
    bool isSitting = false;
    bool isInjured = false;
    bool isPoisoned = false;
    bool isScared = false;
    bool isIdle = false;
    bool isPlayerNear = false;
    bool interactable = false;
    bool allowInterrupt = false;
    bool ignoreSmoke = false;
    bool ignorePlayer = false;
};

}  // namespace com::brantov::vorlune
