/*
 * Boots the game and runs each change of scene as a routine that fades to black, unloads the
 * former scenes and requests the new ones. isBusy is set when a change starts, and load callbacks
 * clear it only on success, so a sequence that still finds it set afterwards knows that loading
 * failed and turns to the main menu. If the menu itself can't be loaded, the game quits.
 * changeCount ties each request to its change, so that callbacks of a replaced one do nothing,
 * while loadedScenes keeps the requests for the next unloading.
 */
#include "game/shell/SceneLoader.h"

#include "benchkit/LanguageManager.h"
#include "benchkit/PlatformFunctions.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/LightProbes.h"
#include "game/mission/Mission.h"
#include "game/shell/GameConfig.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/ScreenFade.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(SceneLoader);

namespace {

constexpr float FADE_OUT_SECONDS = 0.5f;
constexpr float FADE_IN_SECONDS = 1;
constexpr int PREALLOCATED_KB = 1388;

// Held globally rather than in the component, so the flag can be set before a SceneLoader exists.
struct Launch {
    bool startedFromActivity = false;
};

// Only asks the device to quit, so callers must let their routine end afterwards.
void GiveUp(std::string_view missing) {
    Log::Error("The game can't run without {}", missing);
    Global<Device>().Quit(EXIT_FAILURE);
}

}  // namespace

void SceneLoader::Describe(Schema<SceneLoader>& schema) {
    schema.Field("mainMenu", &SceneLoader::mainMenu).Required();
    schema.Field("campaign", &SceneLoader::campaign).Required();
    schema.Field("transition", &SceneLoader::transition);
    schema.Field("audioMixerReference", &SceneLoader::audioMixerReference).Required();
    schema.Field("missionSetupReference", &SceneLoader::missionSetupReference).Required();
}

bool SceneLoader::IsLoading() {
    return Exists() && Instance()->isBusy;
}

// The span looks into the mission list that is held now. LoadNextScene replaces that list, so
// don't keep the span.
std::span<const MissionSetup::Mission> SceneLoader::GetMissions() {
    if (!Exists() || !Instance()->missionSetup) return {};
    return Instance()->missionSetup->missions;
}

bool SceneLoader::StartedFromActivity() {
    return Global<Launch>().startedFromActivity;
}

void SceneLoader::SetStartedFromActivity(bool value) {
    Global<Launch>().startedFromActivity = value;
}

void SceneLoader::Initialize() {
    StartRoutine(Initialization());
}

Routine SceneLoader::Initialization() {
    Global<Device>().onLowMemory.Subscribe(this, &SceneLoader::OnLowMemory);
    // Must come before FetchMissions and LoadMixer, which read their addresses through Instance().
    BecomeInstance();
    Preallocate(PREALLOCATED_KB);
    GameConfig::Initialize();
    GameProgress::Initialize();
    Benchkit::PlatformFunctions::CallControllerFunction();

    LocaMgr::SetLanguage(Benchkit::LanguageManager::GetSystemLanguage());
    co_await While(&LocaMgr::IsLoading);
    if (!LocaMgr::HasTable()) {
        GiveUp("its English texts, Assets/Loca/loca_en.xml");
        co_return;
    }

    co_await FetchMissions();
    if (!missionSetup) co_return;
    // Reading the flag also clears it, so it holds for one boot only.
    if (!std::exchange(Global<Launch>().startedFromActivity, false)) LoadMainMenu();

    const AssetLoad<AudioMixer> mixer = LoadMixer();
    co_await mixer;
    // Not fatal, unlike missing texts or missions: SetVolume does nothing without a mixer.
    if (!mixer.Succeeded()) Log::Warning("The volume setting can't be applied: {}", mixer.Error());
    audioMixer = mixer.Result();
    SetVolume();
}

void SceneLoader::LoadNextScene() {
    StartRoutine(LoadingNextScene());
}

Routine SceneLoader::LoadingNextScene() {
    co_await EndOfFrame();
    GameConfig::Initialize();
    co_await EndOfFrame();
    GameProgress::Initialize();
    co_await FetchMissions();
    if (missionSetup) LoadMainMenu();
}

Routine SceneLoader::FetchMissions() {
    const AssetLoad<MissionSetup> load = LoadMissions();
    co_await load;
    missionSetup = load.Result();
    // The callers test missionSetup after awaiting this, so that no menu is opened while the game
    // quits.
    if (!missionSetup) GiveUp(fmt::format("its mission list: {}", load.Error()));
}

AssetLoad<MissionSetup> SceneLoader::LoadMissions() {
    return Assets::Load<MissionSetup>(Instance()->missionSetupReference);
}

AssetLoad<AudioMixer> SceneLoader::LoadMixer() {
    return Assets::Load<AudioMixer>(Instance()->audioMixerReference);
}

// A volume changed before the mixer has arrived isn't lost, as the boot calls this again at its
// end.
void SceneLoader::SetVolume() {
    if (Exists() && Instance()->audioMixer) GameConfig::Instance()->ApplyVolumeTo(*Instance()->audioMixer);
}

void SceneLoader::OnLowMemory() {
    Assets::ReleaseUnused();
}

void SceneLoader::Preallocate(int sizeKB) {
    // Many small blocks, as one large one would be mapped apart from the heap that is to grow.
    try {
        // The blocks are freed at the end of the try, so this leaves no memory in use. Running out
        // is logged, and the boot goes on.
        const std::vector<std::vector<std::byte>> blocks(sizeKB, std::vector<std::byte>(1024));
    } catch (const std::bad_alloc& fault) {
        Log::Error("Preallocate: {}", fault.what());
    }
}

void SceneLoader::LoadMainMenu() {
    Instance()->BeginChange(Instance()->LoadMainMenuInternal());
}

void SceneLoader::LoadCampaign() {
    Instance()->BeginChange(Instance()->LoadCampaignInternal());
}

void SceneLoader::LoadMissionScene(int index) {
    const std::span<const MissionSetup::Mission> missions = GetMissions();
    // The overload below tests IsLoading as well, but the mission index must not move when no load
    // will follow.
    if (IsLoading() || index < 0 || index >= std::ssize(missions)) return;
    Mission::SetIndex(index);
    LoadMissionScene(missions[index]);
}

void SceneLoader::LoadTrainingArea() {
    if (const Asset<MissionSetup>& setup = Instance()->missionSetup) LoadMissionScene(setup->trainingArea);
}

void SceneLoader::LoadMissionScene(const MissionSetup::Mission& mission) {
    if (!IsLoading()) Instance()->BeginChange(Instance()->LoadMissionSceneInternal(mission));
}

// The count goes up before the new routine starts, so that its requests carry the new number. If a
// scene asked for in change 4 arrives during change 5, the numbers differ and its callback is
// dropped.
void SceneLoader::BeginChange(Routine sequence) {
    change.Stop();
    ++changeCount;
    change = StartRoutine(std::move(sequence));
}

Routine SceneLoader::LoadMainMenuInternal() {
    co_await LoadSingleScene(mainMenu, &SceneLoader::MainMenuLoaded);
    // MainMenuLoaded clears isBusy only on success. There is nothing left to fall back to.
    if (isBusy) GiveUp(fmt::format("its main menu, {}", mainMenu));
}

Routine SceneLoader::LoadCampaignInternal() {
    co_await LoadSingleScene(campaign, &SceneLoader::CampaignLoaded);
    // Awaits the menu's routine directly, as LoadMainMenu would stop the very routine that runs
    // here. Only the success branch fades in, since the menu does so by itself.
    co_await (isBusy ? LoadMainMenuInternal() : ScreenFade::ManualFade(0, FADE_IN_SECONDS));
}

Routine SceneLoader::LoadSingleScene(std::string address, void (SceneLoader::*onLoaded)(const SceneLoad&)) {
    isBusy = true;
    co_await ScreenFade::ManualFade(1, FADE_OUT_SECONDS);
    Log::Info("Loading scene as adressable. {}", address);
    timerStart = Time::WallClock();
    co_await UnloadScenes();
    // The callers test isBusy next, so the callback must have run by the time this await ends.
    co_await RequestScene(address, std::bind_front(onLoaded, this));
}

void SceneLoader::MainMenuLoaded(const SceneLoad& load) {
    if (!load.Succeeded()) return Log::Warning("MainMenuLoaded: {}", load.Error());
    Log::Info("MainMenu loading done in {:.2f} ms, activating...", ElapsedMilliseconds());
    Activate(*load.Result());
}

void SceneLoader::CampaignLoaded(const SceneLoad& load) {
    if (!load.Succeeded()) return Log::Warning("CampaignLoaded: {}", load.Error());
    Log::Info("Campaign loading done in {:.2f} ms, activating...", ElapsedMilliseconds());
    // Cleared here because the briefing doesn't go through Activate.
    isBusy = false;
}

// Takes the mission by value: the routine outlives the call, and a reference could dangle after
// the first await. The copy may also be changed below.
Routine SceneLoader::LoadMissionSceneInternal(MissionSetup::Mission mission) {
    isBusy = true;
    co_await ScreenFade::ManualFade(1, FADE_OUT_SECONDS);
    co_await UnloadScenes();
    if (!transition.empty()) co_await ShowTransition();

    timerStart = Time::WallClock();
    // With three scenes, 0 to 2 are valid. An empty list fails too, as 0 >= 0. Clearing the scenes
    // skips the loop, so isBusy stays set and the main menu follows.
    if (mission.activeScene < 0 || mission.activeScene >= std::ssize(mission.scenes)) {
        Log::Warning("{} has no scene number {} to activate", mission.missionName, mission.activeScene);
        mission.scenes.clear();
    }
    for (const std::string& address : mission.scenes) {
        Log::Info("Loading mission scene: {}", address);
        // Count and index are copied, because the mission lives in this routine's frame, which
        // goes when another change stops it.
        co_await RequestScene(address, [this, count = mission.scenes.size(), active = mission.activeScene](
                                           const SceneLoad& load) { OnMissionSceneLoaded(load, count, active); });
        co_await EndOfFrame();
    }

    // Without a Mission object, WaitForMissionCreated would have nothing to wait for and the
    // screen could stay black.
    const bool hasMission = !isBusy && FindFirstOfType<Mission>();
    if (!isBusy && !hasMission) Log::Warning("The scenes of {} hold no mission", mission.missionName);
    co_await (hasMission ? WaitForMissionCreated() : LoadMainMenuInternal());
}

void SceneLoader::OnMissionSceneLoaded(const SceneLoad& load, std::size_t sceneCount, int activateScene) {
    if (!load.Succeeded()) return Log::Warning("OnSceneLoaded: {}", load.Error());
    Log::Info("Finished loading: {}", load.Result());
    // Runs after each scene but gets past this only at the last: of three scenes, the first two
    // return here. One failed scene keeps the whole mission from being activated.
    if (loadedScenes.size() < sceneCount || !std::ranges::all_of(loadedScenes, &SceneLoad::Succeeded)) return;

    Log::Info("All loaded after {:.2f} ms, activating {} scene(s)", ElapsedMilliseconds(), sceneCount);
    // The index fits only because loadedScenes was emptied before the mission's first request.
    Activate(*loadedScenes[activateScene].Result());
}

void SceneLoader::Activate(Scene& scene) {
    Global<Scenes>().SetActive(scene);
    Global<LightProbes>().RebuildAsync();
    Assets::ReleaseUnused();
    isBusy = false;
}

Routine SceneLoader::WaitForMissionCreated() {
    // Done while the screen is still black; Activate has only started an asynchronous rebuild.
    Global<LightProbes>().Rebuild();
    co_await Until([] { return Mission::Active() || Mission::IsCutscene(); });
    co_await ScreenFade::ManualFade(0, FADE_IN_SECONDS);
}

Routine SceneLoader::ShowTransition() {
    const SceneLoad load = RequestScene(transition, [](const SceneLoad&) {});
    co_await load;
    // Left in the list, the transition would take index 0 and shift the mission's scenes by one.
    // Clearing before the unload also keeps a change that cuts in from unloading it twice.
    loadedScenes.clear();
    if (load.Succeeded()) {
        co_await Assets::UnloadScene(load.Result());
    } else {
        Log::Warning("OnSceneLoaded: {}", load.Error());
    }
    co_await EndOfFrame();
}

Routine SceneLoader::UnloadScenes() {
    if (loadedScenes.empty()) co_return;
    // Each load is awaited before the next request, so only the last can still be pending, after a
    // change was cut short.
    co_await Until([this] { return loadedScenes.back().IsDone(); });

    const std::size_t count = loadedScenes.size();
    for (; !loadedScenes.empty(); loadedScenes.pop_back()) {
        // A failed load has no scene to unload.
        if (const Ref<Scene> scene = loadedScenes.back().Result()) Assets::UnloadScene(scene);
    }
    co_await Assets::ReleaseUnused();  // completes after the unloads
    co_await EndOfFrame();
    Log::Info("Unloaded {} scenes", count);
}

SceneLoad SceneLoader::RequestScene(std::string address, std::function<void(const SceneLoad&)> onLoaded) {
    const SceneLoad load = loadedScenes.emplace_back(Assets::LoadScene(std::move(address)));
    load.OnCompleted(this, [this, askedIn = changeCount, onLoaded = std::move(onLoaded)] {
        // Within a change no second request starts before the first is done, so back() is the load
        // that has just completed.
        if (askedIn == changeCount) onLoaded(loadedScenes.back());
    });
    return load;
}

double SceneLoader::ElapsedMilliseconds() const {
    return (Time::WallClock() - timerStart) * 1000;
}

}  // namespace com::brantov::vorlune
