#pragma once

#include <string>

#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

/// The time spent on the mission, as the HUD shows it. It stands still while hidden.
class MissionClock {
public:
    static void DescribeIn(Schema<Player>& schema, MissionClock Player::* self);

    void Show(bool visible);
    void Update();

private:
    Ref<Label> txtTime;
    double gameTime = 0;
    int displayedSeconds = -1;
    std::string sbTime;
};

}  // namespace com::brantov::vorlune
