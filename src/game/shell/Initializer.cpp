/*
 * Boots the game by initializing the scene loader and keeping the screen awake. A second component
 * enters the campaign directly, through a routine of its own.
 */
#include "game/shell/Initializer.h"

#include "engine/device/Device.h"
#include "game/shell/SceneLoader.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(Initializer);
REGISTER_COMPONENT(ActivityLoader);

void Initializer::Describe(Schema<Initializer>& schema) {
    schema.Field("sceneLoader", &Initializer::sceneLoader);
}

void Initializer::OnStart() {
    if (!sceneLoader) sceneLoader = FindFirstOfType<SceneLoader>();
    sceneLoader->Initialize();
    Global<Device>().mayScreenSleep = false;
}

void ActivityLoader::Describe(Schema<ActivityLoader>& schema) {
    schema.Method("ContinueActivity", &ActivityLoader::ContinueActivity);
}

void ActivityLoader::ContinueActivity() {
    StartRoutine(LoadActivity());
}

Routine ActivityLoader::LoadActivity() {
    // Set before the load is requested, so that the flag already holds when the campaign scene
    // starts.
    SceneLoader::SetStartedFromActivity(true);
    SceneLoader::LoadCampaign();
    co_return;
}

}  // namespace com::brantov::vorlune
