/*
 * Opens and closes the pause menu on top of the booted game and checks that the pause it holds is
 * given back on each way out: Resume, deactivation, leaving the mission and the unloading of its
 * scene. The fixture loads the menu into a scene of its own, closed at first, and activating its
 * object opens it.
 */
#include "game/ui/menus/IngameMenu.h"

#include <gmock/gmock.h>

#include "game/mission/Mission.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/Tools.h"
#include "game/support/MenuTest.h"

namespace com::brantov::vorlune {
namespace {

class IngameMenuTest : public MenuTest {
protected:
    IngameMenuTest() {
        Boot();
        scene = Load("- prefab: ui/pause_menu");
    }

    // Kept so that a test can unload the menu's scene while the rest of the game stays.
    Ref<Scene> scene;
};

TEST_F(IngameMenuTest, HoldsThePauseWhileOpenAndReopensOnItsFirstPage) {
    IngameMenu& menu = Get<IngameMenu>("PauseMenu");
    std::vector<bool> announced;
    menu.OnSetActive.Subscribe(&menu, [&](bool isOpen) { announced.push_back(isOpen); });

    menu.Object().SetActive(true);
    EXPECT_TRUE(IngameMenu::InPauseMenu());
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Controls");
    Tap("Back");
    // The menu is closed from this page, not from the first one. Resume can be tapped after
    // reopening only if the menu has gone back to its first page.
    Tap("Settings");
    EXPECT_FALSE(CanTap("Resume"));

    menu.Object().SetActive(false);
    menu.Object().SetActive(true);
    Tap("Resume");
    EXPECT_FALSE(IngameMenu::InPauseMenu());
    EXPECT_EQ(Time::Scale(), 1);
    // Opened, closed, reopened and resumed: closing through the button is announced like closing
    // through the object.
    EXPECT_THAT(announced, testing::ElementsAre(true, false, true, false));
}

TEST_F(IngameMenuTest, LeavingTheTrainingLeadsToTheMainMenuWithTimeRunning) {
    // The index -1 stands for the training, which has no place in the mission list.
    Mission::SetIndex(-1);
    Object("PauseMenu").SetActive(true);
    Tap("LeaveMission");
    // The load begins within the tap, although the open menu had stopped time.
    EXPECT_TRUE(SceneLoader::IsLoading());
    EXPECT_TRUE(RunUntil([] { return !SceneLoader::IsLoading(); }));
    AwaitScreen("MainMenu");
    EXPECT_TRUE(CanTap("Campaign"));
}

TEST_F(IngameMenuTest, ShowsTheGermanLogoOnlyWithGermanTexts) {
    for (const SystemLanguage language : {SystemLanguage::German, SystemLanguage::English, SystemLanguage::Japanese}) {
        Restart();
        Boot(0, language);
        Load("- {prefab: ui/pause_menu, active: true}");
        // The search starts at the pause menu because the main menu has logos of the same names.
        Transform& menu = Object("PauseMenu").GetTransform();
        const bool isGerman = language == SystemLanguage::German;
        EXPECT_EQ(Tools::FindChild<SceneObject>(menu, "LogoDE")->IsActive(), isGerman) << EnumName(language);
        EXPECT_NE(Tools::FindChild<SceneObject>(menu, "LogoEN")->IsActive(), isGerman) << EnumName(language);
    }
}

TEST_F(IngameMenuTest, ReleasesItsPauseWhenItsSceneGoes) {
    Object("PauseMenu").SetActive(true);
    // The menu is still open here, so nothing but its removal can release the pause.
    Global<Scenes>().Unload(*scene);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace com::brantov::vorlune
