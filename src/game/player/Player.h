#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/player/AirHandler.h"
#include "game/player/AttributeEffect.h"
#include "game/player/DamageEffect.h"
#include "game/player/GoalHint.h"
#include "game/player/Hazards.h"
#include "game/player/InteractionDisplay.h"
#include "game/player/Locomotion.h"
#include "game/player/MissionClock.h"
#include "game/player/PlayerSounds.h"
#include "game/player/ScriptedMoves.h"
#include "game/player/StaminaHandler.h"

namespace com::brantov::vorlune {

class FinalReport;
class GameHints;
class GameOver;
class IExternalControl;
class IngameMenu;
class InteractionHandler;
class Objectives;

/// The one firefighter, seen from inside. He switches his object off when created and starts with every lock set; the
/// mission wakes and frees him.
///
/// This class is what the rest of the game talks to, and the order of his work in a frame. The work itself is done by
/// its members.
class Player final : public Component, public Singleton<Player> {
public:
    /// What his input is barred from. Locks don't count: one release undoes any number of settings.
    enum class Lock { None, Move, Look, Interact };
    static constexpr std::array AllLocks{Lock::Move, Lock::Look, Lock::Interact};

    static void Describe(Schema<Player>& schema);

    Player();
    ~Player() override;

    /// The player, if this is his controller; his other colliders don't count.
    static Ref<Player> IsPlayer(const Collider& collider);
    static bool IsXRDeviceActive();

    /// Stops and restarts time. Pauses nest, and their count outlives the scene: each opener releases its own.
    static void SetPause(bool isPaused);
    static bool IsPaused();
    static Event<bool>& OnPauseChanged();

    void SetLock(bool isSet, std::span<const Lock> locks);
    void SetLock(bool isSet, std::same_as<Lock> auto... locks) { SetLock(isSet, std::array{locks...}); }
    bool IsLocked(Lock lock) const;

    // Where he is and how he moves.
    Vec3 Position() const { return GetTransform().Position(); }
    Vec3 Forward() const { return GetTransform().Forward(); }
    float Heading() const { return GetTransform().Euler().y; }
    Transform& Head() const { return *headTransform; }
    Camera& GetCamera() const { return *playerCamera; }
    CharacterController& GetController() const { return *characterController; }
    /// Through the middle of the screen, as of this frame's input.
    const Ray& ViewRay() const { return currentViewRay; }
    bool IsCrouching() const { return locomotion.IsCrouching(); }
    bool IsBeingMoved() const { return scriptedMoves.IsBeingMoved(); }
    bool RunMode() const { return locomotion.RunMode(); }
    /// Metres a second, whatever moved him.
    float Speed() const { return glm::length(locomotion.Velocity()); }
    Vec3 LocalSpeed() const { return locomotion.LocalSpeed(); }
    /// Degrees a second, positive to the left.
    float TurnSpeed() const { return locomotion.MeasuredTurnSpeed(); }
    /// As his own looking last left it; positive is down.
    float Pitch() const { return locomotion.Pitch(); }
    /// Degrees a second: x of the pitch, y of the heading.
    Vec2 LookSpeed() const { return locomotion.LookSpeed(); }

    // Moving him.
    Routine MoveTowards(Vec3 endPos, std::optional<float> endHeading, std::optional<float> endPitch, float duration,
                        bool interruptable);
    void StartMoveTowards(Vec3 endPos, std::optional<float> endHeading, std::optional<float> endPitch, float duration);
    void Place(Vec3 position, std::optional<float> heading = {});
    /// Turns his view there over the next frames, until he turns it himself.
    void ForceLookAt(Vec3 positionWS);
    void SetExternalControl(Ref<IExternalControl> control) { externalControl = control; }
    void SetBodyVisible(bool visible, float duration);
    /// Mind the name: true lets them sound.
    void PauseFootsteps(bool on) { sounds.AllowFootsteps(on); }

    // What he carries.
    Inventory& GetInventory() const { return *inventory; }
    Ref<Item> ActiveItem() const;
    bool IsInventoryOpen() const;
    /// The key of the text that says why nothing may be put down here; empty where it may.
    const std::string& NoDropZone() const;
    void SetNoDropZone(std::string reasonKey);
    void PlayItemSound(int index);
    void StopItemSound();
    bool IsLampOn() const { return headLight->IsActiveSelf(); }
    InteractionHandler& GetInteractionHandler() const { return *interactionHandler; }

    // How he is.
    /// 0..1
    float Stamina() const { return staminaHandler.Value(); }
    bool HasStamina() const { return !staminaHandler.IsLow(); }
    bool IsKnockedOut() const { return staminaHandler.Value() == 0; }
    /// 0..1
    float Air() const { return airHandler.Value(); }
    /// The mask is on, and has air.
    bool IsSCBAActive() const { return scbaActive && Air() > 0; }
    /// The mask is on, and has none.
    bool IsSCBAEmpty() const { return scbaActive && Air() <= 0; }
    bool IsInSmokedRoom() const { return hazards.IsInSmokedRoom(); }
    float Heat() const { return hazards.Heat(); }
    /// He has fainted, or the final report shows.
    bool IsGameOver() const { return isGameOver; }

    /// The one way in which the world hurts him. It counts a failure, and ends the game when it takes his last stamina.
    /// A blast or a shock throws him away from `refPosition`.
    void ApplyEffect(DamageEffect reactionEffect, bool interruptAction, Vec3 refPosition);
    /// A bare change of stamina, with a cry. It neither counts nor ends the game.
    void ApplyDamage(float staminaChange);
    void PlayDamageSound() { sounds.PlayDamageSound(); }
    void RefillSCBA();

    // For the world's trigger volumes.
    void ChangeDangerousArea(IDangerousArea& area, bool enter) { hazards.ChangeDangerousArea(area, enter); }
    void OnEnterFireArea(FlammableObject& fire) { hazards.ChangeFireArea(fire, true); }
    void OnLeaveFireArea(FlammableObject& fire) { hazards.ChangeFireArea(fire, false); }
    /// One frame of water on every area he stands in. True if any got cooler.
    bool HandleRoomCooling() { return hazards.HandleRoomCooling(); }

    // His HUD.
    /// The mission clock runs.
    bool TrackTime() const { return trackTime; }
    void SetTrackTime(bool value) { trackTime = value; }
    void ShowTime(bool visible) { clock.Show(visible); }
    void ShowGoalComplete(std::string_view name) { goalHint.ShowGoalComplete(name); }
    /// Ends his part in the mission for good.
    void ShowFinalReport();

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// These two return how hard he works in this frame, in stamina a second.
    float UpdateInput(float timeStep);
    float HandleControls(float timeStep);
    void HandleLookInput();
    void HandleMenuInput();
    void ToggleSCBA();

    void UpdateVitals(float interactionAmount);
    void UpdateFaint();
    bool IsHeadBobbingAllowed() const;
    Ref<Item> HeavyItem() const;
    void ConnectPointerMenus();
    /// Clears the screen of HUD and pad, for the panel that ends the mission.
    void MakeWayForPanel();
    Routine HandleGameOver(std::string reason);

    Ref<CharacterController> characterController;
    Ref<Transform> headTransform;
    Ref<SceneObject> headLight;
    Ref<Inventory> inventory;
    LayerMask interactionRaycastLayer = LayerMask::All();
    LayerMask groundRaycastLayer = LayerMask::All();

    Ref<SceneObject> hudRoot;
    Ref<SceneObject> playerHUD;
    std::vector<Ref<SceneObject>> uiSCBA;
    InteractionDisplay interactionDisplay;
    Ref<GameHints> gameHints;
    Ref<Objectives> panelObjective;
    Ref<IngameMenu> inGameMenu;
    Ref<GameOver> gameOver;
    Ref<FinalReport> finalReport;

    Locomotion locomotion{*this};
    ScriptedMoves scriptedMoves{*this};
    PlayerSounds sounds{*this};
    StaminaHandler staminaHandler;
    AirHandler airHandler;
    AttributeEffect attributeEffects{*this};
    Hazards hazards{*this, attributeEffects};
    MissionClock clock;
    GoalHint goalHint;
    std::unique_ptr<InteractionHandler> interactionHandler;

    Ref<Camera> playerCamera;
    Ref<OverlayFX> overlayFX;
    Ref<IExternalControl> externalControl;
    Ray currentViewRay;
    unsigned lockFlags = 0;
    float skipInput = 0;  // seconds
    float lowStaminaFaint = 0;
    bool scbaActive = false;
    bool trackTime = false;
    bool isGameOver = false;
    bool isSkipPressed = false;  // the interact input went down during the talk that is still on
};

}  // namespace com::brantov::vorlune
