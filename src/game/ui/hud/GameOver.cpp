/*
 * Shows why the player lost and turns the two buttons into scene changes, hiding the cursor again
 * before either one. LeaveMission is a free function because the final report leaves by the same
 * way.
 */
#include "game/ui/hud/GameOver.h"

#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/input/GameInput.h"
#include "game/mission/Mission.h"
#include "game/shell/SceneLoader.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(GameOver);

void GameOver::Describe(Schema<GameOver>& schema) {
    schema.Field("description", &GameOver::description).Required();
    schema.Field("defaultButton", &GameOver::defaultButton);
    schema.Method("OnRetry", &GameOver::OnRetry);
    schema.Method("OnBack", &GameOver::OnBack);
}

void GameOver::Show(std::string_view reason) {
    GameInput::SetCursorVisibility(true);
    description->SetText(reason);
    Global<Ui>().SetSelection(defaultButton);
    Object().SetActive(true);
}

void GameOver::OnRetry() {
    GameInput::SetCursorVisibility(false);
    // A negative index stands for the training area, which is loaded by a call of its own instead
    // of by mission number.
    if (Mission::Index() < 0) {
        SceneLoader::LoadTrainingArea();
    } else {
        SceneLoader::LoadMissionScene(Mission::Index());
    }
}

void GameOver::OnBack() {
    GameInput::SetCursorVisibility(false);
    LeaveMission();
}

void LeaveMission() {
    if (Mission::IsCampaign()) {
        SceneLoader::LoadCampaign();
    } else {
        SceneLoader::LoadMainMenu();
    }
}

}  // namespace com::brantov::vorlune
