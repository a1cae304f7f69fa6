/*
 * Loads bundles and swaps scenes, with the handles and the last names kept in one global Bundles
 * that the static methods share. Boot() starts the common bundle as a routine and fetches the
 * bootloader bundle at once. LoadScene() checks the name and hands over to a routine that secures
 * the world's bundle, then the scene's, and only then replaces the open scenes. It needs an
 * AssetBundleLoader whose OnStart() has run, since the routine belongs to that instance.
 */
#include "benchkit/AssetBundleLoader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace Benchkit {

using namespace engine;

namespace {

constexpr std::string_view PLATFORM_PATH = "StreamingAssets/StandaloneWindows/";
constexpr std::string_view GAME_SCENE = "Assets/Project/Scenes/2-Game/Scene/Game.yaml";
constexpr std::size_t WORLD_CODE_LENGTH = 2;

struct Bundles {
    Asset<Bundle> commenBundle;
    Asset<Bundle> utilBundle;
    Asset<Bundle> commenWorldBundle;
    Asset<Bundle> worldBundle;
    Asset<Bundle> sceneBundle;
    // The code last asked for, even if its bundle failed to load, so it means something only
    // together with worldBundle.
    std::string loadedWorld;
    std::string loadedScene;
    AssetBundleBootloader::Region gameVersion = AssetBundleBootloader::Region::EU;
    bool debugMode = false;
};

void Trace(std::string_view label, std::string_view detail = {}) {
    if (Global<Bundles>().debugMode) Log::Info("{0}{1}", label, detail);
}

std::string PathOf(std::string_view bundleName) {
    return fmt::format("{0}{1}", PLATFORM_PATH, bundleName);
}

/// Holds the frame if the request is not done yet.
Asset<Bundle> Take(const AssetLoad<Bundle>& request) {
    // A failed request gives null, which callers store as it is: a null handle means "not loaded",
    // and the next call tries again.
    Asset<Bundle> bundle = request.WaitForCompletion();
    if (bundle) {
        bundle->Mount();
    } else {
        Log::Error("Can't load a bundle: {0}", request.Error());
    }
    return bundle;
}

Asset<Bundle> LoadNow(std::string_view bundleName, std::string_view traceLabel) {
    Asset<Bundle> bundle = Take(Assets::Load<Bundle>(PathOf(bundleName)));
    if (bundle) Trace(traceLabel, PathOf(bundleName));
    return bundle;
}

// Takes the code by value, since the routine goes on after the caller's string may be gone.
Routine LoadWorldBundle(std::string code) {
    Bundles& bundles = Global<Bundles>();
    // Names that begin with "in" share the bundle of world w1, so "in" loads commen_w1.
    if (code == "in") code = "w1";
    if (bundles.worldBundle && bundles.loadedWorld == code) co_return;
    // Clears the shared handle before unloading, so nobody finds the old bundle there during the
    // frames spent waiting for the new one.
    if (const Asset<Bundle> previous = std::exchange(bundles.worldBundle, nullptr)) {
        Trace("UNLOAD WORLD BUNDLE: commen_", bundles.loadedWorld);
        previous->Unload();
    }

    const std::string path = PathOf("commen_" + code);
    const AssetLoad<Bundle> request = Assets::Load<Bundle>(path);
    while (!request.IsDone()) co_await EndOfFrame();
    bundles.worldBundle = Take(request);
    bundles.loadedWorld = code;
    if (bundles.worldBundle) Trace("WORLD BUNDLE: ", path);
}

Routine LoadSceneWithWorld(std::string name) {
    co_await LoadWorldBundle(name.substr(0, WORLD_CODE_LENGTH));
    Bundles& bundles = Global<Bundles>();
    // Leaves before anything is closed, so the open scenes and the scene bundle stay when the
    // world's bundle can't be had.
    if (name == "null" || !bundles.worldBundle) co_return;

    if (name == bundles.loadedScene && bundles.sceneBundle) {
        Trace("ASSET BUNDLE ALREADY LOADED");
    } else {
        if (bundles.sceneBundle) {
            Trace("UNLOAD SCENE BUNDLE: ", bundles.loadedScene);
            bundles.sceneBundle->Unload();
        }
        bundles.loadedScene = name;
        // Holds the frame, unlike the world's bundle. On failure the handle is null, so asking for
        // the same name again gets past the check above and loads anew.
        bundles.sceneBundle = LoadNow(name, "ASSET BUNDLE LOADED: ");
    }
    if (!bundles.sceneBundle) co_return;
    if (bundles.sceneBundle->ScenePaths().empty()) co_return Log::Error("The bundle '{0}' holds no scene", name);

    // The open scenes go only now that the bundle is known to hold a scene to replace them.
    for (const auto& open : Global<Scenes>().All()) Assets::UnloadScene(*open);
    const SceneLoad load = Assets::LoadScene(bundles.sceneBundle->ScenePaths().front());
    co_await load;
    if (!load.Succeeded()) Log::Error("{0}", load.Error());
}

}  // namespace

REGISTER_COMPONENT(AssetBundleLoader);
REGISTER_COMPONENT(AssetBundleBootloader);

void AssetBundleLoader::LoadScene(const std::string& sceneName) {
    // The length is checked first because the routine cuts the world's code from the front of the
    // name.
    if (sceneName.size() < WORLD_CODE_LENGTH || !Content::IsValidAddress(sceneName)) {
        return Log::Error("'{0}' is no name of a scene bundle", sceneName);
    }
    Instance()->StartRoutine(LoadSceneWithWorld(ToLowerCase(sceneName)));
}

std::string AssetBundleLoader::LoadBootloader() {
    // A reference into the shared state, so the assignment below is what makes later calls return
    // early.
    Asset<Bundle>& bundle = Global<Bundles>().utilBundle;
    if (bundle) return std::string(SCENE_NOT_FOUND);
    bundle = LoadNow("game", "BOOTLOADER: ");
    for (std::size_t i = 0; bundle && i < bundle->ScenePaths().size(); ++i) {
        Trace(fmt::format("scenePath[{0}]", i), bundle->ScenePaths()[i]);
        if (bundle->ScenePaths()[i] == GAME_SCENE) return std::string(GAME_SCENE);
    }
    return std::string(SCENE_NOT_FOUND);
}

void AssetBundleLoader::LoadCommenWorld() {
    Asset<Bundle>& bundle = Global<Bundles>().commenWorldBundle;
    if (!bundle) bundle = LoadNow("commen_w", "COMMEN WORLD BUNDLE: ");
}

Routine AssetBundleLoader::LoadCommenBundle() {
    if (Global<Bundles>().commenBundle) co_return;
    Trace("START LOADING ASYNC ASSETBUNDLE LOAD");
    const AssetLoad<Bundle> request = Assets::Load<Bundle>(PathOf("basegame"));
    // Waits for the end of at least one frame, even if the request is done at once.
    for (co_await EndOfFrame(); !request.IsDone(); co_await EndOfFrame()) Trace("WAITING: 0%");

    Log::Info("LoadTime: {0}", Time::WallClock());
    Global<Bundles>().commenBundle = Take(request);
    if (!request.Succeeded()) co_return;
    Trace("COMMEN BUNDLE LOADED");
    Trace("COMMEN BUNDLE: ", PathOf("basegame"));
}

void AssetBundleLoader::SetDebugMode(bool isOn) {
    Global<Bundles>().debugMode = isOn;
}

void AssetBundleLoader::OnStart() {
    // The routine that unloads the open scenes runs on this object, so it has to outlive them.
    Object().KeepAlive();
    BecomeInstance();
}

void AssetBundleBootloader::Describe(Schema<AssetBundleBootloader>& schema) {
    schema.Field("Version", &AssetBundleBootloader::Version);
}

AssetBundleBootloader::Region AssetBundleBootloader::GameVersion() {
    return Global<Bundles>().gameVersion;
}

Routine AssetBundleBootloader::Boot() {
    co_await EndOfFrame();
    Global<Input>().cursor.isVisible = false;
    Global<Bundles>().gameVersion = Version;
    // Not awaited, so the bootloader bundle below doesn't wait for the common one.
    StartRoutine(AssetBundleLoader::LoadCommenBundle());
    AssetBundleLoader::LoadBootloader();
}

}  // namespace Benchkit
