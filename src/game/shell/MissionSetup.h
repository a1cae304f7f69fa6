#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// The mission list. A mission's place in it is its index: in the campaign, the menus and the stored scores.
struct MissionSetup {
    struct Mission {
        static void Describe(Schema<Mission>& schema);

        /// The key of its title, "Mission.<Name>". The briefing's lines are "Campaign.<Name>_P<n>".
        std::string missionName;
        /// The address of its picture, which the menu loads while it shows the tile, so that no mission carries it.
        std::string missionPreview;
        /// Which of the scenes decides sky and fog.
        int activeScene = 0;
        /// Addresses, in the order of loading.
        std::vector<std::string> scenes;
    };

    static void Describe(Schema<MissionSetup>& schema);

    std::vector<Mission> missions;
    Mission trainingArea;
};

}  // namespace com::brantov::vorlune
