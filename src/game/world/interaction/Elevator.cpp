/*
 * Carries the player between two ends, with one animation for each trip. Finishing the interaction
 * leads to Depart, which locks the player and may attach him to the platform; OnUpdate then polls
 * the animation and calls Arrive once it has stopped, which undoes both. The ride's state lies in
 * isAnimating, movedUp and the player's former parent.
 */
#include "game/world/interaction/Elevator.h"

#include "engine/animation/Animation.h"
#include "game/player/Player.h"
#include "game/shell/GameProgress.h"
#include "game/world/interaction/LevelTrigger.h"

namespace com::brantov::vorlune {

namespace {

constexpr std::array RIDE_LOCKS{Player::Lock::Move, Player::Lock::Interact};

}  // namespace

REGISTER_COMPONENT(Elevator);

void Elevator::Describe(Schema<Elevator>& schema) {
    schema.Extends<Interaction>();
    schema.Field("animation", &Elevator::animation).Required();
    schema.Field("animMoveUp", &Elevator::animMoveUp);
    schema.Field("animMoveDown", &Elevator::animMoveDown);
    schema.Field("parent", &Elevator::parent).Required();
    schema.Field("requiredInside", &Elevator::requiredInside);
    schema.Field("topEffectDescriptions", &Elevator::topEffectDescriptions);
    schema.Field("bottomEffectDescriptions", &Elevator::bottomEffectDescriptions);
}

InteractionQueryResult Elevator::IsInteractionPossible(Ref<Item> item, std::string& reason) {
    const InteractionQueryResult result = Interaction::IsInteractionPossible(item, reason);
    return result == InteractionQueryResult::Ok && isAnimating ? InteractionQueryResult::Busy : result;
}

bool Elevator::FinishInteraction() {
    // The ordinary effects run at departure. They also run on a Trigger during a ride, as that
    // never asks IsInteractionPossible and so isn't held back by Busy.
    const bool removeItem = Interaction::FinishInteraction();
    // A second departure would take the platform for the player's own parent, and he would never get off.
    if (!isAnimating) Depart();
    return removeItem;
}

void Elevator::OnUpdate() {
    if (isAnimating && !animation->IsPlaying()) Arrive();
}

void Elevator::Depart() {
    Player& player = *Player::Instance();
    isAnimating = true;
    animation->Play(movedUp ? animMoveDown : animMoveUp);
    player.SetLock(true, RIDE_LOCKS);
    // Kept even if he stays behind, as Arrive sets it back in either case.
    playerParent = player.GetTransform().Parent();
    if (!requiredInside || requiredInside->IsInside()) player.GetTransform().SetParent(parent);
}

void Elevator::Arrive() {
    Player& player = *Player::Instance();
    isAnimating = false;
    // Flipped before the effects, the trophy and the event, which go by the end just reached:
    // after the first ride it is true, and the top effects run.
    movedUp = !movedUp;
    player.GetTransform().SetParent(std::exchange(playerParent, nullptr));
    ActionEffectDescription::Apply(this, movedUp ? topEffectDescriptions : bottomEffectDescriptions);
    if (movedUp) GameProgress::UnlockTrophy("Fear Of Heights");
    player.SetLock(false, RIDE_LOCKS);
    OnMovementFinished.Raise(*this, movedUp);
}

}  // namespace com::brantov::vorlune
