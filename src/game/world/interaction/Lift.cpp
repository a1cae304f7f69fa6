/*
 * Runs a lift car from a queue of stops that one coroutine works off. Call() adds a stop and
 * starts Serve() if it is not running. Serve() takes the front call, has Travel() shut the doors
 * and move the car, then opens up and, with nothing waiting, closes again after the dwell time.
 * The landing is derived from the car's height, not stored, so Stop() is also right for a car that
 * has not moved yet. OnDisable() breaks all this off and gives back the player's locks.
 */
#include "game/world/interaction/Lift.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/NPC.h"
#include "game/player/Player.h"
#include "game/world/interaction/Door.h"

namespace com::brantov::vorlune {

namespace {

constexpr std::array RIDE_LOCKS{Player::Lock::Move, Player::Lock::Interact};
constexpr float LEVEL = 0.01f;     // metres from a stop at which the car counts as standing there
constexpr float CREEP = 0.05f;     // m/s at the very end, so that braking reaches the stop
constexpr float UNDERFOOT = 0.3f;  // how far below the car's floor a rider's feet may be

}  // namespace

REGISTER_COMPONENT(Lift);

void Lift::Describe(Schema<Lift>& schema) {
    schema.Field("stops", &Lift::stops).Required();
    schema.Field("speed", &Lift::speed);
    schema.Field("acceleration", &Lift::acceleration);
    schema.Field("dwell", &Lift::dwell);
    schema.Field("inService", &Lift::inService);
    schema.Field("cabin", &Lift::cabin);
    schema.Field("doors", &Lift::doors);
    schema.Field("landingDoors", &Lift::landingDoors);
    schema.Field("motor", &Lift::motor);
    schema.Field("chime", &Lift::chime);
}

void Lift::OnCreate() {
    if (!std::ranges::is_sorted(stops)) Log::Error("The stops of lift {} must rise", Object().Name());
    // Doors are looked up by stop, so the list is brought to the same length. With 4 stops and 3
    // doors, the last landing gets an empty reference, which the rest of the code skips.
    if (!landingDoors.empty() && landingDoors.size() != stops.size()) {
        Log::Error("Lift {} has {} stops and {} landing doors", Object().Name(), stops.size(), landingDoors.size());
        landingDoors.resize(stops.size());
    }
}

void Lift::OnStart() {
    for (const Ref<Door>& door : landingDoors) {
        const Ref<Transform> frame = door ? door->GetTransform().Parent() : nullptr;
        const Ref<Transform> guard = frame ? frame->Find("ShaftGuard") : nullptr;
        // A landing without a guard still adds an empty entry, so that an index in guards remains
        // the number of its stop.
        guards.push_back(guard ? Ref<SceneObject>(&guard->Object()) : nullptr);
    }
    GuardLandings(Stop());
}

void Lift::OnDisable() {
    // The routine is cut off wherever it waits, so what the end of Travel() would have undone is
    // undone here.
    serving.Stop();
    calls.clear();
    isMoving = false;
    if (motor) motor->Stop();
    ReleaseRiders();
}

void Lift::Call(int stop, bool manual) {
    if (stop < 0 || stop >= static_cast<int>(stops.size())) {
        Log::Warning("Lift {} has no stop {}", Object().Name(), stop);
        return;
    }
    // A refused call is dropped, not kept for the return to service.
    if (!inService && !manual) return;
    if (!IsCalled(stop)) calls.push_back(stop);
    if (!serving.IsRunning()) serving = StartRoutine(Serve());
}

bool Lift::IsCalled(int stop) const {
    return std::ranges::find(calls, stop) != calls.end();
}

int Lift::Stop() const {
    if (isMoving) return -1;
    const float height = GetTransform().LocalPosition().y;
    // With stops at 0, 3 and 6, a car at 3.005 stands at stop 1, and one at 1.5 gives -1.
    const auto found = std::ranges::find_if(stops, [height](float stop) { return std::abs(stop - height) < LEVEL; });
    return found == stops.end() ? -1 : static_cast<int>(found - stops.begin());
}

Routine Lift::Serve() {
    for (;;) {
        if (calls.empty()) {
            if (!doorsOpen) co_return;
            float left = dwell;
            // A new call ends the wait early. If it is for this very stop, the doors stay open and
            // the dwell starts afresh.
            co_await While([this, &left] { return (left -= Time::Delta()) > 0 && calls.empty(); });
            if (calls.empty()) co_await SetDoors(false, Stop());
            continue;
        }
        const int next = calls.front();
        if (next != Stop()) co_await Travel(next);
        // Erased after the ride, not before, so that IsCalled() holds until arrival and further
        // presses for this stop add nothing.
        std::erase(calls, next);
        co_await SetDoors(true, next);
    }
}

Routine Lift::Travel(int stop) {
    co_await SetDoors(false, Stop());
    // No landing has the index -1, so all guards go up. Riders are collected after the doors have
    // shut, so whoever stepped in or out meanwhile is counted correctly.
    GuardLandings(-1);
    CollectRiders();
    isMoving = true;
    if (motor) motor->Play();

    float velocity = 0;
    for (;;) {
        // At the default 1 m/s and 0.5 m/s², braking starts 1 m before the stop, as sqrt(2 * 0.5 *
        // 1) = 1. At 0.25 m the limit is 0.5 m/s.
        const float toGo = stops[stop] - GetTransform().LocalPosition().y;
        if (std::abs(toGo) < LEVEL / 10) break;
        // Full speed, but never more than it can brake from within what is left.
        velocity = std::max(
            std::min({speed, velocity + acceleration * Time::Delta(), std::sqrt(2 * acceleration * std::abs(toGo))}),
            CREEP);
        // The step is capped at the remaining way, so the car cannot overshoot; copysign makes it
        // negative on the way down.
        Carry(std::copysign(std::min(std::abs(toGo), velocity * Time::Delta()), toGo));
        co_await NextFrame();
    }
    // Takes out the last millimetre, so that errors do not add up over many rides.
    Carry(stops[stop] - GetTransform().LocalPosition().y);

    isMoving = false;
    if (motor) motor->Stop();
    ReleaseRiders();
    GuardLandings(stop);
    if (chime) chime->Play();
}

Routine Lift::SetDoors(bool open, int stop) {
    if (doors && doorsOpen != open) doors->Play(open ? "open" : "close");
    doorsOpen = open;
    const Ref<Door> landing = stop >= 0 && stop < static_cast<int>(landingDoors.size()) ? landingDoors[stop] : nullptr;
    if (landing) landing->ChangeDoorDelayed(open, 0);
    // Asking for IsOpen() as well covers a landing door that has not begun to move yet.
    co_await While([this, landing, open] {
        return (doors && doors->IsPlaying()) || (landing && (landing->IsMoving() || landing->IsOpen() != open));
    });
}

void Lift::Carry(float rise) {
    Transform& car = GetTransform();
    const Vec3 before = car.Position();
    car.SetLocalPosition(car.LocalPosition() + UP * rise);
    // The rise is in the parent's space, but riders are moved in world space, so the shift is
    // measured there. This holds under a turned or scaled parent too.
    const Vec3 shift = car.Position() - before;
    for (const Ref<Transform>& rider : riders) {
        if (rider) rider->SetPosition(rider->Position() + shift);
    }
}

void Lift::CollectRiders() {
    riders.clear();
    const Transform& car = GetTransform();
    const Ref<Player> player = Player::Instance();
    playerRides = player && IsInCabin(player->Position());
    if (playerRides) {
        riders.emplace_back(&player->GetTransform());
        player->SetLock(true, RIDE_LOCKS);
    }
    for (NPC& npc : NPC::Table()) {
        Transform& body = npc.GetTransform();
        // A body below the car in the hierarchy moves with it already and would be carried twice.
        if (IsInCabin(body.Position()) && !body.IsWithin(car)) riders.emplace_back(&body);
    }
}

void Lift::ReleaseRiders() {
    const Ref<Player> player = Player::Instance();
    // Unlocks just what CollectRiders() locked; a second call finds playerRides cleared and leaves
    // the locks alone.
    if (playerRides && player) player->SetLock(false, RIDE_LOCKS);
    playerRides = false;
    riders.clear();
}

void Lift::GuardLandings(int openStop) {
    for (std::size_t i = 0; i < guards.size(); ++i) {
        if (guards[i]) guards[i]->SetActive(static_cast<int>(i) != openStop);
    }
}

bool Lift::IsInCabin(Vec3 world) const {
    const Vec3 local = GetTransform().InverseTransformPoint(world);
    return std::abs(local.x) <= cabin.x / 2 && std::abs(local.z) <= cabin.z / 2 && local.y > -UNDERFOOT &&
           local.y < cabin.y;
}

}  // namespace com::brantov::vorlune
