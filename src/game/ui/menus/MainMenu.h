#pragma once

#include <functional>
#include <string_view>

#include "game/ui/menus/ButtonMenu.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace com::brantov::vorlune {

class MissionSelection;

/// The first screen: five pages and a yes-or-no question. Its buttons are bound to the methods below.
class MainMenu final : public ButtonMenu {
public:
    static void Describe(Schema<MainMenu>& schema);

    /// Offers the training first to whoever has neither played nor declined it.
    void OnClickCampaign();
    void OnClickContinueCampaign();
    /// Asks before it wipes any progress.
    void OnClickNewCampaign();
    void OnClickTraining();
    /// The missions that the campaign has reached.
    void OnClickSelectMission() { ShowMissions(false); }
    void OnClickAllMissions() { ShowMissions(true); }
    void OnClickSettings() { ActivatePage(SettingsPage); }
    void OnClickControls() { ActivatePage(ControlsPage); }
    void OnClickReturnToMainButtons() { ActivatePage(MainPage); }
    void OnClickExit();
    void OnClickPopupYes() { ClosePopup(onPopupYes); }
    void OnClickPopupNo() { ClosePopup(onPopupNo); }

private:
    enum Page { MainPage, CampaignPage, MissionsPage, SettingsPage, ControlsPage };
    using Action = std::function<void()>;

    void OnStart() override;
    void OnDestroy() override;

    Routine FadeIn();
    void ShowMissions(bool unlockAll);
    void ShowPopup(std::string_view text, Action yes, Action no, Button& defaultButton);
    void ClosePopup(Action chosen);

    Ref<SceneObject> logoDE;
    Ref<SceneObject> logoEN;
    Ref<SceneObject> mainButtons;
    Ref<SceneObject> campaign;
    Ref<MissionSelection> missionSelection;
    Ref<SceneObject> settings;
    Ref<SceneObject> controls;
    Ref<Button> btnMissionSelection;
    Ref<Button> btnContinueCampaign;
    Ref<SceneObject> questionPopup;
    Ref<Label> popupText;
    Ref<Button> popupButtonYes;
    Ref<Button> popupButtonNo;

    Action onPopupYes;
    Action onPopupNo;
};

}  // namespace com::brantov::vorlune
