#pragma once

#include <optional>
#include <string>

#include "engine/physics/Physics.h"
#include "game/player/InteractionProgressHandler.h"
#include "game/world/interaction/IInteractiveObject.h"

namespace com::brantov::vorlune {

class CombineItem;
class Interaction;
class PointOfInterest;

/// Works out what the player is aiming at and what he may do with it, says so on the HUD, and does it when he presses
/// the button: timed interactions, examining, giving, combining, picking up, using and putting down.
///
/// Whatever takes longer than a frame runs as a routine on the player. A steady frame allocates nothing.
class InteractionHandler {
public:
    struct Sighting {
        Ref<IInteractiveObject> object;
        float distance = 0;
    };

    InteractionHandler(Player& player, const InteractionDisplay& display);

    /// Returns the stamina a second that his work costs in this frame.
    float Update(const Ray& viewRay, float timeStep, LayerMask raycastMask, LayerMask groundMask);
    void UpdateHUD();
    void ResetProgress();
    /// Ends a running interaction, or the use of an item, at once.
    void Interrupt();

    /// His hands are at work, so that he can neither walk nor look round. Merely using an item does not count.
    bool IsBusy() const;
    /// What the cross-hair last rested on, in reach or not.
    Ref<IInteractiveObject> Target() const { return nearestInteractive; }
    Ref<Interaction> CurrentInteraction() const { return currentInteraction; }
    InteractionQueryResult LastInteractionResult() const { return lastInteractionResult; }

    /// Anything without an interactive component blocks the view; disabled objects are looked through.
    Sighting FindNearestInteractiveObject(const Ray& ray, LayerMask layerMask);
    /// Level floor within reach.
    static std::optional<Vec3> TraceGroundHit(const Ray& ray, LayerMask layerMask);

    /// Where the mouse was when the item wheel last opened.
    static Vec2& OriginWheelMousePosition();
    /// While set, look input is ignored. It clears itself when the look control comes to rest.
    bool IgnoreLookUntilCentered = false;

private:
    float UpdateInteraction(float timeStep);
    void UpdateTarget(const Ray& viewRay, LayerMask raycastMask);
    /// Beyond reach, each says what he would be offered there, and that he has to step closer.
    void OfferInteraction(Interaction& interaction, bool isInReach);
    void OfferPointOfInterest(PointOfInterest& point, bool isInReach);
    void OfferCombination(CombineItem& held, Item& target, bool isInReach);
    /// `holdsPart`: he holds a part that does not combine with it.
    void OfferPickup(Item& item, bool isInReach, bool holdsPart);
    float UpdateItemUse(Item& held, float timeStep);
    void OfferDrop(const Item& held, const Ray& viewRay, LayerMask groundMask);
    void UpdateActionButtons() const;
    void OfferWheel();

    void Refuse(std::string_view text, bool hasTried);
    void BeginItemUse(int useMode, bool isInteraction);
    void StopItemUse();
    void AbandonInteraction();

    /// One of the four routines below at a time.
    void StartAction(Routine action);
    Routine BeginInteraction(Ref<Interaction> interaction);
    Routine FinishInteraction(Ref<Interaction> interaction);
    Routine CombineItems(Ref<CombineItem> combineItem, Ref<Item> target);
    Routine DropAt(Ref<PointOfInterest> point);

    Player& player;
    Inventory& inventory;
    const InteractionDisplay& display;
    InteractionProgressHandler progressHandler;

    Physics::Hits raycastHits;
    std::string refusal;
    Ref<IInteractiveObject> nearestInteractive;
    float timer = 0;  // seconds on that target
    Ref<Interaction> currentInteraction;
    InteractionQueryResult lastInteractionResult = InteractionQueryResult::Ok;
    RoutineHandle routine;
    RoutineHandle handsRising;
    bool groundPreviewActive = false;
};

}  // namespace com::brantov::vorlune
