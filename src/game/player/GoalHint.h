#pragma once

#include <string_view>

#include "game/player/PlayerFwd.h"

namespace com::brantov::vorlune {

/// The line on the HUD that names a goal just reached and, after the last one, sends the player back to the engine.
class GoalHint {
public:
    static void DescribeIn(Schema<Player>& schema, GoalHint Player::* self);

    void ShowGoalComplete(std::string_view name);
    void Hide();
    void Update();

private:
    void Show(std::string_view key, float seconds);

    Ref<Label> txtGoalHint;
    float goalHintTime = 0;
    bool missionCompleteShown = false;
};

}  // namespace com::brantov::vorlune
