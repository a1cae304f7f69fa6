/*
 * Adds up frame time while its label is switched on, and rewrites the text only when the whole
 * second has changed.
 */
#include "game/player/MissionClock.h"

#include <iterator>

#include "engine/ui/Label.h"
#include "game/player/Player.h"

namespace com::brantov::vorlune {

void MissionClock::DescribeIn(Schema<Player>& schema, MissionClock Player::* self) {
    schema.Field("txtTime", self, &MissionClock::txtTime).Required();
}

void MissionClock::Show(bool visible) {
    txtTime->Object().SetActive(visible);
}

void MissionClock::Update() {
    if (!txtTime->Object().IsActiveSelf()) return;

    gameTime += Time::Delta();
    const int seconds = static_cast<int>(gameTime);
    if (seconds == displayedSeconds) return;

    displayedSeconds = seconds;
    sbTime.clear();
    // 3725 seconds come out as 01:02:05. The widths are minimums, so from 100 hours on the first
    // field simply grows.
    fmt::format_to(std::back_inserter(sbTime), "{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    txtTime->SetText(sbTime);
}

}  // namespace com::brantov::vorlune
