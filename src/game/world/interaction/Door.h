#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Prefab.h"
#include "game/world/interaction/DoorParticles.h"
#include "game/world/interaction/Interaction.h"

namespace engine {
class Animation;
class AudioClip;
class PropertyBlock;
}  // namespace engine

namespace com::brantov::vorlune {

class SmokeQuad;

/// A door, gate or window. Each completion moves it to its other state, which counts once the movement has ended.
/// While it is open and uncovered, smoke passes.
class Door final : public Interaction {
public:
    using StateChanged = Event<>;

    Door();
    ~Door() override;

    static void Describe(Schema<Door>& schema);
    static const Registry<Door>& List();

    std::string_view GetCustomAction() const override { return isOpen ? "Action.Close" : "Action.Open"; }
    bool ShouldShowHint() const override;
    InteractionQueryResult IsInteractionPossible(Ref<Item> item, std::string& reason) override;
    int BeginInteraction(Ref<Item> item) override;
    /// The list of the state that it is about to leave.
    const EffectList& GetActionEffectDescription() const override;
    bool FinishInteraction() override;

    /// Runs the completion of its present state, and leaves the door where it is.
    void TriggerWithoutAnimation();
    /// After `countdown` seconds and any movement, toggles it unless it is in that state by then.
    void ChangeDoorDelayed(bool open, float countdown);
    void PlayOpenDoorSound();
    void PlayCloseDoorSound();

    bool IsOpen() const { return isOpen; }
    bool IsMoving() const { return isMoving; }
    /// A smoke curtain hangs in the opening.
    bool IsCovered() const { return isCovered; }
    void SetIsCovered(bool value) { isCovered = value; }
    /// The number by which rooms and their connections name it.
    int Hash() const { return hash; }
    /// Of the opening, in square metres.
    float Area() const { return area; }
    float SmokeExitAreaScale() const { return smokeExitAreaScale; }

    /// Smoke seeping through; a strength of 0 ends it.
    void ShowSmokeIndicator(float strength);
    void ShowSmokeIndicator(float strength, std::optional<Vec3> direction, const PropertyBlock& properties);
    bool IsSmokeIndicatorOn() const;
    /// For a room's exit: which way is out, so that its smoke blows there however the door was hung.
    void SetSmokeExitDirection(Vec3 direction);
    /// Smoke streaming out into the open.
    void ShowSmokeExitEffect(bool enable);
    void SetSmokeExitEffect(float strength);
    void ShowSmokeQuad(bool show);
    void SetSmokeQuad(const PropertyBlock& properties);

    /// At the end of each movement.
    StateChanged OnStateChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void CreateSmokeQuad();
    float MeasureArea() const;
    bool IsWrongDirection() const;
    void PlaySound(const Asset<AudioClip>& clip);
    Routine AnimateDoor(bool open, std::string itemName);
    void EndMovement(bool open, const std::string& itemName);
    Routine ChangeDoor(bool open, float countdown);

    EffectList closeEffectDescriptions;
    int hash = 0;
    Ref<Animation> doorAnimation;  ///< with the clips "open" and "close"
    bool startOpen = false;
    float autoCloseAfter = 0;  ///< seconds; 0 for never
    Asset<AudioClip> clipOpen;
    Asset<AudioClip> clipClose;
    int useDirection = 0;  ///< above 0: only from the side that it faces; below 0: only from behind
    Prefab smokeexitEffect;
    Ref<Transform> exitEffectParent;
    Prefab smokeIndicator;
    float smokeQuadWidthScale = 1;
    float smokeExitAreaScale = 1;

    bool isMoving = false;
    bool isOpen = false;
    bool isCovered = false;
    float area = 0;
    float closingTime = 0;
    std::optional<Vec3> smokeExitDirection;
    DoorParticles smokeExit;
    DoorParticles smokeHint;
    std::unique_ptr<SmokeQuad> smokeQuad;
};

}  // namespace com::brantov::vorlune
