#pragma once

#include <span>

#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

/// The harm that lasts: coughing, a shock, flames nearby and heat. Each is a routine on the player that shows its
/// overlay and hurts him through Player::ApplyEffect.
class AttributeEffect {
public:
    static void DescribeIn(Schema<Player>& schema, AttributeEffect Player::* self);

    explicit AttributeEffect(Player& player) : player(player) {}
    void Init(Ref<OverlayFX> overlay);

    bool IsActive() const { return fire.isActive || shock.isActive || heat.isActive; }

    /// Each of these starts or ends its effect to match the player's situation.
    void CheckForSmokedRoom();
    void CheckForNearFire(std::span<const Ref<FlammableObject>> fires);
    void CheckForHeat();
    /// Lasts as long as its sound.
    void ApplyShock();

private:
    /// The routine ends at its next step once `isActive` is cleared, unless that is set again before.
    struct Effect {
        bool isActive = false;
        RoutineHandle routine;
    };

    void Switch(Effect& effect, bool isActive, Routine (AttributeEffect::*run)());
    /// Returns the seconds until it has died away.
    float PlayAnyOf(const ClipList& clips);

    Routine HandleSmokeRoom();
    Routine HandleShock();
    Routine HandleNearFire();
    Routine HandleHeat();

    Player& player;
    Ref<OverlayFX> overlayFX;

    Ref<AudioSource> audioSource;
    ClipList clipsCoughing;
    ClipList clipsShock;
    ClipList clipsFire;

    Effect smokeRoom;
    Effect shock;
    Effect fire;
    Effect heat;
    float prevHeat = 0;
};

}  // namespace com::brantov::vorlune
