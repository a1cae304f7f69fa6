#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/shell/MissionSetup.h"

namespace engine {
class AudioMixer;
}

namespace com::brantov::vorlune {

/// Boots the game and changes between main menu, briefing and missions. It lives in the boot scene, which stays.
///
/// A change fades to black, unloads what the last one loaded and loads the new scenes. One that fails ends in the main
/// menu.
class SceneLoader final : public Component, public Singleton<SceneLoader> {
public:
    static void Describe(Schema<SceneLoader>& schema);

    /// Reads settings, progress, texts and the mission list, then opens the main menu.
    void Initialize();
    /// Reads settings, progress and the mission list again, then opens the main menu.
    void LoadNextScene();

    static bool Exists() { return static_cast<bool>(Instance()); }
    /// A change is under way. Test this before asking for another.
    static bool IsLoading();
    /// Empty until the list has arrived.
    static std::span<const MissionSetup::Mission> GetMissions();

    /// These two replace a change that is under way. The main menu fades the screen in by itself.
    static void LoadMainMenu();
    static void LoadCampaign();
    /// These do nothing during a change.
    static void LoadMissionScene(int index);
    static void LoadTrainingArea();
    /// For scenes that the list does not offer. Like the training area, it leaves the mission index alone.
    static void LoadMissionScene(const MissionSetup::Mission& mission);

    static AssetLoad<MissionSetup> LoadMissions();
    static AssetLoad<AudioMixer> LoadMixer();
    /// Hands the volume setting to the mixer, once that has arrived.
    static void SetVolume();

    /// The game was launched straight into the campaign, so the boot is to skip the main menu.
    static bool StartedFromActivity();
    static void SetStartedFromActivity(bool value);

private:
    Routine Initialization();
    Routine LoadingNextScene();
    Routine FetchMissions();
    void OnLowMemory();
    static void Preallocate(int sizeKB);

    void BeginChange(Routine sequence);
    Routine LoadMainMenuInternal();
    Routine LoadCampaignInternal();
    Routine LoadMissionSceneInternal(MissionSetup::Mission mission);
    Routine LoadSingleScene(std::string address, void (SceneLoader::*onLoaded)(const SceneLoad&));
    Routine UnloadScenes();
    Routine ShowTransition();
    Routine WaitForMissionCreated();
    /// `onLoaded` comes before the scene's first update, and not at all once another change has begun.
    SceneLoad RequestScene(std::string address, std::function<void(const SceneLoad&)> onLoaded);

    void MainMenuLoaded(const SceneLoad& load);
    void CampaignLoaded(const SceneLoad& load);
    void OnMissionSceneLoaded(const SceneLoad& load, std::size_t sceneCount, int activateScene);
    void Activate(Scene& scene);
    double ElapsedMilliseconds() const;

    std::string mainMenu;
    std::string campaign;
    std::string transition;
    std::string audioMixerReference;
    std::string missionSetupReference;

    Asset<MissionSetup> missionSetup;
    Asset<AudioMixer> audioMixer;
    double timerStart = 0;
    bool isBusy = false;
    RoutineHandle change;
    int changeCount = 0;
    std::vector<SceneLoad> loadedScenes;  // all that was asked for, so that a change cut short leaves nothing behind
};

}  // namespace com::brantov::vorlune
