/*
 * Steers the game's menus by tapping widgets found by name, from the main menu into a mission and
 * out again. Nothing about the current screen is remembered: the loops look at it, try a tap, let
 * game time pass and look again until a deadline throws StepFailure. Open only sets the loading
 * off, so AwaitIntro or AwaitMission has to follow before anything is done in the mission.
 * ClosePanels leads from an open panel back into the game, LeaveMission out of the mission
 * altogether.
 */
#include "Menus.h"

#include "World.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScreenFade.h"
#include "game/ui/menus/MainMenu.h"
#include "game/ui/menus/SelectableMission.h"

namespace com::brantov::vorlune::playtest {
namespace {

// Seconds.
constexpr float SCREEN_PATIENCE = 40;
// Bounds loading and leaving as well. AwaitMission can spend it twice, once in AwaitIntro and once
// in its own wait, so up to 360 seconds.
constexpr float LONGEST_INTRO = 180;
constexpr float GLANCE = 0.1f;

constexpr int FRAMES_OF_A_TAP = 3;

constexpr std::string_view MISSION_LIST = "missions.yaml";
constexpr std::string_view INCIDENT_FOLDER = "scenes/missions/";

std::string IncidentOf(std::string_view missionClass) {
    return fmt::format("{}{}.yaml", INCIDENT_FOLDER, missionClass);
}

bool IsUsable(const SceneObject& widget) {
    const Ref<Selectable> control = widget.GetComponent<Selectable>();
    return widget.IsActive() && (!control || control->IsUsable());
}

// While no ScreenFade exists the screen counts as not clear, so the waits go on until there is one
// and it has faded out completely.
bool IsScreenClear() {
    return !SceneLoader::IsLoading() && ScreenFade::Instance() && ScreenFade::Instance()->Alpha() == 0;
}

}  // namespace

bool IsMissionOf(const MissionSetup::Mission& mission, std::string_view missionClass) {
    return std::ranges::count(mission.scenes, IncidentOf(missionClass)) > 0;
}

// Takes the first scene that fits: scenes/rig.yaml is passed over,
// scenes/missions/TrainingArea.yaml gives TrainingArea.
std::string MissionClassOf(const MissionSetup::Mission& mission) {
    const auto incident = std::ranges::find_if(mission.scenes, [](const std::string& scene) {
        return scene.starts_with(INCIDENT_FOLDER) && scene.ends_with(".yaml");
    });
    return incident == mission.scenes.end() ? std::string() : std::filesystem::path(*incident).stem().string();
}

std::vector<std::string> ListedMissionClasses() {
    const AssetLoad<MissionSetup> load = Assets::Load<MissionSetup>(std::string(MISSION_LIST));
    const Asset<MissionSetup> setup = load.WaitForCompletion();
    if (!setup) throw StepFailure("{}", load.Error());
    std::vector<std::string> classes;
    for (const MissionSetup::Mission& mission : setup->missions) {
        classes.push_back(MissionClassOf(mission));
        if (classes.back().empty()) throw StepFailure("{} has no incident in {}", mission.missionName, INCIDENT_FOLDER);
    }
    return classes;
}

// The incident stands at index 2 of scenes, the number that activeScene holds, so the two have to
// change together.
MissionSetup::Mission UnlistedMission(std::string_view missionClass) {
    return {.missionName = std::string(missionClass),
            .missionPreview = {},
            .activeScene = 2,
            .scenes = {"sites/fire_station.yaml", "scenes/rig.yaml", IncidentOf(missionClass)}};
}

// Several objects can share a name, so it goes on to the next when one is greyed out or out of
// reach. On false it has not stepped the session; a caller that loops has to let time pass itself.
bool Menus::TryTap(std::string_view widget) {
    for (const Ref<SceneObject>& object : FindNamed(widget)) {
        if (!IsUsable(*object) || !session.Fingers().Tap(*object)) continue;
        session.Step(FRAMES_OF_A_TAP);
        return true;
    }
    return false;
}

bool Menus::CanReach(std::string_view widget) {
    return std::ranges::any_of(FindNamed(widget), [](const Ref<SceneObject>& object) {
        return IsUsable(*object) && Global<Ui>().FindPressPoint(*object);
    });
}

void Menus::Tap(std::string_view widget) {
    for (const Deadline deadline(session, SCREEN_PATIENCE); !TryTap(widget); session.Wait(GLANCE)) {
        if (deadline.HasPassed()) throw StepFailure("no finger can reach a widget '{}'", widget);
    }
}

void Menus::AwaitMainMenu() {
    if (!session.WaitUntil([] { return IsScreenClear() && FindFirstOfType<MainMenu>(); }, SCREEN_PATIENCE)) {
        throw StepFailure("the main menu does not come up");
    }
}

void Menus::Open(std::string_view missionClass) {
    AwaitMainMenu();
    const std::span<const MissionSetup::Mission> missions = SceneLoader::GetMissions();
    const auto listed = std::ranges::find_if(missions, [&](const auto& one) { return IsMissionOf(one, missionClass); });
    if (listed != missions.end()) {
        Tap("AllMissions");
        ChooseTile(static_cast<int>(listed - missions.begin()));
    } else if (missionClass == "TrainingArea") {
        Tap("Training");
    } else if (Global<Content>().Exists(IncidentOf(missionClass))) {
        Mission::SetIndex(-1);
        SceneLoader::LoadMissionScene(UnlistedMission(missionClass));
    } else {
        throw StepFailure("there is no {}", IncidentOf(missionClass));
    }
}

// Looks through one page after another until NextMissions can't be tapped any more. Tiles are
// matched by index but tapped by name, and missionIndex is the position in
// SceneLoader::GetMissions().
void Menus::ChooseTile(int missionIndex) {
    do {
        for (const Ref<SelectableMission>& tile : FindAllOfType<SelectableMission>()) {
            if (tile->MissionIndex() == missionIndex && TryTap(tile->Name())) return;
        }
    } while (TryTap("NextMissions"));
    throw StepFailure("the mission has no tile to tap. Has it a missionPreview?");
}

void Menus::AwaitIntro() {
    bool hasBegunLoading = false;
    const auto isDecided = [&] {
        // Noted before the early return below, which is taken all the while it loads. The main
        // menu can still be up right after Open, so only one seen after loading has begun means
        // that no mission came.
        hasBegunLoading = hasBegunLoading || SceneLoader::IsLoading();
        if (!IsScreenClear()) return false;
        return Mission::Active() || Mission::IsCutscene() || (hasBegunLoading && FindFirstOfType<MainMenu>());
    };
    session.WaitUntil(isDecided, LONGEST_INTRO);
    if (!Mission::Active() && !Mission::IsCutscene()) throw StepFailure("no mission begins");
}

void Menus::AwaitMission() {
    AwaitIntro();
    if (!session.WaitUntil([] { return Mission::Active() && PadFingers::IsPadUsable(); }, LONGEST_INTRO)) {
        throw StepFailure("the mission does not become active");
    }
    session.Step(FRAMES_OF_A_TAP);
}

void Menus::ClosePanels() {
    const auto isAnyOpen = [] { return Player::IsPaused() || (Player::Instance() && ThePlayer().IsInventoryOpen()); };
    for (const Deadline deadline(session, SCREEN_PATIENCE); isAnyOpen(); session.Wait(GLANCE)) {
        if (deadline.HasPassed()) throw StepFailure("nothing leads back into the game");
        if (TryTap("SlotNone") || TryTap("Resume") || TryTap("Back")) continue;
        // A list that has dropped down goes at a tap beside it.
        if (!session.Fingers().Tap(PadFingers::Action::Objectives)) {
            session.Fingers().PressAt(Vec2(1));
            session.Fingers().Lift();
        }
        session.Step(FRAMES_OF_A_TAP);
    }
}

void Menus::FindWayOut() {
    const auto isPlaying = [] { return Mission::Active() && !Mission::IsBusy() && !ThePlayer().IsGameOver(); };
    session.Note("looks for the way out");
    ClosePanels();
    for (const Deadline deadline(session, SCREEN_PATIENCE); isPlaying() && !CanReach("LeaveMission");
         session.Wait(GLANCE)) {
        if (deadline.HasPassed()) throw StepFailure("the pause menu offers no way out of the mission");
        // Tapped only while the game is not paused; after that the loop just waits for
        // LeaveMission to come within reach.
        if (!Player::IsPaused()) session.Fingers().Tap(PadFingers::Action::Menu);
        session.Step(FRAMES_OF_A_TAP);
    }
    ClosePanels();
}

void Menus::LeaveMission() {
    session.Fingers().ReleaseAll();
    for (const Deadline deadline(session, LONGEST_INTRO); Player::Instance() || !IsScreenClear();
         session.Wait(GLANCE)) {
        if (deadline.HasPassed()) throw StepFailure("nothing leads out of the mission");
        // Nothing is tapped during loading or a fade, but the deadline above still counts, so a
        // load that hangs fails too.
        if (!Player::Instance() || !IsScreenClear()) continue;
        // The exits come before ClosePanels, which could close the very menu that offers them. If
        // none can be tapped, the tap on Menu below asks for the pause menu, and the next round
        // looks for LeaveMission there.
        if (TryTap("LeaveMission") || TryTap("CloseReport") || TryTap("ShowAll") || TryTap("GiveUp")) continue;
        ClosePanels();
        session.Fingers().Tap(PadFingers::Action::Menu);
        session.Step(FRAMES_OF_A_TAP);
    }
}

}  // namespace com::brantov::vorlune::playtest
