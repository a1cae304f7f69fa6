/*
 * Turns the player's situation into effects that last. Each check works out whether its effect
 * applies and passes that to Switch, which sets a flag and starts a routine if none is running.
 * The smoke, fire and heat routines test their flag once a frame and end when it falls, while the
 * shock clears its own flag once its sound is over. Init has to come first, since the checks and
 * routines use the overlay without testing it. Coughs, shocks and flames share one audio source.
 */
#include "game/player/AttributeEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/player/Player.h"
#include "game/ui/hud/OverlayFX.h"
#include "game/world/PauseWithGame.h"
#include "game/world/fire/FlammableObject.h"

namespace com::brantov::vorlune {

namespace {

constexpr float SOUND_DELAY = 0.1f;
constexpr float FIRST_COUGH_DELAY = 3;
constexpr float SMOKE_FAINT_STRENGTH = 0.5f;
constexpr float COUGH_SHAKE = 30;  // degrees for each second that is left of the cough

}  // namespace

void AttributeEffect::DescribeIn(Schema<Player>& schema, AttributeEffect Player::* self) {
    schema.Field("effectAudioSource", self, &AttributeEffect::audioSource).Required();
    schema.Field("clipsCoughing", self, &AttributeEffect::clipsCoughing);
    schema.Field("clipsShock", self, &AttributeEffect::clipsShock);
    schema.Field("clipsFire", self, &AttributeEffect::clipsFire);
}

void AttributeEffect::Init(Ref<OverlayFX> overlay) {
    overlayFX = overlay;
    PauseWithGame(audioSource);
}

void AttributeEffect::CheckForSmokedRoom() {
    // An empty mask chokes him in clean air too.
    const bool isChoking = player.IsSCBAEmpty() || (player.IsInSmokedRoom() && !player.IsSCBAActive());
    // Being knocked out ends the coughing even if the smoke is still there.
    Switch(smokeRoom, isChoking && !player.IsKnockedOut(), &AttributeEffect::HandleSmokeRoom);
}

void AttributeEffect::CheckForNearFire(std::span<const Ref<FlammableObject>> fires) {
    const auto isBurning = [](const Ref<FlammableObject>& object) { return object && object->IsBurning(); };
    Switch(fire, std::ranges::any_of(fires, isBurning), &AttributeEffect::HandleNearFire);
}

void AttributeEffect::CheckForHeat() {
    Switch(heat, player.Heat() > Constants::ROOM_HEAT_THRESHOLD, &AttributeEffect::HandleHeat);

    // The overlay begins at a lower heat than the damage and is stretched to reach 1 at full heat.
    // A heat of 0.6 gives (0.6 - 0.2) * 1.25 = 0.5, and 0.2 or less gives 0.
    const float overlay = std::max(player.Heat() - Constants::ROOM_HEAT_DISPLAY_THRESHOLD, 0.0f) *
                          Constants::ROOM_HEAT_DISPLAY_THRESHOLD_RANGE;
    if (overlay != prevHeat) {
        prevHeat = overlay;
        overlayFX->SetHeatValue(overlay);
    }
}

void AttributeEffect::ApplyShock() {
    Switch(shock, true, &AttributeEffect::HandleShock);
}

void AttributeEffect::Switch(Effect& effect, bool isActive, Routine (AttributeEffect::*run)()) {
    // Set before the routine starts, because its loop tests the flag ahead of its first pass.
    effect.isActive = isActive;
    if (isActive && !effect.routine.IsRunning()) effect.routine = player.StartRoutine((this->*run)());
}

float AttributeEffect::PlayAnyOf(const ClipList& clips) {
    // The game's generator, as the clip's length decides when the next hit comes.
    const Asset<AudioClip> clip = clips.empty() ? nullptr : GameRandom().Pick(clips);
    // Without a clip the effect still lasts 0.1 seconds; a clip of 2 seconds gives 2.1.
    if (!clip) return SOUND_DELAY;

    audioSource->SetClip(clip);
    audioSource->PlayDelayed(SOUND_DELAY);
    return SOUND_DELAY + clip->Length();
}

Routine AttributeEffect::HandleSmokeRoom() {
    const Ref<Transform> camera = player.GetCamera().GetTransform();
    // Taken once, before any shaking, so that the shakes do not add up and the camera can be put
    // back at the end.
    const Vec3 restAngles = camera->LocalEuler();
    float nextCough = FIRST_COUGH_DELAY;
    float coughTimeLeft = 0;
    overlayFX->SetFaintStrength(SMOKE_FAINT_STRENGTH);

    while (smokeRoom.isActive) {
        // At a time scale of 0 neither countdown moves and the camera is not shaken.
        if (Time::Scale() > 0 && coughTimeLeft > 0) {
            coughTimeLeft = std::max(coughTimeLeft - Time::Delta(), 0.0f);
            // The swing shrinks with the time left: the random value is scaled by 60 degrees at 2
            // seconds and by 15 at half a second. The last step has 0 left and so brings the
            // camera to rest.
            camera->SetLocalEuler(restAngles + Vec3(GameRandom().Value() * COUGH_SHAKE * coughTimeLeft, 0, 0));
        } else if (Time::Scale() > 0) {
            nextCough -= Time::Delta();
            if (nextCough <= 0) {
                coughTimeLeft = PlayAnyOf(clipsCoughing);
                // The wait runs only after the cough has ended, so the cough's length is taken
                // off. An interval of 4 with a cough of 2.1 leaves 1.9, and a cough longer than
                // the interval leaves 0.
                nextCough = std::max(Constants::GetNextDamageInterval() - coughTimeLeft, 0.0f);
                player.ApplyEffect(DamageEffect::Smoke, true, player.Position());
            }
        }
        co_await NextFrame();
    }
    camera->SetLocalEuler(restAngles);
    overlayFX->SetFaintStrength(0);
}

Routine AttributeEffect::HandleShock() {
    overlayFX->SetShockActive(true);
    co_await Seconds(PlayAnyOf(clipsShock));
    overlayFX->SetShockActive(false);
    shock.isActive = false;
}

Routine AttributeEffect::HandleNearFire() {
    overlayFX->SetFireOpacity(1);
    PlayAnyOf(clipsFire);
    // The first hit comes after a full interval, so passing by quickly costs nothing.
    float nextDamage = Constants::GetNextDamageInterval();
    while (fire.isActive) {
        nextDamage -= Time::Delta();
        if (nextDamage <= 0) {
            player.ApplyEffect(DamageEffect::Fire, true, player.Position());
            nextDamage = Constants::GetNextDamageInterval();
        }
        co_await NextFrame();
    }
    overlayFX->SetFireOpacity(0);
    audioSource->Stop();
}

Routine AttributeEffect::HandleHeat() {
    float nextDamage = Constants::GetNextDamageInterval();
    while (heat.isActive) {
        // Crouching holds the countdown without resetting it: with 1 second left when he ducks, 1
        // second is left when he rises.
        if (!player.IsCrouching()) nextDamage -= Time::Delta();
        if (nextDamage <= 0) {
            player.ApplyEffect(DamageEffect::Heat, false, player.Position());
            nextDamage = Constants::GetNextDamageInterval();
        }
        co_await NextFrame();
    }
}

}  // namespace com::brantov::vorlune
