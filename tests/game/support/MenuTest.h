#pragma once

#include <string>
#include <string_view>

#include "engine/device/Device.h"
#include "game/Prelude.h"
#include "support/FingerTest.h"

namespace com::brantov::vorlune {

/// The game from its boot scene, with a mission list of its own: "Mission.Drill0" and so on, each an empty scene.
class MenuTest : public FingerTest {
protected:
    static constexpr int MISSION_COUNT = 8;

    /// With the campaign at that mission; runs until the main menu takes fingers.
    void Boot(int nextMission = 0, SystemLanguage language = SystemLanguage::English);
    /// From the main menu to the briefing of the next mission.
    void OpenBriefing();
    /// Until that screen has faded in.
    void AwaitScreen(std::string_view objectName);
    /// Until the loader has come to that mission's scene; false if it never does.
    [[nodiscard]] bool LoadsMission(std::string_view name);
};

}  // namespace com::brantov::vorlune
