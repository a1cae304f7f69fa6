#pragma once

#include "game/ui/menus/ButtonMenu.h"

namespace com::brantov::vorlune {

/// The pause menu. It is open, and holds one level of the player's pause, for as long as its object is active.
class IngameMenu final : public ButtonMenu {
public:
    static void Describe(Schema<IngameMenu>& schema);

    static bool InPauseMenu();

    void OnClickResume() { Object().SetActive(false); }
    void OnClickSettings() { ActivatePage(SettingsPage); }
    void OnClickControls() { ActivatePage(ControlsPage); }
    /// To the final report in a listed mission, and otherwise to the main menu.
    void OnExitGame();

    /// True on opening, false on closing.
    Event<bool> OnSetActive;

private:
    enum Page { MainPage, SettingsPage, ControlsPage };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<SceneObject> mainButtons;
    Ref<SceneObject> settings;
    Ref<SceneObject> controls;
    Ref<SceneObject> Logo_DE;
    Ref<SceneObject> Logo_ENG;
};

}  // namespace com::brantov::vorlune
