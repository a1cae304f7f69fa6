/*
 * Sets up and tears down the global services around one run, and passes each frame on to the frame
 * loop. The constructor fixes the order in which the services come to life, and the destructor
 * depends on it.
 */
#include "engine/Engine.h"

#include "engine/core/Content.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace engine {

std::vector<std::filesystem::path> EngineConfig::DefaultContentFolders() {
    return {VORLUNE_CONTENT_DIR, VORLUNE_GENERATED_DIR};
}

Engine::Engine(const EngineConfig& config) {
    // Globals left from before would otherwise carry their state into this run.
    DestroyGlobals();

    // Made first, these are destroyed last, so every service may rely on them to its end.
    for (const std::filesystem::path& folder : config.contentFolders) Global<Content>().AddFolder(folder);
    if (!config.preferencesFile.empty()) Global<Preferences>().Open(config.preferencesFile);
    GameRandom().Seed(config.seed);
    // The complement always differs from the seed itself, so the two generators never start from
    // the same value.
    LooksRandom().Seed(~config.seed);
    Time::SetScale(1);
    Global<Device>();
    Global<FrameLoop>();
    Global<RoutineScheduler>();
    Global<Scenes>();
}

Engine::~Engine() {
    // Scenes go first, while the services their components use still exist. Flushing afterwards
    // also saves preferences changed during the unloading.
    Global<Scenes>().UnloadAll();
    Global<Preferences>().Flush();
    DestroyGlobals();
}

void Engine::Step(float realSeconds) {
    Global<FrameLoop>().Step(realSeconds);
}

}  // namespace engine
