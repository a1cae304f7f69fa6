/*
 * Drives scene changes through the static SceneLoader calls and checks which scenes remain, which
 * one is active, how dark the screen is and what was logged. Most tests boot the real boot scene
 * first, which brings the loader and the fade overlay, and then ask for a mission, the campaign or
 * the menu. Loading spreads over frames, so a request is followed by running the engine before its
 * result is checked. The mission list deliberately holds one good mission and four that cannot be
 * loaded.
 */
#include "game/shell/SceneLoader.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioMixer.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Ui.h"
#include "game/mission/Mission.h"
#include "game/shell/GameProgress.h"
#include "game/shell/Initializer.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/ScreenFade.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;

/// Like any mission, it begins once there is a dialog box.
class WaitingMission final : public Mission {
    // Goals and dialogs stay empty, since only the moment at which the mission begins matters
    // here.
    void InitGoals() override {}
    void CollectDialogs() override {}
};
// The incident scene names this class in its YAML, so it has to be registered before that scene
// can create it.
REGISTER_COMPONENT(WaitingMission);

/// The real boot scene, around stand-ins for the scenes that it loads.
class SceneLoaderTest : public EngineTest {
protected:
    SceneLoaderTest() { AddScenes(); }

    // Kept apart from the constructor because a test that restarts the engine has to add the files
    // again.
    void AddScenes() {
        for (const char* name : {"main_menu", "campaign", "site", "rig"}) {
            AddFile(fmt::format("scenes/{}.yaml", name), "- name: Something");
        }
        AddFile("scenes/incident.yaml", "- {name: Script, WaitingMission: {}}");
        // Index 0 is the good mission. Index 1 names a scene file that is not there, 2 has no
        // scenes, 3 has no scene with a mission script, and 4 asks for active scene 1 although its
        // single scene has index 0.
        AddFile("missions.yaml", R"(
missions:
  - {missionName: Good, activeScene: 1, scenes: [scenes/site.yaml, scenes/rig.yaml, scenes/incident.yaml]}
  - {missionName: Broken, scenes: [scenes/site.yaml, scenes/missing.yaml, scenes/incident.yaml]}
  - {missionName: Empty}
  - {missionName: NoScript, scenes: [scenes/site.yaml]}
  - {missionName: NoSuchActiveScene, activeScene: 1, scenes: [scenes/incident.yaml]}
trainingArea: {missionName: Training, scenes: [scenes/incident.yaml]})");
    }

    void Boot() {
        Global<Scenes>().Load("scenes/boot.yaml");
        Run(1);
    }

    static std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (const auto& scene : Global<Scenes>().All()) names.push_back(scene->Name());
        // Drops the boot scene and whatever was loaded before it, leaving the scenes that the
        // loader brought in. The boot scene must be loaded when this is called.
        names.erase(names.begin(), std::ranges::find(names, "boot") + 1);
        return names;
    }

    static float Darkness() { return ScreenFade::Instance()->Alpha(); }
    static bool AreFingersBlocked() { return static_cast<bool>(Global<Ui>().HitTest({640, 360})); }
};

TEST_F(SceneLoaderTest, BootsIntoTheMainMenuInTheDevicesLanguageAndAtTheStoredVolume) {
    // Language and volume are set before booting, as they are to take effect during start-up.
    Global<Device>().language = SystemLanguage::German;
    Global<Preferences>().SetFloat("Volume", 0.25f);
    EXPECT_TRUE(SceneLoader::GetMissions().empty());
    Boot();

    EXPECT_THAT(SceneNames(), ElementsAre("main_menu"));
    EXPECT_EQ(Global<Scenes>().Active().Name(), "main_menu");
    EXPECT_FALSE(SceneLoader::IsLoading());
    EXPECT_EQ(LocaMgr::CurrentLocale(), "de");
    EXPECT_EQ(LoadAsset<AudioMixer>(AudioMixer::ADDRESS)->GetFloat("MasterVolume"), -40);
    EXPECT_FALSE(Global<Device>().mayScreenSleep);
    EXPECT_EQ(Darkness(), 1) << "fading in is up to the menu";
    // The first change has no earlier scene to remove.
    EXPECT_EQ(CountLog("Unloaded"), 0);
}

TEST_F(SceneLoaderTest, SaysWhatIsMissingAndQuits) {
    for (const char* address : {"Assets/Loca/loca_en.xml", "missions.yaml", "scenes/main_menu.yaml"}) {
        SCOPED_TRACE(address);
        Restart();
        AddScenes();
        // Comes after AddScenes, so that the broken text replaces the good file of that name.
        AddFile(address, "{ broken");
        Boot();
        EXPECT_EQ(Global<Device>().exitCode, EXIT_FAILURE);
        EXPECT_EQ(TakeLog("can't run without"), 1);
    }
}

TEST_F(SceneLoaderTest, ALaunchIntoTheCampaignSkipsTheMainMenu) {
    Global<Scenes>().Load("scenes/boot.yaml");
    Step();
    // After a single frame the boot is still under way, so the request can redirect it to the
    // campaign. The flag is used up by this, and the screen fades in, unlike after a boot into the
    // menu.
    SceneObject::Create("Launch").AddComponent<ActivityLoader>().ContinueActivity();
    Run(2);
    EXPECT_THAT(SceneNames(), ElementsAre("campaign"));
    EXPECT_FALSE(SceneLoader::StartedFromActivity());
    EXPECT_EQ(Darkness(), 0);
}

TEST_F(SceneLoaderTest, LoadsAMissionsScenesInOrderAndStaysBlackUntilItBegins) {
    Boot();
    // One past the last of the five missions, so no load may start.
    SceneLoader::LoadMissionScene(5);
    EXPECT_FALSE(SceneLoader::IsLoading());
    SceneLoader::LoadMissionScene(0);
    // No frame runs between these calls. The first request holds, and the two made while it is
    // loading are ignored.
    SceneLoader::LoadMissionScene(3);
    SceneLoader::LoadTrainingArea();
    Run(3);

    EXPECT_THAT(SceneNames(), ElementsAre("site", "rig", "incident"));
    // The list's activeScene of 1 counts from zero and so picks the second scene.
    EXPECT_EQ(Global<Scenes>().Active().Name(), "rig");
    EXPECT_EQ(Mission::Index(), 0);
    EXPECT_EQ(CountLog("activating 3 scene(s)"), 1);
    EXPECT_FALSE(SceneLoader::IsLoading());
    EXPECT_EQ(Darkness(), 1);

    // The dialog box is what the waiting mission needs to begin, and its beginning clears the
    // screen.
    Load(R"(
- name: HUD
- name: Dialog
  Label: {}
  AudioSource: {}
  Dialog: {text: ., hintRadio: Radio, radioOn: Radio, radioOff: Radio}
  children: [{name: Radio, AudioSource: {}}])");
    Run(1.2f);
    EXPECT_EQ(Darkness(), 0);
}

TEST_F(SceneLoaderTest, WithoutAnOverlayItStillReloadsAndPassesThroughTheTransition) {
    Load(R"(
- {name: Boot, Initializer: {}}
- name: Loader
  SceneLoader: {mainMenu: scenes/main_menu.yaml, campaign: scenes/campaign.yaml, transition: scenes/rig.yaml,
                audioMixerReference: mixer.yaml, missionSetupReference: missions.yaml})");
    Run(0.5f);
    // Stored only after start-up, yet it must be what progress reports once the loader has gone
    // on.
    Global<Preferences>().SetInt("nextMission", 4);
    Get<SceneLoader>("Loader").LoadNextScene();
    Run(0.5f);
    EXPECT_EQ(GameProgress::GetNextMission(), 4);

    std::vector<std::string> unloaded;
    Global<Scenes>().onUnloading.Subscribe(&Object("Boot"), [&](Scene& scene) { unloaded.push_back(scene.Name()); });
    SceneLoader::LoadTrainingArea();
    Run(0.5f);
    // The handler holds a reference to the local list, so it is removed before the test ends.
    Global<Scenes>().onUnloading.Unsubscribe(&Object("Boot"));
    EXPECT_THAT(unloaded, ElementsAre("main_menu", "rig"));
    EXPECT_EQ(Global<Scenes>().Active().Name(), "incident");
}

TEST_F(SceneLoaderTest, AChangeThatFailsEndsInTheMainMenu) {
    Boot();
    // Broken only after booting, so that start-up itself succeeds.
    AddFile("scenes/campaign.yaml", "{ broken");
    for (int index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        // Indices 1 to 4 are the faulty missions; 5 stands for the broken campaign scene.
        index < 5 ? SceneLoader::LoadMissionScene(index) : SceneLoader::LoadCampaign();
        Run(1);
        EXPECT_THAT(SceneNames(), ElementsAre("main_menu"));
        // Booting logged the line once and each failure adds one, so the count is 2 after the
        // first and 6 after the last.
        EXPECT_EQ(CountLog("MainMenu loading done"), index + 1);
        EXPECT_FALSE(SceneLoader::IsLoading());
    }
}

TEST_F(SceneLoaderTest, AChangeCutShortAtAnyPointLeavesNothingBehind) {
    Boot();
    // Cuts the change off after 0 to 11 frames, to meet it at different stages. Unlike a second
    // mission request, going to the main menu has to win over a load that is still running.
    for (int frames = 0; frames < 12; ++frames) {
        SCOPED_TRACE(frames);
        SceneLoader::LoadMissionScene(0);
        Step(frames);
        SceneLoader::LoadMainMenu();
        ASSERT_TRUE(RunUntil([] { return !SceneLoader::IsLoading(); }));
        EXPECT_THAT(SceneNames(), ElementsAre("main_menu"));
    }
}

TEST_F(SceneLoaderTest, APerfectionistHasFullMarksInEveryListedMission) {
    Boot();
    Mission::SetIsCampaign(true);
    for (int index = 0; index < 5; ++index) {
        GameProgress::SetScore(index, 1);
        // The list has five missions, so full marks in four of them are not yet enough.
        EXPECT_EQ(TakeLog("Perfectionist"), index == 4 ? 1 : 0);
    }
}

TEST_F(SceneLoaderTest, TheFadeKeepsItsPaceAndHoldsFingersOffUntilItIsClear) {
    Boot();
    ScreenFade& fade = *ScreenFade::Instance();
    EXPECT_TRUE(Object("LoadingIndicator").IsActive());

    fade.CrossFadeAlpha(0, 1);
    Run(0.5f);
    EXPECT_NEAR(Darkness(), 0.5f, 0.02f);
    EXPECT_FALSE(Object("LoadingIndicator").IsActive());
    // A time scale of 0 must hold the fade at one half for a whole second. The 0.6 seconds
    // afterwards complete it, as 0.5 + 0.6 exceeds its length of 1.
    Time::SetScale(0);
    Run(1);
    EXPECT_NEAR(Darkness(), 0.5f, 0.02f);
    EXPECT_TRUE(AreFingersBlocked());
    Time::SetScale(1);
    Run(0.6f);
    EXPECT_FALSE(AreFingersBlocked());

    fade.CrossFadeAlpha(1, 0.5f);
    // Checked without running a frame: fingers are held off as soon as the fade to black is asked
    // for.
    EXPECT_TRUE(AreFingersBlocked());
}

TEST_F(SceneLoaderTest, TheLastRegisteredLoadFadesIn) {
    Boot();
    ScreenFade::RegisterObjectLoading(Assets::Load<TextAsset>("missions.yaml"));
    // With two loads registered, the screen may fade in only once, after both are done.
    ScreenFade::RegisterObjectLoading(Assets::LoadScene("scenes/site.yaml"));
    Run(1.1f);
    EXPECT_EQ(CountLog("all async ops completed, fade in"), 1);
    EXPECT_EQ(Darkness(), 0);
}

}  // namespace
}  // namespace com::brantov::vorlune
