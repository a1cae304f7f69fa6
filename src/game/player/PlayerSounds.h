#pragma once

#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

class IExternalControl;

/// What the player hears of himself: footsteps, his breath in the mask, the low-air alarm and his cries.
/// All of it rests while the game is paused.
class PlayerSounds {
public:
    static void DescribeIn(Schema<Player>& schema, PlayerSounds Player::* self);

    explicit PlayerSounds(Player& player) : player(player) {}
    void Init();

    /// `pace` is his speed as a share of the running speed.
    void Update(float pace, Ref<IExternalControl> externalControl, bool isMaskOn, bool isAirLow);
    void AllowFootsteps(bool allow) { allowFootStepSound = allow; }
    void PlayDamageSound();
    void StopAirAlert();

private:
    float UpdateFootsteps(float pace, Ref<IExternalControl> externalControl);
    void PlayFootstepSound(const ClipList& clips, float volume);
    void UpdateAirAlert(bool isDue);
    void UpdateBreathing(bool isMaskOn, float rate);

    Player& player;

    ClipList footStepsSoft;
    ClipList footStepsHard;
    float footStepInterval = 0.7f;
    bool allowFootStepSound = true;
    std::vector<Ref<AudioSource>> soundSCBA;  // at rest, on the move
    Ref<AudioSource> soundSCBAAlert;
    Ref<Animation> airAlert;
    Ref<AudioSource> audioSourceDamage;
    ClipList clipsDamage;

    Ref<AudioSource> audioSource;
    float nextFootStep = 0;
    bool isOnSoftGround = false;
};

}  // namespace com::brantov::vorlune
