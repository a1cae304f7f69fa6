/*
 * Moves the player by holding and releasing the session's fingers and running frames until the
 * game's own state shows the effect. Follow cuts a route at its ladders and hands the pieces to
 * FollowOnFoot and Climb, which steer through StepTowards. Item handling waits for control, then
 * taps buttons and checks what he holds. A finger keeps acting until it is released or set anew,
 * so the order of moves, releases and frames matters throughout. Waits have time limits, and
 * running out ends in a StepFailure, a false or another try, depending on the call.
 */
#include "Body.h"

#include "World.h"
#include "engine/render/Camera.h"
#include "game/mission/Mission.h"
#include "game/player/InteractionHandler.h"
#include "game/player/Ladder.h"
#include "game/player/LadderNode.h"
#include "game/player/Player.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune::playtest {
namespace {

// Seconds.
constexpr float LONGEST_LOCK = 180;
constexpr float BUTTON_PATIENCE = 3;
constexpr float TURN_PATIENCE = 6;
constexpr float STANCE_CHANGE_TIME = 0.8f;
constexpr float BACK_OUT_TIME = 0.4f;
// He counts as stuck when, for this long, he has not come LEAST_PROGRESS nearer to his waypoint.
constexpr float STUCK_TIME = 0.8f;
constexpr float LONGEST_CLIMB = 60;

// Metres.
constexpr float LOOK_AHEAD = 0.35f;
// Holds for the last waypoint only. Those before it are passed at LOOK_AHEAD, which lets him cut
// corners.
constexpr float ARRIVED = 0.05f;
// Over this last stretch the pace falls with the distance: 0.8 at 0.4 metres, and LEAST_PACE from
// 0.15 metres on.
constexpr float BRAKING_DISTANCE = 0.5f;
constexpr float LEAST_PROGRESS = 0.05f;

constexpr float LEAST_PACE = 0.3f;
constexpr float ON_TARGET = 0.15f;  // degrees
/// In waypoints.
constexpr std::size_t GAZE_AHEAD = 7;
constexpr std::size_t DUCK_AHEAD = 4;

Vec3 ViewDirection() {
    return ThePlayer().GetCamera().GetTransform().Forward();
}

float DistanceAcross(Vec3 point) {
    return glm::length(Flattened(point - ThePlayer().Position()));
}

// Tries a view direction without turning, so it costs no frames. The ground it meets must be
// within 0.3 metres of the height of his feet, and nothing interactive may lie along the ray. The
// layers are read from the player's own fields rather than repeated here.
bool CanDropTowards(Vec3 direction) {
    Player& player = ThePlayer();
    const Ray view{EyePosition(), direction};
    const auto aimMask = FieldValue<LayerMask>(player, "interactionRaycastLayer");
    const auto spot = InteractionHandler::TraceGroundHit(view, FieldValue<LayerMask>(player, "groundRaycastLayer"));
    return spot && std::abs(spot->y - player.Position().y) < 0.3f &&
           !player.GetInteractionHandler().FindNearestInteractiveObject(view, aimMask).object;
}

}  // namespace

bool Body::HasControl() {
    const Ref<Player> player = Player::Instance();
    // The test for a player comes first because the later ones use him; between missions the
    // answer is simply no.
    if (!player || !Mission::Active() || Mission::IsBusy() || player->IsGameOver() || Player::IsPaused()) return false;
    const auto isLocked = [&](Player::Lock lock) { return player->IsLocked(lock); };
    return !isLocked(Player::Lock::Move) && !isLocked(Player::Lock::Look) && !player->IsBeingMoved() &&
           !player->GetInteractionHandler().IsBusy();
}

void Body::AwaitControl() {
    const auto isOver = [] { return Player::Instance() && Player::Instance()->IsGameOver(); };
    const auto isReady = [] { return HasControl() && PadFingers::IsPadUsable(); };
    // When he is ready, no frame runs and held fingers stay down. Otherwise they are all lifted,
    // so that a stick held before a lock does not go on pushing through it.
    if (isReady()) return;
    session.Fingers().ReleaseAll();
    session.WaitUntil([&] { return isOver() || isReady(); }, LONGEST_LOCK);
    // Asked before readiness, so that the end of the mission is not mistaken for a long lock.
    if (isOver()) throw StepFailure("the mission is over{}", ThePlayer().IsKnockedOut() ? ": he has fainted" : "");
    if (!isReady()) throw StepFailure("the player has had no control for {} seconds", LONGEST_LOCK);
}

void Body::Tap(Action action) {
    Press(action);
    Release(action);
}

void Body::Press(Action action) {
    // The condition does the pressing itself: it is tried again in each frame until a finger
    // reaches the button or the time is up.
    if (!session.WaitUntil([&] { return session.Fingers().Press(action); }, BUTTON_PATIENCE)) {
        throw StepFailure("no finger can reach the button for {}", EnumName(action));
    }
    session.Step();
}

void Body::Release(Action action) {
    session.Fingers().Release(action);
    session.Step(2);
}

float Body::TurnTowards(Vec3 forward, Vec3 wanted) {
    const Vec3 from = ToEuler(LookRotation(forward));
    const Vec3 to = ToEuler(LookRotation(wanted));
    // The turn across takes the short way round, so from 350 to 10 degrees is 20. The pitch is
    // subtracted the other way about, because a larger pitch looks further down while the look
    // control counts up as positive.
    const Vec2 error(DeltaAngle(from.y, to.y), from.x - to.x);
    session.Fingers().StopTurning();
    if (glm::length(error) > ON_TARGET) session.Fingers().Turn(error);
    // This is the error from before the turn just asked for. Its effect shows only after a frame,
    // so callers have to ask again.
    return glm::length(error);
}

bool Body::Face(const std::function<Vec3()>& direction) {
    const auto isThere = [&] { return TurnTowards(ViewDirection(), direction()) <= ON_TARGET; };
    const auto canLook = [] { return !ThePlayer().IsLocked(Player::Lock::Look) && !ThePlayer().IsGameOver(); };
    // Ends early if looking is locked or the game is over. Running out of time is not told apart
    // from success: the result only says whether he can still look.
    session.WaitUntil([&] { return !canLook() || isThere(); }, TURN_PATIENCE);
    session.Fingers().StopTurning();
    session.Step(2);  // the cross-hair learns of a turn in the frame after
    return canLook();
}

bool Body::LookAt(Vec3 point) {
    // The eye is read anew in each frame, so the aim holds even if he is moved while turning.
    return Face([point] { return point - EyePosition(); });
}

void Body::SetCrouched(bool isCrouched) {
    for (int tries = 0; ThePlayer().IsCrouching() != isCrouched; ++tries) {
        // Three taps are allowed; the throw comes when the stance is still wrong after the third.
        if (tries == 3) throw StepFailure("he does not {}", isCrouched ? "crouch" : "stand up");
        session.Fingers().Move(Vec2(0));
        AwaitControl();
        Tap(Action::ToggleCrouch);
        session.Wait(STANCE_CHANGE_TIME);
        if (ThePlayer().IsCrouching() == isCrouched) break;
        // Under a car's open door or a table there is no room to stand: he backs out first, as anybody would.
        if (!isCrouched) {
            session.Fingers().Move(Vec2(0, -1));
            session.Wait(BACK_OUT_TIME);
        }
    }
    // Also centres the stick when the stance was right from the start. FollowOnFoot calls this in
    // each frame and therefore has to steer after it, not before.
    session.Fingers().Move(Vec2(0));
}

void Body::Hold(Ref<Item> item) {
    const Inventory& inventory = ThePlayer().GetInventory();
    for (int tries = 0; inventory.ActiveItem() != item; ++tries) {
        // Asked on each pass, but only while he holds something other than what is wanted, so a
        // heavy item that is itself the wanted one passes.
        if (inventory.IsHeavy()) throw StepFailure("he has both hands full with {}", inventory.ActiveItem());
        if (tries == 3) throw StepFailure("the item wheel does not give him {}", item ? item->Name() : "empty hands");
        AwaitControl();
        session.WaitUntil([&] { return inventory.CanOpen(); }, BUTTON_PATIENCE);
        Tap(Action::Inventory);
        // A wheel that did not open uses up one of the three tries.
        if (!inventory.IsVisible()) continue;

        // Stays the choice when no item is wanted, and also when the item is in no slot; in that
        // case the tries run out and the call throws.
        std::string slot = "SlotNone";
        for (int i = 0; item && i < Inventory::SLOT_COUNT; ++i) {
            if (inventory.ItemInSlot(i) == item) slot = fmt::format("Slot{}", i);
        }
        session.WaitUntil([&] { return session.Fingers().TapWidget(slot); }, BUTTON_PATIENCE);
        session.Step(3);
        // The wheel must be closed and able to open again before the hands are compared, or the
        // next pass could tap too early.
        session.WaitUntil([&] { return !inventory.IsVisible() && inventory.CanOpen(); }, BUTTON_PATIENCE);
    }
}

void Body::Drop() {
    AwaitControl();
    const Ref<Item> item = ThePlayer().ActiveItem();
    if (!item) throw StepFailure("he holds nothing");
    session.WaitUntil([] { return ThePlayer().GetInventory().CanOpen(); }, BUTTON_PATIENCE);
    // Read once, before any turning, so that the eight turns spread around the direction he faced
    // at first.
    const float heading = ThePlayer().Heading();
    // The steeper pitch comes second and finds nearer ground: with eyes 1.6 metres up, 60 degrees
    // meets the floor 0.9 metres away and 72 degrees 0.5.
    for (const float pitch : {60.0f, 72.0f}) {
        for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
            const Vec3 direction = FromEuler({pitch, heading + turn, 0}) * FORWARD;
            if (!CanDropTowards(direction)) continue;
            Face([direction] { return direction; });
            AwaitControl();
            Tap(Action::Pickup);
            AwaitControl();
            // A changed active item is the proof that it worked. Otherwise the next direction is
            // tried.
            if (ThePlayer().ActiveItem() != item) return;
        }
    }
    throw StepFailure("{} can't be put down here", item);
}

bool Body::Follow(std::span<const Waypoint> way, bool sprint) {
    while (true) {
        // The search skips the first waypoint, which after a climb is the one he has just reached
        // by ladder. For A, B, C with C reached by ladder, he walks A to B, climbs, and goes on
        // from C. The way must not be empty.
        const auto offLadder = std::find_if(way.begin() + 1, way.end(),
                                            [](const Waypoint& next) { return static_cast<bool>(next.ladder); });
        const bool hasArrived = FollowOnFoot({way.begin(), offLadder}, sprint);
        // Lets go before the ladder or the return, since FollowOnFoot leaves the stick and the
        // turn as they were.
        session.Fingers().ReleaseAll();
        session.Step();
        if (!hasArrived || offLadder == way.end()) return hasArrived;
        if (!Climb(*offLadder->ladder)) return false;
        way = {offLadder, way.end()};
    }
}

bool Body::FollowOnFoot(std::span<const Waypoint> way, bool sprint) {
    // Someone who set out crouched stays crouched, whatever the waypoints say.
    const bool wasCrouched = ThePlayer().IsCrouching();
    std::size_t next = 0;
    float nearest = std::numeric_limits<float>::max();
    float lastProgress = session.Now();
    for (; HasControl(); session.Step()) {
        // May pass several waypoints in one frame, but never the last. The nearest distance starts
        // afresh, since it was measured to another point.
        for (; next + 1 < way.size() && DistanceAcross(way[next].feet) < LOOK_AHEAD; ++next) {
            nearest = std::numeric_limits<float>::max();
        }
        // Looks at up to eight waypoints, from four behind to three ahead: 6 to 13 when heading
        // for 10. Those behind keep him down until he is clear of the low part. The minimum stops
        // the unsigned index from wrapping at the start.
        const auto around = way.subspan(next - std::min(next, DUCK_AHEAD));
        const bool isLow = std::ranges::any_of(around.first(std::min(around.size(), 2 * DUCK_AHEAD)), &Waypoint::isLow);
        SetCrouched(wasCrouched || isLow);

        headedFor = way[next].feet;
        const float distance = DistanceAcross(headedFor);
        const bool isLast = next + 1 == way.size();
        // Distances ignore height, so without this a spot directly above or below the goal would
        // count as reached.
        const bool isLevel = std::abs(headedFor.y - ThePlayer().Position().y) < 1;
        if (isLast && distance < ARRIVED) return isLevel;
        if (distance < nearest - LEAST_PROGRESS) {
            nearest = distance;
            lastProgress = session.Now();
        } else if (session.Now() - lastProgress > STUCK_TIME) {
            // Something may keep him off the exact spot, so getting stuck close to the last
            // waypoint, on its level, is good enough.
            return isLast && isLevel && distance < LOOK_AHEAD;
        }

        StepTowards(headedFor, isLast ? std::max(distance / BRAKING_DISTANCE, LEAST_PACE) : 1, sprint && !isLast);
        const Vec3 gaze = Flattened(way[std::min(next + GAZE_AHEAD, way.size() - 1)].feet - ThePlayer().Position());
        // Looks several waypoints on, so that the view does not swing at each corner, and leaves
        // it alone when that point is too near to give a steady direction.
        if (glm::length(gaze) > BRAKING_DISTANCE) TurnTowards(ViewDirection(), gaze);
    }
    return false;
}

bool Body::Climb(LadderNode& end) {
    const Player& player = ThePlayer();
    // A lock on moving is the sign that the ladder has him; the same sign, gone, tells that he is
    // off.
    const auto isOnLadder = [&] { return player.IsLocked(Player::Lock::Move); };
    const auto walkOn = [&] {
        StepTowards(BoundsOf(end.Object()).center, 0.6f, false);
        return isOnLadder();
    };
    const Vec3 start = player.Position();
    const bool hasMounted = session.WaitUntil(walkOn, BUTTON_PATIENCE);
    session.Fingers().ReleaseAll();
    if (!hasMounted) return false;
    // He must have been brought to the ladder before the stick can mean climbing.
    session.WaitUntil([&] { return !player.IsBeingMoved(); }, BUTTON_PATIENCE);
    session.Step(2);  // at the top, the ladder waits for the stick to come to rest

    const auto isBottom = [&](const Ref<Ladder>& ladder) { return &ladder->BottomNode() == &end; };
    // The given node is the end where he gets on. If it is some ladder's bottom he pushes the
    // stick forward to go up, otherwise back to go down.
    session.Fingers().Move({0, std::ranges::any_of(FindAllOfType<Ladder>(), isBottom) ? 1 : -1});
    session.WaitUntil([&] { return !isOnLadder(); }, LONGEST_CLIMB);
    session.Fingers().ReleaseAll();
    AwaitControl();
    // Leaving at the end where he got on changes the height too little and counts as a failure.
    return std::abs(player.Position().y - start.y) > LOOK_AHEAD;
}

void Body::StepTowards(Vec3 point, float pace, bool sprint) {
    const Transform& feet = ThePlayer().GetTransform();
    // Turned into his own axes, a point straight ahead becomes (0, 1) at any distance, so only the
    // pace sets how far the stick is pushed: at 0.6 it is (0, 0.6).
    const Vec3 local = feet.InverseTransformDirection(Normalized(Flattened(point - feet.Position())));
    session.Fingers().Move(Vec2(local.x, local.z) * pace, sprint);
}

}  // namespace com::brantov::vorlune::playtest
