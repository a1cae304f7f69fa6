#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Session.h"
#include "game/shell/MissionSetup.h"

namespace com::brantov::vorlune::playtest {

/// Whether these are the scenes of that mission class: its incident is scenes/missions/<MissionClass>.yaml.
bool IsMissionOf(const MissionSetup::Mission& mission, std::string_view missionClass);
/// The stem of its incident, or nothing.
std::string MissionClassOf(const MissionSetup::Mission& mission);
/// The class of each mission of the list, in its order.
std::vector<std::string> ListedMissionClasses();
/// A level that no menu offers plays in the fire station's yard.
MissionSetup::Mission UnlistedMission(std::string_view missionClass);

/// Works the screens around the missions. All of it throws StepFailure.
class Menus {
public:
    explicit Menus(Session& session) : session(session) {}

    /// Waits until a finger can reach a widget of that name that is not greyed out.
    void Tap(std::string_view widget);
    void AwaitMainMenu();
    /// From the main menu until the mission begins to load.
    void Open(std::string_view missionClass);
    /// Until the screen has faded in on an intro, or on a mission that has none.
    void AwaitIntro();
    /// Until a mission is active and its pad takes fingers.
    void AwaitMission();
    /// Goes back from the pause menu and its pages, the objectives and the item wheel.
    void ClosePanels();
    /// Opens the pause menu, sees that a finger can reach its button that leaves the mission, and goes back into the
    /// game. A mission that ends meanwhile shows its own way out.
    void FindWayOut();
    /// From wherever he is in a mission, by pause menu, report or game-over panel, to the screen that follows it.
    void LeaveMission();

private:
    bool TryTap(std::string_view widget);
    /// A widget of that name is there, not greyed out, and not covered.
    static bool CanReach(std::string_view widget);
    void ChooseTile(int missionIndex);

    Session& session;
};

}  // namespace com::brantov::vorlune::playtest
