/*
 * Walks an item along a motion path, with a pause at each node. OnUpdate first uses up pauseTime
 * and then moves by the path follower's samples; the follower's callback, OnPathNodeChanged,
 * starts the next pause. CanPickup reads the same pauseTime.
 */
#include "game/world/items/MovingItem.h"

#include "engine/animation/Animator.h"
#include "game/mission/Mission.h"
#include "game/shell/Tools.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(MovingItem);

MovingItem::MovingItem() : pathFollower(std::bind_front(&MovingItem::OnPathNodeChanged, this)) {}

void MovingItem::Describe(Schema<MovingItem>& schema) {
    schema.Extends<Item>();
    schema.Field("speed", &MovingItem::speed);
    schema.Field("minPauseTime", &MovingItem::minPauseTime);
    schema.Field("maxPauseTime", &MovingItem::maxPauseTime);
    schema.Field("numIdleAnims", &MovingItem::numIdleAnims);
}

void MovingItem::OnCreate() {
    Item::OnCreate();
    // The base class looks only on the item's own object; this also finds an animator on a child.
    if (!animator) animator = Object().GetComponentInChildren<Animator>();
}

void MovingItem::OnStart() {
    BeginPause();
}

void MovingItem::OnUpdate() {
    const float timeStep = Time::Delta();
    // A zero time step must not reach the division below. While movement is off, the pause does
    // not run down either.
    if (!enableMovement || !pathFollower.HasPath() || timeStep == 0) return;

    Transform& transform = GetTransform();
    const Vec3 previous = transform.Position();
    if (pauseTime > 0) {
        pauseTime -= timeStep;
    } else if (const auto sample = pathFollower.Update(speed)) {
        // The heading turns it about UP alone, so it stays upright on slopes.
        const float heading = Tools::CalculateSteeringAngle(FORWARD, Normalized(Flattened(sample->direction)));
        transform.SetPose(sample->position, AngleAxis(heading, UP));
    }
    // Measured from the real displacement: 0.03 units in 0.02 s give 1.5, and a pause gives 0.
    if (animator) animator->SetFloat("MoveSpeed", glm::distance(previous, transform.Position()) / timeStep);
}

bool MovingItem::CanPickup() const {
    // At the end of its path it stays where it is, and so can be caught there for good.
    return Item::CanPickup() && (!pathFollower.HasPath() || pauseTime > 0 || pathFollower.IsFinished());
}

void MovingItem::OnPickup(Inventory& holder, Transform& parent) {
    pathFollower.Stop();
    Item::OnPickup(holder, parent);
}

void MovingItem::OnPathNodeChanged(MotionPath& motionPath, int nodeIndex) {
    BeginPause();
    SetCollider(true);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnItemPathNodeReached(*this, motionPath, nodeIndex);
}

void MovingItem::BeginPause() {
    pauseTime = GameRandom().Range(minPauseTime, maxPauseTime);
    // Drawn from LooksRandom, so having an animator or not doesn't change how often GameRandom is
    // drawn.
    if (animator) animator->SetFloat("IdleAnim", static_cast<float>(LooksRandom().Range(0, numIdleAnims)));
}

}  // namespace com::brantov::vorlune
