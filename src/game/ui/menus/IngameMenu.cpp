/*
 * Ties the pause to the active state of the menu's object: enabling it pauses the player, suspends
 * the haptics, shows the cursor and raises the event, and disabling it reverses each of these.
 * Resuming therefore needs no more than to deactivate the object. The flag behind InPauseMenu is
 * global state, so it can be asked without an instance.
 */
#include "game/ui/menus/IngameMenu.h"

#include "engine/input/Input.h"
#include "game/input/GameInput.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/SceneLoader.h"

namespace com::brantov::vorlune {
namespace {

struct PauseMenuState {
    bool inPauseMenu = false;
};

}  // namespace

REGISTER_COMPONENT(IngameMenu);

void IngameMenu::Describe(Schema<IngameMenu>& schema) {
    schema.Extends<ButtonMenu>();
    schema.Field("mainButtons", &IngameMenu::mainButtons).Required();
    schema.Field("settings", &IngameMenu::settings).Required();
    schema.Field("controls", &IngameMenu::controls).Required();
    schema.Field("Logo_DE", &IngameMenu::Logo_DE);
    schema.Field("Logo_ENG", &IngameMenu::Logo_ENG);
    schema.Method("OnClickResume", &IngameMenu::OnClickResume);
    schema.Method("OnClickSettings", &IngameMenu::OnClickSettings);
    schema.Method("OnClickControls", &IngameMenu::OnClickControls);
    schema.Method("OnExitGame", &IngameMenu::OnExitGame);
}

bool IngameMenu::InPauseMenu() {
    return Global<PauseMenuState>().inPauseMenu;
}

void IngameMenu::OnCreate() {
    ButtonMenu::OnCreate();
    // The order must match the Page enum, whose values index this list: SettingsPage is 1 and
    // picks settings.
    pages = {mainButtons, settings, controls};
    isStarted = true;
    // Every language but German reads the English texts.
    if (LocaMgr::CurrentLanguage() != SystemLanguage::German) {
        if (Logo_DE) Logo_DE->SetActive(false);
        if (Logo_ENG) Logo_ENG->SetActive(true);
    }
}

void IngameMenu::OnEnable() {
    Global<PauseMenuState>().inPauseMenu = true;
    Player::SetPause(true);
    ActivatePage(MainPage);
    Global<Input>().gamepad.PauseHaptics();
    OnSetActive.Raise(true);
    GameInput::SetCursorVisibility(true);
}

void IngameMenu::OnDisable() {
    Global<PauseMenuState>().inPauseMenu = false;
    Player::SetPause(false);
    Global<Input>().gamepad.ResumeHaptics();
    OnSetActive.Raise(false);
    GameInput::SetCursorVisibility(false);
}

void IngameMenu::OnDestroy() {
    Global<Input>().gamepad.ResetHaptics();
}

void IngameMenu::OnExitGame() {
    // Indices of listed missions start at 0. The training runs with -1 and so takes the second
    // branch.
    if (Mission::Index() >= 0) {
        Player::Instance()->ShowFinalReport();
    } else if (SceneLoader::Exists()) {
        SceneLoader::LoadMainMenu();
    }
    Object().SetActive(false);
    // OnDisable hides the cursor when the object goes inactive, so showing it has to come after
    // that; the report or the main menu needs it.
    GameInput::SetCursorVisibility(true);
}

}  // namespace com::brantov::vorlune
