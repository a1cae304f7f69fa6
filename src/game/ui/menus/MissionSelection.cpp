/*
 * Shows a window of the mission list on a fixed set of tiles. Enabling the page decides how many
 * missions are listed and goes back to the first; the buttons and swipes then move the window by a
 * whole page, and Refresh fills the tiles anew. The unlock flag is global state, so the main menu
 * can set it before the page is shown.
 */
#include "game/ui/menus/MissionSelection.h"

#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/menus/ButtonMenu.h"
#include "game/ui/menus/SelectableMission.h"

namespace com::brantov::vorlune {
namespace {

/// How far across the screen's width a finger travels to turn the page; a shorter way is a tap.
constexpr float SWIPE_SHARE = 0.08f;

struct Listing {
    bool unlockAll = false;
};

/// Held by the tile, the picture goes with the menu.
Asset<Texture> LoadPreview(const MissionSetup::Mission& mission) {
    // Without a picture, or with one that fails to load, the tile gets an empty asset and hides
    // itself, while the rest of the page still fills.
    if (mission.missionPreview.empty()) return {};
    try {
        return LoadAsset<Texture>(mission.missionPreview);
    } catch (const ContentError& fault) {
        Log::Error("The tile of {}: {}", mission.missionName, fault.what());
        return {};
    }
}

}  // namespace

REGISTER_COMPONENT(MissionSelection);

void MissionSelection::Describe(Schema<MissionSelection>& schema) {
    schema.Field("selectableMissions", &MissionSelection::selectableMissions).Required();
    schema.Field("btnPrev", &MissionSelection::btnPrev).Required();
    schema.Field("btnNext", &MissionSelection::btnNext).Required();
    schema.Method("OnPrev", &MissionSelection::OnPrev);
    schema.Method("OnNext", &MissionSelection::OnNext);
}

bool MissionSelection::UnlockAll() {
    return Global<Listing>().unlockAll;
}

void MissionSelection::SetUnlockAll(bool unlockAll) {
    Global<Listing>().unlockAll = unlockAll;
}

void MissionSelection::OnEnable() {
    // The stored progress may come from a longer list.
    const int listed = static_cast<int>(SceneLoader::GetMissions().size());
    // The next mission's index doubles as the count of those before it: with 12 missions, 5 lists
    // the indices 0 to 4, and a stored 15 is cut to 12.
    numMissions = UnlockAll() ? listed : std::clamp(GameProgress::GetNextMission(), 0, listed);
    firstMission = 0;
    Refresh();
}

void MissionSelection::OnPrev() {
    if (HasPrev()) firstMission -= PageSize();
    Refresh();
}

void MissionSelection::OnNext() {
    if (HasNext()) firstMission += PageSize();
    Refresh();
}

bool MissionSelection::TurnBySwipe(const PointerEvent& event) {
    const Vec2 travel = event.position - event.pressPosition;
    const float needed = SWIPE_SHARE * static_cast<float>(Global<Device>().screenSize.x);
    // On a screen 1000 wide a swipe needs 80: a travel of (-100, 30) turns to the next page, (50,
    // 0) is too short, and (-100, 120) is more vertical than sideways.
    if (std::abs(travel.x) < needed || std::abs(travel.x) <= std::abs(travel.y)) return false;
    if (travel.x < 0) {
        OnNext();
    } else {
        OnPrev();
    }
    return true;
}

void MissionSelection::Refresh() {
    const std::span<const MissionSetup::Mission> missions = SceneLoader::GetMissions();
    // With 8 tiles and 12 missions, the page that starts at 8 shows 4, and the other 4 tiles are
    // emptied.
    const int shown = std::min(PageSize(), numMissions - firstMission);
    for (int tile = 0; tile < PageSize(); ++tile) {
        const int index = firstMission + tile;
        if (tile < shown) {
            const MissionSetup::Mission& mission = missions[index];
            selectableMissions[tile]->Init(index, LoadPreview(mission), LocaMgr::GetLocaText(mission.missionName));
        } else {
            selectableMissions[tile]->Init(-1, nullptr, "");
        }
    }
    btnPrev->Object().SetActive(HasPrev());
    btnNext->Object().SetActive(HasNext());

    // A button that was just hidden may still hold the gamepad's selection, so it passes to the
    // first or last filled tile. With nothing shown there is no such tile, and shown - 1 would be
    // out of range.
    if (!ButtonMenu::IsGamepadInUse() || shown == 0) return;
    if (!HasPrev() && btnPrev->IsSelected()) selectableMissions.front()->Select();
    if (!HasNext() && btnNext->IsSelected()) selectableMissions[shown - 1]->Select();
}

}  // namespace com::brantov::vorlune
