/*
 * Boots the game with a generated mission list and waits for screens by watching for their object
 * and for the fade to clear. Boot writes the scene files and the list before it loads the boot
 * scene, and OpenBriefing builds on the menu that Boot has reached.
 */
#include "game/support/MenuTest.h"

#include "engine/device/Preferences.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScreenFade.h"

namespace com::brantov::vorlune {

void MenuTest::Boot(int nextMission, SystemLanguage language) {
    // Also adds the mission's scene file, so building the list leaves no entry without its scene.
    const auto entry = [this](const std::string& name) {
        AddFile(fmt::format("scenes/{}.yaml", name), "[]");
        return fmt::format("{{missionName: Mission.{0}, missionPreview: icons/ui/flame.svg, scenes: scenes/{0}.yaml}}",
                           name);
    };
    std::string list = fmt::format("trainingArea: {}\nmissions:\n", entry("Training"));
    for (int i = 0; i < MISSION_COUNT; ++i) list += fmt::format("  - {}\n", entry(fmt::format("Drill{}", i)));
    AddFile("missions.yaml", list);

    // Longer frames let the same simulated time pass in fewer steps.
    frameTime = 1.0f / 20;
    Global<Device>().language = language;
    Global<Preferences>().SetInt("nextMission", nextMission);
    Global<Scenes>().Load("scenes/boot.yaml");
    AwaitScreen("MainMenu");
}

void MenuTest::OpenBriefing() {
    SceneLoader::LoadCampaign();
    AwaitScreen("Briefing");
}

void MenuTest::AwaitScreen(std::string_view objectName) {
    const auto isThere = [&] { return FindObject(objectName) && ScreenFade::Instance()->Alpha() == 0; };
    // Throws instead of recording a failure, so that the test does not go on without its screen.
    if (!RunUntil(isThere)) throw std::runtime_error(fmt::format("{} never came up", objectName));
    Step();
}

bool MenuTest::LoadsMission(std::string_view name) {
    return RunUntil([&] { return CountLog(fmt::format("Loading mission scene: scenes/{}.yaml", name)) > 0; }, 5);
}

}  // namespace com::brantov::vorlune
