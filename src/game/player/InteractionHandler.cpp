/*
 * Decides in each frame what the player's hands do. Update either carries on the current
 * interaction or finds the object under the view ray and offers what it allows, then handles using
 * and putting down the held item. The offers collect their hints in progressHandler, and UpdateHUD
 * shows them afterwards. Actions that take time are coroutines, of which `routine` holds one at a
 * time. After a wait they test currentInteraction, because an interruption sets it to null.
 */
#include "game/player/InteractionHandler.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/input/GameInput.h"
#include "game/input/TouchButtonActivator.h"
#include "game/player/Player.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/SoundFX.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/PointOfInterest.h"
#include "game/world/items/CombineItem.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune {

namespace {

constexpr float TOOLTIP_DELAY = 1;
constexpr float ALIGN_TIME = 0.5f;
// The height of a unit normal is the cosine of the slope, so this allows about 8 degrees.
constexpr float LEVEL_GROUND = 0.99f;  // the least height of its normal

struct WheelOrigin {
    Vec2 mousePosition{0};
};

// Nothing is copied, so the result lives no longer than the text it was picked from.
std::string_view FirstOf(std::string_view preferred, std::string_view fallback) {
    return preferred.empty() ? fallback : preferred;
}

void PlayDenied() {
    SoundFX::Play("denied");
}

/// The key of the text that says why an item stays where it is.
std::string_view PickupRefusal(const Item& item, InteractionQueryResult result) {
    switch (result) {
        case InteractionQueryResult::InventoryFull: return "Action.InventoryFull";
        case InteractionQueryResult::CarryingHeavy: return "Action.FreeHands";
        // Any other refusal is put down to the item if it bars pickup or is already held, and
        // otherwise to its movement.
        default: return item.DisablePickup() || item.IsPickedUp() ? "Action.CantPickUp" : "Action.KeepsMoving";
    }
}

}  // namespace

InteractionHandler::InteractionHandler(Player& player, const InteractionDisplay& display)
    : player(player), inventory(player.GetInventory()), display(display), progressHandler(display) {
    display.previewObject->Object().SetActive(false);
}

Vec2& InteractionHandler::OriginWheelMousePosition() {
    return Global<WheelOrigin>().mousePosition;
}

bool InteractionHandler::IsBusy() const {
    // An item that is merely in use does not count as busy, so its use can be carried on and
    // ended.
    return currentInteraction || (inventory.IsBusy() && !inventory.UsingItem());
}

float InteractionHandler::Update(const Ray& viewRay, float timeStep, LayerMask raycastMask, LayerMask groundMask) {
    // Cleared in each frame, so the ghost goes away unless OfferDrop asks for it again.
    groundPreviewActive = false;
    float loss = 0;
    // While the wheel is open or the inventory is at work, targets, item use and hints all stand
    // still.
    if (!inventory.IsVisible() && !inventory.IsBusy()) {
        progressHandler.Reset();
        if (currentInteraction) {
            loss = UpdateInteraction(timeStep);
        } else if (const Ref<Item> held = inventory.ActiveItem(); !held || !held->InUse()) {
            UpdateTarget(viewRay, raycastMask);
        }
        // Asked anew, since the step above may have changed the held item or begun an interaction.
        if (const Ref<Item> held = inventory.ActiveItem(); held && !IsBusy()) {
            loss += UpdateItemUse(*held, timeStep);
            // Putting down something in use would leave the hands using it for ever.
            if (!nearestInteractive && !inventory.UsingItem()) OfferDrop(*held, viewRay, groundMask);
        }
        UpdateActionButtons();
    }
    // Outside the block above, as the wheel has conditions of its own.
    OfferWheel();
    return loss;
}

void InteractionHandler::UpdateHUD() {
    progressHandler.UpdateHUD();
    display.previewObject->Object().SetActive(groundPreviewActive);
}

void InteractionHandler::ResetProgress() {
    progressHandler.Reset();
    groundPreviewActive = false;
}

void InteractionHandler::Interrupt() {
    Log::Info("Interrupted!");
    if (currentInteraction) {
        // Only without an interaction, because abandoning one already stops the use of the item.
        AbandonInteraction();
    } else if (const Ref<Item> held = inventory.ActiveItem(); held && held->InUse()) {
        StopItemUse();
    }
    PlayDenied();
}

// Relies on the hits coming nearest first. A disabled interactive object lets the view through,
// while anything that is not interactive ends the search: a valve is found behind a disabled
// hatch, but not behind a wall. The distance is returned as it is, up to 30 metres, and the caller
// judges the reach.
InteractionHandler::Sighting InteractionHandler::FindNearestInteractiveObject(const Ray& ray, LayerMask layerMask) {
    const int count = Physics::RaycastAll(ray, Constants::INTERACT_RAYCAST_DISTANCE, raycastHits, layerMask);
    for (const RaycastHit& hit : std::span(raycastHits).first(count)) {
        bool isSeeThrough = false;
        for (const auto& component : hit.collider->Object().Components()) {
            auto* const interactive = dynamic_cast<IInteractiveObject*>(component.get());
            if (!interactive) continue;
            if (interactive->IsEnabled()) return {interactive, hit.distance};
            isSeeThrough = true;
        }
        if (!isSeeThrough) break;
    }
    return {};
}

std::optional<Vec3> InteractionHandler::TraceGroundHit(const Ray& ray, LayerMask layerMask) {
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, Constants::INTERACT_RAYCAST_GROUND, layerMask);
    // A slope that is too steep counts as no ground at all.
    return hit && hit->normal.y >= LEVEL_GROUND ? std::optional(hit->point) : std::nullopt;
}

float InteractionHandler::UpdateInteraction(float timeStep) {
    // While an action is beginning or finishing, the button is not read; letting go takes effect
    // once the routine is over.
    if (routine.IsRunning()) return 0;
    if (!GameInput::InteractHold() || !player.HasStamina()) {
        AbandonInteraction();
        // Letting go is silent; running out of stamina is heard.
        if (!player.HasStamina()) PlayDenied();
        return 0;
    }

    // Kept in a local, because the call below can lead to Interrupt, which clears the member.
    const Ref<Interaction> interaction = currentInteraction;
    float loss = interaction->UpdateInteraction(timeStep);
    if (const Ref<Item> held = inventory.ActiveItem(); held && held->InUse()) loss += held->UpdateUse(timeStep);

    // The mission has just heard of the progress, and may have answered with a blow.
    if (!currentInteraction) return loss;
    if (interaction->Progress() >= 1) {
        // currentInteraction stays set until that routine ends, and the test at the top keeps it
        // from being finished twice.
        StartAction(FinishInteraction(interaction));
    } else {
        progressHandler.SetInteract(true);
        progressHandler.SetProgress(interaction->Progress());
    }
    return loss;
}

void InteractionHandler::UpdateTarget(const Ray& viewRay, LayerMask raycastMask) {
    const auto [target, distance] = FindNearestInteractiveObject(viewRay, raycastMask);
    // Counts how long the same target has been in view; a new one starts again at 0.
    timer = target == nearestInteractive ? timer + Time::Delta() : 0;
    nearestInteractive = target;
    if (!target) return;

    progressHandler.SetFocus(true);
    progressHandler.SetName(target->GetLocalizedName().value_or(""));

    // What lies on the floor is farther from the eye than from the hand.
    const float reachScale = 1 + std::abs(viewRay.direction.y);
    if (const Ref<Interaction> interaction = target.As<Interaction>()) {
        // A level view reaches 1.5 metres. Looking 30 degrees down, the direction's y is -0.5 and
        // the reach 2.25; straight down it is 3.
        OfferInteraction(*interaction, distance <= Constants::INTERACT_DISTANCE_OBJECT * reachScale);
    } else if (const Ref<PointOfInterest> point = target.As<PointOfInterest>()) {
        // The point judges its own range, without the scale for the slope of the view.
        OfferPointOfInterest(*point, point->IsInRange(distance));
    } else if (const Ref<Item> item = target.As<Item>()) {
        const bool isInReach = distance <= Constants::INTERACT_DISTANCE_ITEM * reachScale;
        const Ref<CombineItem> held = inventory.ActiveItem().As<CombineItem>();
        if (held && held->CanCombine(*item)) {
            OfferCombination(*held, *item, isInReach);
        } else {
            // Here `held` is a part that does not fit this item, so the pickup will be refused.
            OfferPickup(*item, isInReach, static_cast<bool>(held));
        }
    }
}

void InteractionHandler::OfferInteraction(Interaction& interaction, bool isInReach) {
    const Ref<Item> held = inventory.ActiveItem();
    const std::string_view itemAction = held ? held->GetCustomAction() : "";
    const InteractionQueryResult result = interaction.IsInteractionPossible(held, refusal);
    // The check of what lies beyond reach only tells what he would meet there.
    if (isInReach) lastInteractionResult = result;

    if (result == InteractionQueryResult::Ok) {
        // When it can be done, the held item names the action; when it cannot, the interaction's
        // own name comes first.
        progressHandler.SetAction(FirstOf(itemAction, interaction.GetCustomAction()));
        if (!isInReach) return Refuse(LocaMgr::GetLocaText("Action.TooFar"), GameInput::BeginInteract());
        progressHandler.SetInteract(true);
        if (GameInput::BeginInteract()) StartAction(BeginInteraction(interaction));
        return;
    }
    progressHandler.SetAction(FirstOf(interaction.GetCustomAction(), itemAction));
    // A busy interaction shows its name but neither a refusal nor the denied sound.
    if (result != InteractionQueryResult::Busy) {
        Refuse(FirstOf(refusal, LocaMgr::GetLocaText("Action.NotPossible")), GameInput::BeginInteract());
    }
}

void InteractionHandler::OfferPointOfInterest(PointOfInterest& point, bool isInReach) {
    const Ref<Item> held = inventory.ActiveItem();
    // Not offered while an action runs, so that an item already on its way is not handed over
    // again.
    const bool canHandOver = held && point.CanDrop(*held) && !routine.IsRunning();
    // An item without a name is still handed over, but under the point's own action text.
    if (canHandOver && held->GetLocalizedName()) {
        const bool isPerson = point.GetInteractiveIcon() == InteractiveIcon::NPC;
        progressHandler.SetActionLocalized(
            LocaMgr::Format(isPerson ? "Action.Give" : "Action.DropAt", *held->GetLocalizedName()));
    } else {
        progressHandler.SetAction(point.GetCustomAction());
    }
    if (!isInReach) return Refuse(LocaMgr::GetLocaText("Action.TooFar"), GameInput::Interact());

    progressHandler.SetInteract(true);
    if (!GameInput::Interact()) return;
    if (canHandOver) {
        StartAction(DropAt(point));
    } else {
        point.Interact();
    }
}

void InteractionHandler::OfferCombination(CombineItem& held, Item& target, bool isInReach) {
    progressHandler.SetAction(FirstOf(held.GetCustomAction(), target.GetCustomAction()));
    if (!isInReach) return Refuse(LocaMgr::GetLocaText("Action.TooFar"), GameInput::BeginInteract());
    progressHandler.SetInteract(true);
    if (GameInput::BeginInteract()) StartAction(CombineItems(held, target));
}

void InteractionHandler::OfferPickup(Item& item, bool isInReach, bool holdsPart) {
    // Shown once he has looked at the same item for more than a second within reach.
    if (isInReach && timer > TOOLTIP_DELAY) progressHandler.SetTooltip(item.GetLocalizedDesc().value_or(""));

    const InteractionQueryResult result = inventory.CanPickup(item);
    if (isInReach) lastInteractionResult = result;
    // Comes before the test of the reach, so a full inventory is reported from afar as well.
    if (result != InteractionQueryResult::Ok) {
        return Refuse(LocaMgr::GetLocaText(PickupRefusal(item, result)), GameInput::Pickup());
    }
    // A part in his hands only ever offers to combine.
    if (holdsPart) return Refuse(LocaMgr::GetLocaText("Action.FreeHands"), GameInput::Pickup());

    progressHandler.SetAction(FirstOf(item.GetPickUpAction(), "Action.Pickup"));
    if (!isInReach) return Refuse(LocaMgr::GetLocaText("Action.TooFar"), GameInput::Pickup());
    progressHandler.SetPickup(true);
    if (GameInput::Pickup()) player.StartRoutine(inventory.Pickup(item));
}

float InteractionHandler::UpdateItemUse(Item& held, float timeStep) {
    if (!held.CanUseAnytime()) return 0;

    const bool isWanted = GameInput::UseItem() || GameInput::UseItemAlt();
    // Either button keeps the use going, so changing from one to the other does not change the
    // mode.
    if (held.InUse() && isWanted) return held.UpdateUse(timeStep);
    if (held.InUse()) {
        StopItemUse();
    } else if (isWanted) {
        // The main button gives mode 0 and the other mode 1; with both pressed, the main one wins.
        BeginItemUse(GameInput::UseItem() ? 0 : 1, false);
    }
    // The frames that start or stop the use cost nothing.
    return 0;
}

void InteractionHandler::OfferDrop(const Item& held, const Ray& viewRay, LayerMask groundMask) {
    const std::optional<Vec3> spot = inventory.CanDrop() ? TraceGroundHit(viewRay, groundMask) : std::nullopt;
    if (!spot) return;

    groundPreviewActive = true;
    MeshRenderer& ghost = *display.previewObject;
    // The mesh is set only when another item is held than the one shown last.
    if (auto mesh = held.PreviewMesh(); mesh != ghost.GetMesh()) ghost.SetMesh(std::move(mesh));
    ghost.GetTransform().SetPose(*spot, NO_ROTATION);
    progressHandler.SetPickup(true);
    progressHandler.SetAction("Action.Drop");

    // The ghost and the hint stay visible in such a zone, but the key is answered with the zone's
    // reason.
    if (!inventory.NoDropZone().empty()) {
        Refuse(LocaMgr::GetLocaText(inventory.NoDropZone()), GameInput::Pickup());
    } else if (GameInput::Pickup()) {
        player.StartRoutine(inventory.DropActiveItem(*spot, NO_ROTATION));
    }
}

void InteractionHandler::UpdateActionButtons() const {
    using ButtonType = TouchButtonActivator::ButtonType;
    const Ref<Item> held = inventory.ActiveItem();
    const bool isUsable = held && held->CanUseAnytime();
    // Called without a usable item too, which turns both buttons off.
    display.touchAvailability->ShowButton(ButtonType::PrimaryAction, isUsable && held->MobilePrimaryActionButton());
    display.touchAvailability->ShowButton(ButtonType::SecondaryAction, isUsable && held->MobileSecondaryActionButton());
}

void InteractionHandler::OfferWheel() {
    // A second opening would take a second level of the pause, which nothing releases.
    if (!GameInput::OpenInventory() || IsBusy() || !inventory.CanOpen() || inventory.IsVisible()) return;
    // With something heavy in his hands he gets a hint instead of the wheel.
    if (inventory.IsHeavy()) {
        inventory.HintInventoryDisabled();
    } else {
        // Update resets no hints while the wheel is visible, so they are cleared before it opens.
        ResetProgress();
        inventory.Open();
    }
}

void InteractionHandler::Refuse(std::string_view text, bool hasTried) {
    progressHandler.SetNotPossible(text);
    // The text stands as long as he looks; the sound needs an attempt in this frame.
    if (hasTried) PlayDenied();
}

void InteractionHandler::BeginItemUse(int useMode, bool isInteraction) {
    // The handle is kept so that BeginInteraction can wait for it and StopItemUse can cancel it.
    handsRising = player.StartRoutine(inventory.BeginUseActiveItem(player, useMode, isInteraction));
}

void InteractionHandler::StopItemUse() {
    // It would wait for a pose that the hands are no longer going to reach.
    handsRising.Stop();
    player.StartRoutine(inventory.StopUseActiveItem(player));
}

void InteractionHandler::AbandonInteraction() {
    // Needs a current interaction. The member is cleared before the call, so whatever the call
    // sets off finds none and cannot abandon it a second time.
    std::exchange(currentInteraction, nullptr)->InterruptInteraction();
    StopItemUse();
}

void InteractionHandler::StartAction(Routine action) {
    // An action that comes while another is running is dropped, not queued.
    if (!routine.IsRunning()) routine = player.StartRoutine(std::move(action));
}

Routine InteractionHandler::BeginInteraction(Ref<Interaction> interaction) {
    // Set before the first wait, so that IsBusy and Interrupt know of it while he is still being
    // moved into place.
    currentInteraction = interaction;
    if (const Ref<Transform> spot = interaction->AlignTo()) {
        const Vec3 angles = spot->Euler();
        // Turns him to the spot's y angle and tilts the view to its x angle, over half a second.
        co_await player.MoveTowards(spot->Position(), angles.y, angles.x, ALIGN_TIME, true);
    }

    // At each of these steps, a blow may have interrupted it.
    if (!currentInteraction) co_return;
    const int useMode = interaction->BeginInteraction(inventory.ActiveItem());
    if (!currentInteraction) co_return;
    BeginItemUse(useMode, true);
    // The interaction hears that it has properly begun only after the hands' routine is over.
    co_await handsRising;
    if (currentInteraction) interaction->PostBeginInteraction();
}

Routine InteractionHandler::FinishInteraction(Ref<Interaction> interaction) {
    const bool removeItem = interaction->FinishInteraction();
    // The item is taken out of use before it may be removed, since stopping works on the active
    // item.
    co_await inventory.StopUseActiveItem(player);
    if (removeItem) co_await inventory.RemoveActiveItem(true);

    // A blow during the waits may have cleared it already.
    if (currentInteraction) progressHandler.SetProgress(currentInteraction->Progress());
    currentInteraction = nullptr;
}

// The Refs are taken by value, because a coroutine keeps copies in its frame, while a plain
// reference could dangle after a wait.
Routine InteractionHandler::CombineItems(Ref<CombineItem> combineItem, Ref<Item> target) {
    co_await combineItem->Combine(inventory, target);
}

Routine InteractionHandler::DropAt(Ref<PointOfInterest> point) {
    // Noted before the removal, as the point needs the item after it has left his hands.
    const Ref<Item> item = inventory.ActiveItem();
    co_await inventory.RemoveActiveItem(false);
    point->Drop(*item);
}

}  // namespace com::brantov::vorlune
