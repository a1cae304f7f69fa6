#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace com::brantov::vorlune {

/// The panel that says what brought the player down, and offers another try.
class GameOver final : public Component {
public:
    static void Describe(Schema<GameOver>& schema);

    /// `reason` is a finished text.
    void Show(std::string_view reason);
    void OnRetry();
    void OnBack();

private:
    Ref<Label> description;
    Ref<SceneObject> defaultButton;
};

/// Back to where the mission was chosen: the campaign's briefing, or the main menu.
void LeaveMission();

}  // namespace com::brantov::vorlune
