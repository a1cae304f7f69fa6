#pragma once

#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

/// Stands beside the animator of the hands, whose events sound the held item through it.
class PlayerProxy final : public Component {
public:
    static void Describe(Schema<PlayerProxy>& schema);

    void PlayItemSound(int index);
    void StopItemSound();

private:
    Ref<Player> player;
};

}  // namespace com::brantov::vorlune
