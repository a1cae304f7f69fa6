/*
 * Runs the player's frame: input comes first, then the stamina and air it costs, then the HUD, the
 * faint overlay and the sounds. Motion, hazards and the clock follow in the late update. Harm
 * enters through ApplyEffect, which takes stamina and starts the game-over routine once none is
 * left. Input is held back by the lock bits, by the game-over flag and by a short countdown after
 * the menu closes. The pause count lives in global state, apart from the player object.
 */
#include "game/player/Player.h"

#include <limits>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/input/GameInput.h"
#include "game/input/PointerMenuResponder.h"
#include "game/mission/Dialog.h"
#include "game/mission/Failures.h"
#include "game/mission/Mission.h"
#include "game/mission/Statistics.h"
#include "game/player/IExternalControl.h"
#include "game/player/InteractionHandler.h"
#include "game/shell/GameConfig.h"
#include "game/shell/LocaMgr.h"
#include "game/ui/hud/FinalReport.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/hud/GameOver.h"
#include "game/ui/hud/Objectives.h"
#include "game/ui/hud/OverlayFX.h"
#include "game/ui/menus/IngameMenu.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune {

namespace {

constexpr float LOOK_CENTERED = 0.1f;
constexpr float INPUT_GAP_AFTER_MENU = 0.1f;  // seconds, so that the press that closed it does not reach the game
constexpr float LOW_AIR = 0.1666f;
constexpr float EXHAUSTION_FAINT_STRENGTH = 0.5f;
constexpr float PUSHBACK_DISTANCE = 1;
constexpr float GAME_OVER_FAINT_TIME = 2;

struct PauseState {
    int counter = 0;
    Event<bool> onChanged;
};

// Gives each lock its own bit: Move is 2, Look 4 and Interact 8, so all three together make 14.
// None maps to 1, which the tests for the other three don't see.
constexpr unsigned BitOf(Player::Lock lock) {
    return 1u << static_cast<unsigned>(lock);
}

}  // namespace

REGISTER_COMPONENT(Player);

// The fields marked Required are dereferenced elsewhere without a null test. uiSCBA may stay
// empty, since it is only looped over. The DescribeIn calls let the member objects add their own
// fields to the player's schema.
void Player::Describe(Schema<Player>& schema) {
    schema.Field("characterController", &Player::characterController).Required();
    schema.Field("headTransform", &Player::headTransform).Required();
    schema.Field("headLight", &Player::headLight).Required();
    schema.Field("inventory", &Player::inventory).Required();
    schema.Field("interactionRaycastLayer", &Player::interactionRaycastLayer);
    schema.Field("groundRaycastLayer", &Player::groundRaycastLayer);
    schema.Field("hudRoot", &Player::hudRoot).Required();
    schema.Field("playerHUD", &Player::playerHUD).Required();
    schema.Field("uiSCBA", &Player::uiSCBA);
    schema.Field("gameHints", &Player::gameHints).Required();
    schema.Field("panelObjective", &Player::panelObjective).Required();
    schema.Field("inGameMenu", &Player::inGameMenu).Required();
    schema.Field("gameOver", &Player::gameOver).Required();
    schema.Field("finalReport", &Player::finalReport).Required();

    InteractionDisplay::DescribeIn(schema, &Player::interactionDisplay);
    Locomotion::DescribeIn(schema, &Player::locomotion);
    ScriptedMoves::DescribeIn(schema, &Player::scriptedMoves);
    PlayerSounds::DescribeIn(schema, &Player::sounds);
    StaminaHandler::DescribeIn(schema, &Player::staminaHandler);
    AirHandler::DescribeIn(schema, &Player::airHandler);
    AttributeEffect::DescribeIn(schema, &Player::attributeEffects);
    MissionClock::DescribeIn(schema, &Player::clock);
    GoalHint::DescribeIn(schema, &Player::goalHint);
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// InteractionHandler, which the header only declares.
Player::Player() = default;
Player::~Player() = default;

// Compares addresses, so a collider counts only if it is the very controller of the current
// instance. The result is also null while there is no instance.
Ref<Player> Player::IsPlayer(const Collider& collider) {
    const Ref<Player> player = Instance();
    return player && player->characterController.Get() == &collider ? player : nullptr;
}

bool Player::IsXRDeviceActive() {
    return Global<Device>().headMountedDisplay.isRunning;
}

void Player::SetPause(bool isPaused) {
    const bool wasPaused = IsPaused();
    PauseState& pause = Global<PauseState>();
    // Clamped at zero, so a surplus release is dropped and can't cancel a later pause. With two
    // openers the count goes 1, 2; the first release leaves 1 and time stays stopped, the second
    // reaches 0 and restarts it.
    pause.counter = std::max(pause.counter + (isPaused ? 1 : -1), 0);
    // Only a crossing between zero and above goes further, so listeners hear of a nested pause
    // once at its start and once at its end.
    if (IsPaused() == wasPaused) return;

    Time::SetScale(isPaused ? 0 : 1);
    pause.onChanged.Raise(isPaused);
}

bool Player::IsPaused() {
    return Global<PauseState>().counter > 0;
}

Event<bool>& Player::OnPauseChanged() {
    return Global<PauseState>().onChanged;
}

void Player::SetLock(bool isSet, std::span<const Lock> locks) {
    // With all three set (14), releasing Move gives 14 & ~2 = 12, and Look and Interact stay
    // locked.
    for (const Lock lock : locks) lockFlags = isSet ? lockFlags | BitOf(lock) : lockFlags & ~BitOf(lock);
    // Progress is lost on a release as well as on a lock, even if no bit changed. The handler must
    // exist by now, so locks can be set only once OnCreate has made it.
    interactionHandler->ResetProgress();
}

bool Player::IsLocked(Lock lock) const {
    return (lockFlags & BitOf(lock)) != 0;
}

Routine Player::MoveTowards(Vec3 endPos, std::optional<float> endHeading, std::optional<float> endPitch, float duration,
                            bool interruptable) {
    return scriptedMoves.MoveTowards(endPos, endHeading, endPitch, duration, interruptable);
}

void Player::StartMoveTowards(Vec3 endPos, std::optional<float> endHeading, std::optional<float> endPitch,
                              float duration) {
    StartRoutine(MoveTowards(endPos, endHeading, endPitch, duration, false));
}

void Player::Place(Vec3 position, std::optional<float> heading) {
    GetTransform().SetPosition(position);
    // Sets the whole rotation, so a given heading also levels pitch and roll to zero. Without one
    // he keeps the rotation he had.
    if (heading) GetTransform().SetEuler({0, *heading, 0});
}

void Player::ForceLookAt(Vec3 positionWS) {
    if (!IsXRDeviceActive()) locomotion.ForceLookAt(positionWS);
}

void Player::SetBodyVisible(bool visible, float duration) {
    StartRoutine(scriptedMoves.ChangeBodyVisibility(visible, duration));
}

Ref<Item> Player::ActiveItem() const {
    return inventory->ActiveItem();
}

// Null unless the inventory reports a heavy load, so callers learn from one test both that he is
// burdened and by what.
Ref<Item> Player::HeavyItem() const {
    return inventory->IsHeavy() ? ActiveItem() : nullptr;
}

bool Player::IsInventoryOpen() const {
    return inventory->IsVisible();
}

const std::string& Player::NoDropZone() const {
    return inventory->NoDropZone();
}

void Player::SetNoDropZone(std::string reasonKey) {
    inventory->SetNoDropZone(std::move(reasonKey));
}

void Player::PlayItemSound(int index) {
    if (const Ref<Item> held = ActiveItem()) held->PlaySound(index);
}

void Player::StopItemSound() {
    if (const Ref<Item> held = ActiveItem()) held->StopSound();
}

// The knockout test comes after the switch, so it sees the stamina this very effect has left.
// ApplyDamage alone can bring him to zero without ending the game; the next effect then ends it,
// even one that takes no stamina itself.
void Player::ApplyEffect(DamageEffect reactionEffect, bool interruptAction, Vec3 refPosition) {
    if (reactionEffect == DamageEffect::None) return;
    Log::Info("Apply effect {}, interrupt={}", EnumName(reactionEffect), interruptAction);
    if (interruptAction) interactionHandler->Interrupt();

    switch (reactionEffect) {
        case DamageEffect::Explosion:
            // The loss shrinks in a straight line with distance: the full change at the blast,
            // none from 1 / STAMINA_EXPLOSION_FALLOFF on. If the falloff were 0.1, a blast 5 units
            // away would cost half. The clamp keeps distant blasts from giving stamina back.
            ApplyDamage(Constants::STAMINA_EXPLOSION_CHANGE *
                        Clamp01(1 - Constants::STAMINA_EXPLOSION_FALLOFF * glm::distance(Position(), refPosition)));
            // Both kinds of explosion share the pushback and the failure count; only the loss of
            // stamina is particular to the first.
            [[fallthrough]];
        case DamageEffect::ExplosionNoDamage:
            StartRoutine(scriptedMoves.HandlePushback(PUSHBACK_DISTANCE, refPosition));
            Failures::Count(Failures::Type::InsideExplosion);
            break;
        case DamageEffect::Shock:
            ApplyDamage(Constants::STAMINA_SHOCK_CHANGE);
            StartRoutine(scriptedMoves.HandlePushback(PUSHBACK_DISTANCE, refPosition));
            attributeEffects.ApplyShock();
            Failures::Count(Failures::Type::Shocked);
            break;
        case DamageEffect::Smoke:
            ApplyDamage(Constants::STAMINA_COUGH_CHANGE);
            Failures::Count(Failures::Type::Smoked);
            break;
        case DamageEffect::Fire:
            ApplyDamage(Constants::STAMINA_FIRE_CHANGE);
            Failures::Count(Failures::Type::Burned);
            break;
        case DamageEffect::Heat:
            // Scaled by the present heat. At a heat of zero the stamina change is zero too, yet
            // the cry and the failure count remain.
            ApplyDamage(Constants::STAMINA_HEAT_CHANGE * Heat());
            Failures::Count(Failures::Type::Heat);
            break;
        case DamageEffect::None: break;
    }
    // Once HandleGameOver has raised the flag, further hits still count and hurt but start no
    // second routine.
    if (IsKnockedOut() && !isGameOver) StartRoutine(HandleGameOver(std::string(EnumName(reactionEffect))));
}

void Player::ApplyDamage(float staminaChange) {
    staminaHandler.ApplyDelta(staminaChange);
    PlayDamageSound();
}

// The air is reset first, so that the smoke check and the next sound update work with the new
// amount.
void Player::RefillSCBA() {
    airHandler.Reset();
    attributeEffects.CheckForSmokedRoom();
    sounds.StopAirAlert();
}

// Takes the reason by value, because it is read again after the wait, when the caller's temporary
// is long gone.
Routine Player::HandleGameOver(std::string reason) {
    // Raised before the wait, so that the following updates handle no input, vitals or HUD while
    // the faint plays.
    isGameOver = true;
    sounds.StopAirAlert();
    if (const Ref<Mission> mission = Mission::Active()) mission->OnFailed();
    Log::Info("GAME OVER!");
    SetLock(true, AllLocks);

    co_await overlayFX->PlaybackFaint(GAME_OVER_FAINT_TIME);
    gameOver->Show(LocaMgr::GetLocaText("GameOver.{0}", reason));
    MakeWayForPanel();
}

void Player::ShowFinalReport() {
    isGameOver = true;
    // An open menu may have left hudRoot switched off, and with the flag raised HandleMenuInput no
    // longer runs to switch it on again.
    hudRoot->SetActive(true);
    finalReport->Object().SetActive(true);
    MakeWayForPanel();
}

void Player::MakeWayForPanel() {
    playerHUD->SetActive(false);
    GameInput::SetCursorVisibility(true);
    if (const Ref<PointerMenuResponder> responder = PointerMenuResponder::Instance()) {
        responder->ChangePointerMenuActivity(true);
    }
}

// Besides checking, this finds the camera and the overlay that later code uses without a test, so
// it has to come before OnCreate, which hands the overlay on. RunSpeed also divides the speed in
// OnUpdate; exceeding a walking speed of zero or more keeps that divisor positive.
void Player::OnValidate() {
    if (locomotion.RunSpeed() <= locomotion.WalkSpeed()) Refuse("runSpeed must exceed moveSpeed");
    playerCamera = Object().GetComponentInChildren<Camera>();
    if (!playerCamera) Refuse("the player needs a camera among his children");
    overlayFX = hudRoot->GetComponentInChildren<OverlayFX>(Inactive::Include);
    if (!overlayFX) Refuse("the player needs an OverlayFX below hudRoot");
}

void Player::OnCreate() {
    BecomeInstance();
    locomotion.Init();
    scriptedMoves.Init();
    sounds.Init();
    hazards.Init();
    attributeEffects.Init(overlayFX);
    staminaHandler.Reset();
    // Has to be made before the SetLock below, which resets its progress.
    interactionHandler = std::make_unique<InteractionHandler>(*this, interactionDisplay);
    Failures::Init();
    Statistics::Init();

    for (const Ref<SceneObject>& object : uiSCBA) object->SetActive(false);
    goalHint.Hide();
    panelObjective->Hide();
    inGameMenu->Object().SetActive(false);
    headLight->SetActive(false);
    SetLock(true, AllLocks);
    Object().SetActive(false);
    // Connected last, so that whatever hiding the panels above may raise does not reach the
    // responder.
    ConnectPointerMenus();
}

void Player::ConnectPointerMenus() {
    const Ref<PointerMenuResponder> responder = PointerMenuResponder::Instance();
    if (!responder) return;
    for (Event<bool>* menuChanged :
         {&inventory->OnChangeVisibility, &panelObjective->OnChangeVisibility, &inGameMenu->OnSetActive}) {
        // The lambda holds its own copy of the Ref, since the local one is gone when the events
        // fire.
        menuChanged->Subscribe(responder.Get(),
                               [responder](bool isOpen) { responder->ChangePointerMenuActivity(isOpen); });
    }
}

void Player::OnStart() {
    if (const Ref<SceneObject> start = FindObjectWithTag("PlayerStart")) {
        GetTransform().SetPose(start->GetTransform().Position(), start->GetTransform().Rotation());
        // Measuring begins anew after the jump, so that the distance to the start point is not
        // taken for motion.
        locomotion.RestartMeasuring();
    }
    characterController->SetEnabled(true);
    if (GameInput::IsValid()) GameInput::SetCursorVisibility(false);
}

void Player::OnDestroy() {
    Failures::Destroy();
    Statistics::Destroy();
    ResignInstance();
}

void Player::OnUpdate() {
    // In a frame in which he takes no step, the last one must not go on costing stamina.
    locomotion.StandStill();
    // Such a frame ends here, with HUD and sounds left as they were. The late update has no such
    // test and goes on.
    if (Mission::IsBusy() || isGameOver || !GameInput::IsValid()) return;

    float interactionAmount = 0;
    if (skipInput > 0) {
        // With 0.1 s to skip and frames of 0.04 s, the rest runs 0.06, 0.02, -0.02: three frames
        // pass without input and the fourth reads it again. External control waits as well, while
        // the vitals go on with an interaction effort of zero.
        skipInput -= Time::Delta();
    } else {
        interactionAmount = UpdateInput(Time::Delta());
        if (externalControl) interactionAmount += externalControl->UpdateControl();
    }
    // What he has just done may have been the end of him.
    if (!isGameOver) UpdateVitals(interactionAmount);
    if (GameConfig::Instance()->HeadBob && IsHeadBobbingAllowed()) locomotion.UpdateHeadBobbing();

    staminaHandler.UpdateHUD();
    airHandler.UpdateHUD();
    interactionHandler->UpdateHUD();
    gameHints->UpdateHints(*playerCamera);
    UpdateFaint();
    // Left out during a pause, because the breathing and alarm code starts a source it finds
    // silent, which could wake one that the pause is holding.
    if (!IsPaused()) sounds.Update(Speed() / locomotion.RunSpeed(), externalControl, scbaActive, Air() <= LOW_AIR);
}

void Player::OnLateUpdate() {
    locomotion.MeasureMotion();
    hazards.Update();
    goalHint.Update();
    if (trackTime) clock.Update();
}

float Player::UpdateInput(float timeStep) {
    // The middle of the viewport, whose coordinates run from 0 to 1. It is taken before the look
    // input turns him, so this frame's interaction aims along the view he had at its start.
    currentViewRay = playerCamera->ViewportPointToRay(Vec2(0.5f));

    float amount = 0;
    if (!inGameMenu->Object().IsActiveSelf() && !panelObjective->IsVisible()) {
        if (!IsBeingMoved()) {
            amount = HandleControls(timeStep);
        } else if (!GameInput::InteractHold()) {
            // A scripted move takes the place of his controls, and this is asked in each frame in
            // which interact is not held. Moves started as not interruptable get the same call.
            scriptedMoves.Interrupt();
        }
        const Ref<Mission> mission = Mission::Active();
        if (GameInput::OpenObjectives() && mission && mission->RequiredGoals().Count() > 0)
            panelObjective->Show(*mission);
    }
    // The panel is asked again because it may have opened just above; the menu input is then left
    // alone for this frame.
    if (!panelObjective->IsVisible() && !IsInventoryOpen()) HandleMenuInput();
    return amount;
}

float Player::HandleControls(float timeStep) {
    // Letting go of a press that began before somebody spoke, to open a door or walking up to him, skips nothing.
    // Nor does one held across a pause in the talk, into the next speaker's words.
    isSkipPressed = Dialog::IsActive() && (isSkipPressed || GameInput::BeginInteract());
    // The exchange runs only once Interact() is true, and clears the mark, so one press skips at
    // most once.
    if (GameInput::Interact() && std::exchange(isSkipPressed, false)) Dialog::Skip();

    float amount = 0;
    if (!IsLocked(Lock::Interact)) {
        amount = interactionHandler->Update(currentViewRay, timeStep, interactionRaycastLayer, groundRaycastLayer);
    }
    // Asked after the handler's update, so an interaction that has just begun already blocks mask,
    // lamp, looking and walking. The effort is returned all the same and gets charged.
    if (interactionHandler->IsBusy() || IsInventoryOpen()) return amount;

    if (GameInput::ToggleSCBA()) ToggleSCBA();
    if (GameInput::ToggleHeadlight()) headLight->SetActive(!IsLampOn());
    HandleLookInput();
    locomotion.UpdateForcedLook();
    if (!IsLocked(Lock::Move)) {
        const Vec2 move = GameInput::Move();
        locomotion.HandleMovement(move.y, move.x, GameInput::ToggleCrouch(), GameInput::RunMode() && !HeavyItem());
    }
    return amount;
}

// The first case that fits wins: a lock, then the wait for a centred input, then the headset, then
// ordinary looking.
void Player::HandleLookInput() {
    const Vec2 look = GameInput::Look();
    if (IsLocked(Lock::Look)) {
        locomotion.HoldLook();
    } else if (interactionHandler->IgnoreLookUntilCentered) {
        // The larger axis decides. A look of (0.05, -0.3) gives 0.3 and is still ignored; (0.05,
        // -0.08) gives 0.08 and clears the flag, so that looking resumes in the next frame.
        interactionHandler->IgnoreLookUntilCentered = std::max(std::abs(look.x), std::abs(look.y)) > LOOK_CENTERED;
    } else if (IsXRDeviceActive()) {
        // Only the sideways part is used; the vertical input is dropped while a headset runs.
        locomotion.HandleHeadingOnly(look.x);
        if (Global<Input>().gamepad[GamepadButton::RightStick].WasReleasedThisFrame()) {
            Global<Device>().headMountedDisplay.onRecenter.Raise();
        }
    } else {
        locomotion.HandleLook(look.x, look.y, GameInput::GetControlSet().Look().IsNormalized());
    }
}

void Player::HandleMenuInput() {
    SceneObject& menu = inGameMenu->Object();
    if (GameInput::Menu()) menu.SetActive(!menu.IsActiveSelf());

    // The menu may also have closed itself.
    if (hudRoot->IsActiveSelf() == menu.IsActiveSelf()) {
        hudRoot->SetActive(!menu.IsActiveSelf());
        // HUD and menu are kept opposite, so equal states mean that one has changed. Only the
        // change to a closed menu starts the input gap.
        if (!menu.IsActiveSelf()) skipInput = INPUT_GAP_AFTER_MENU;
    }
}

void Player::ToggleSCBA() {
    scbaActive = !scbaActive;
    // The flag is already flipped here, so the smoke check after the loop finds the mask in its
    // new state.
    for (const Ref<SceneObject>& object : uiSCBA) object->SetActive(scbaActive);
    attributeEffects.CheckForSmokedRoom();
    Log::Info("SCBA {}", IsSCBAActive() ? "activated" : "deactivated");
}

void Player::UpdateVitals(float interactionAmount) {
    float relativeSpeed = locomotion.RelativeSpeed();
    if (locomotion.IsUnderWay()) {
        // A load costs stamina only while he is under way; standing still with it adds nothing.
        if (const Ref<Item> load = HeavyItem()) interactionAmount += load->StaminaLoss();
        // Exhausted, even dragging himself along keeps him from recovering.
        if (!HasStamina()) relativeSpeed = std::max(relativeSpeed, std::numeric_limits<float>::min());
    }
    staminaHandler.Update(Time::Delta(), relativeSpeed, interactionAmount);
    // Air is spent on the same effort as stamina, but only with the mask on.
    if (scbaActive) airHandler.Update(Time::Delta(), relativeSpeed, interactionAmount);
}

void Player::UpdateFaint() {
    // Grows by 1 a second while he is exhausted and shrinks by 2 a second otherwise, so it takes a
    // second to come and half a second to go. After 0.4 s of exhaustion it is 0.4, and the overlay
    // gets 0.2. At either end the clamp returns the old value and the overlay is left alone.
    const float faint = Clamp01(lowStaminaFaint + (HasStamina() ? -2.0f : 1.0f) * Time::Delta());
    if (faint == lowStaminaFaint) return;
    lowStaminaFaint = faint;
    overlayFX->SetFaintStrength(EXHAUSTION_FAINT_STRENGTH * faint);
}

// Rules out the cases in which something besides his own steps drives the view, and the one in
// which he may not step at all.
bool Player::IsHeadBobbingAllowed() const {
    return !IsXRDeviceActive() && !externalControl && !IsBeingMoved() && !locomotion.IsChangingStance() &&
           !IsLocked(Lock::Move);
}

}  // namespace com::brantov::vorlune
