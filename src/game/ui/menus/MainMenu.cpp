/*
 * Runs the first screen. OnStart sets the logos and buttons by language and progress, fills the
 * page list and starts the fade; the base class handles back input and gamepad selection only once
 * the fade is over. After that the click handlers switch pages, load a scene or put up a question.
 * A question is a text with two actions, which are held until ClosePopup runs one of them.
 */
#include "game/ui/menus/MainMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/input/GameInput.h"
#include "game/mission/Mission.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScreenFade.h"
#include "game/ui/menus/MissionSelection.h"

namespace com::brantov::vorlune {
namespace {

// Also serves as the yes action of the overwrite question. The test for a running load comes
// before the reset, so that a second press cannot wipe the progress while a scene is already on
// its way.
void StartNewCampaign() {
    if (SceneLoader::IsLoading()) return;
    GameProgress::Reset();
    SceneLoader::LoadCampaign();
}

}  // namespace

REGISTER_COMPONENT(MainMenu);

void MainMenu::Describe(Schema<MainMenu>& schema) {
    schema.Extends<ButtonMenu>();
    schema.Field("logoDE", &MainMenu::logoDE).Required();
    schema.Field("logoEN", &MainMenu::logoEN).Required();
    schema.Field("mainButtons", &MainMenu::mainButtons).Required();
    schema.Field("campaign", &MainMenu::campaign).Required();
    schema.Field("missionSelection", &MainMenu::missionSelection).Required();
    schema.Field("settings", &MainMenu::settings).Required();
    schema.Field("controls", &MainMenu::controls).Required();
    schema.Field("btnMissionSelection", &MainMenu::btnMissionSelection).Required();
    schema.Field("btnContinueCampaign", &MainMenu::btnContinueCampaign).Required();
    schema.Field("questionPopup", &MainMenu::questionPopup).Required();
    schema.Field("popupText", &MainMenu::popupText).Required();
    schema.Field("popupButtonYes", &MainMenu::popupButtonYes).Required();
    schema.Field("popupButtonNo", &MainMenu::popupButtonNo).Required();
    schema.Method("OnClickCampaign", &MainMenu::OnClickCampaign);
    schema.Method("OnClickContinueCampaign", &MainMenu::OnClickContinueCampaign);
    schema.Method("OnClickNewCampaign", &MainMenu::OnClickNewCampaign);
    schema.Method("OnClickTraining", &MainMenu::OnClickTraining);
    schema.Method("OnClickSelectMission", &MainMenu::OnClickSelectMission);
    schema.Method("OnClickAllMissions", &MainMenu::OnClickAllMissions);
    schema.Method("OnClickSettings", &MainMenu::OnClickSettings);
    schema.Method("OnClickControls", &MainMenu::OnClickControls);
    schema.Method("OnClickReturnToMainButtons", &MainMenu::OnClickReturnToMainButtons);
    schema.Method("OnClickExit", &MainMenu::OnClickExit);
    schema.Method("OnClickPopupYes", &MainMenu::OnClickPopupYes);
    schema.Method("OnClickPopupNo", &MainMenu::OnClickPopupNo);
}

void MainMenu::OnStart() {
    const bool isGerman = LocaMgr::CurrentLanguage() == SystemLanguage::German;
    logoDE->SetActive(isGerman);
    logoEN->SetActive(!isGerman);

    const int next = GameProgress::GetNextMission();
    // The selection needs a mission that has been reached, and continuing also needs one that is
    // left. With 10 missions, a next mission of 0 disables both buttons, 1 to 9 enables both, and
    // 10 enables only the selection.
    btnMissionSelection->SetIsInteractable(next > 0);
    btnContinueCampaign->SetIsInteractable(next > 0 && next < std::ssize(SceneLoader::GetMissions()));

    // Ordered like the Page enum, whose values index it.
    pages = {mainButtons, campaign, missionSelection->Object(), settings, controls};
    ActivatePage(MainPage);
    StartRoutine(FadeIn());
}

Routine MainMenu::FadeIn() {
    co_await ScreenFade::ManualFade(0, 1);
    isStarted = true;
    GameInput::SetCursorVisibility(true);
}

void MainMenu::OnDestroy() {
    GameInput::SetCursorVisibility(false);
}

void MainMenu::OnClickCampaign() {
    if (GameProgress::HasPlayedTutorial()) {
        ActivatePage(CampaignPage);
        return;
    }
    // Declining flags the tutorial as played too, so the next click on the campaign goes straight
    // to its page.
    const auto skipTraining = [this] {
        GameProgress::FlagTutorialPlayed();
        ActivatePage(CampaignPage);
    };
    ShowPopup(LocaMgr::GetLocaText("Menu.TutorialFirst"), [this] { OnClickTraining(); }, skipTraining, *popupButtonYes);
}

void MainMenu::OnClickContinueCampaign() {
    if (!SceneLoader::IsLoading()) SceneLoader::LoadCampaign();
}

void MainMenu::OnClickNewCampaign() {
    if (GameProgress::GetNextMission() <= 0) {
        StartNewCampaign();
        return;
    }
    // Keeping the progress goes back through OnClickCampaign, which may ask about the training in
    // turn. The no button is the default here, so a hasty press overwrites nothing.
    const auto keepProgress = [this] { OnClickCampaign(); };
    ShowPopup(LocaMgr::GetLocaText("Menu.OverwriteCampaign"), StartNewCampaign, keepProgress, *popupButtonNo);
}

void MainMenu::OnClickTraining() {
    if (SceneLoader::IsLoading()) return;
    // The index -1 stands for no listed mission; leaving by the pause menu then leads to the main
    // menu and not to a final report.
    Mission::SetIndex(-1);
    Mission::SetIsCampaign(false);
    GameProgress::FlagTutorialPlayed();
    SceneLoader::LoadTrainingArea();
}

void MainMenu::OnClickExit() {
    Global<Device>().Quit();
}

void MainMenu::ShowMissions(bool unlockAll) {
    // The flag has to be set before the page is activated, because MissionSelection reads it when
    // it is enabled.
    MissionSelection::SetUnlockAll(unlockAll);
    ActivatePage(MissionsPage);
}

void MainMenu::ShowPopup(std::string_view text, Action yes, Action no, Button& defaultButton) {
    popupText->SetText(text);
    questionPopup->SetActive(true);
    defaultButton.Select();
    onPopupYes = std::move(yes);
    onPopupNo = std::move(no);
}

// Takes the action by value, since the callers pass the very members that are cleared here; a
// reference would be empty by the time it is called. The popup is also hidden before the call: if
// the chosen action opens another question, hiding it afterwards would close that one.
void MainMenu::ClosePopup(Action chosen) {
    // The actions go first, as the chosen one may ask the next question.
    onPopupYes = nullptr;
    onPopupNo = nullptr;
    questionPopup->SetActive(false);
    if (chosen) chosen();
}

}  // namespace com::brantov::vorlune
