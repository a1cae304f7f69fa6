/*
 * Binds a room's opening to the door with the matching hash and turns that door's state into smoke
 * effects and a flow rate. SetOpening stores the room and the door, Init then subscribes to the
 * door, and on each tick the room asks IsOpen and calls SetSmokeExitValue or ShowSmokeIndicator.
 * IsOpen is false while no door is bound, which keeps SetSmokeExitValue from using an empty
 * reference.
 */
#include "game/world/smoke/SmokeExit.h"

#include "game/world/interaction/Door.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {

void SmokeExit::Describe(Schema<SmokeExit>& schema) {
    schema.Field("openingHash", &SmokeExit::openingHash).Required();
}

SmokeExit SmokeExit::FromData(const DataNode& node, const ReadContext& context) {
    SmokeExit exit;
    if (node.IsScalar()) {
        exit.openingHash = node.Int();
    } else {
        ReadRecord(exit, node, context);
    }
    return exit;
}

bool SmokeExit::SetOpening(SmokeRoom& owner, Door& candidate) {
    if (candidate.Hash() != openingHash) return false;
    room = owner;
    door = candidate;
    return true;
}

void SmokeExit::Init() {
    if (!door) return;
    // Points from the room's centre out to the door, so the room has to be measured before this
    // runs.
    door->SetSmokeExitDirection(Flattened(Position() - room->Center()));
    // The callback keeps this exit's address, so the room's list of exits must not grow
    // afterwards.
    door->OnStateChanged.Subscribe(room.Get(), [this] { ToogleExit(); });
}

bool SmokeExit::IsOpen() const {
    return door && door->IsOpen() && !door->IsCovered();
}

Vec3 SmokeExit::Position() const {
    return door ? door->GetTransform().Position() : Vec3(0);
}

float SmokeExit::SetSmokeExitValue(float factor) const {
    door->ShowSmokeExitEffect(factor > 0);
    door->SetSmokeExitEffect(factor);
    if (factor == 0) door->ShowSmokeIndicator(0);  // it has been seeping since it was opened
    // An area of 2 at factor 0.5 and scale 1 gives 1 cubic metre a second.
    return door->Area() * factor * door->SmokeExitAreaScale();
}

void SmokeExit::ShowSmokeIndicator(float strength) const {
    if (!door) return;
    door->SetSmokeExitEffect(0);  // a curtain shuts it without any movement to tell of it
    door->ShowSmokeIndicator(strength);
}

void SmokeExit::ToogleExit() const {
    door->ShowSmokeExitEffect(IsOpen());
    if (IsOpen()) door->ShowSmokeIndicator(room->Smoke());
}

}  // namespace com::brantov::vorlune
