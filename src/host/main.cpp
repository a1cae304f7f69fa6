/*
 * Brings up the engine, the window and the boot scene, then hands control to the window's run
 * loop, whose result becomes the exit code.
 */
#include <cstdlib>
#include <random>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "host/Desktop.h"
#include "host/GameWindow.h"

int main() {
    using namespace engine;
    using namespace com::brantov::vorlune;
    try {
        Engine engine({.preferencesFile = desktop::PreferencesFile(), .seed = std::random_device()()});
        Global<Device>().language = desktop::Language();
        // The variable's mere presence turns adapting off; a value of 0 does too.
        GameWindow window({.title = "Vorlune", .adaptsResolution = !std::getenv("VORLUNE_FULL_RESOLUTION")});
        Global<Scenes>().Load("scenes/boot.yaml");
        return window.Run(engine);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "Vorlune can't run. {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
