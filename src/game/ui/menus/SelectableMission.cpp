/*
 * Fills one tile with what MissionSelection passes in, and starts its mission on a click. The
 * index decides whether the button works and a score shows; the picture decides whether the tile
 * is visible. A lifting finger is first offered to the page as a swipe.
 */
#include "game/ui/menus/SelectableMission.h"

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/mission/Mission.h"
#include "game/shell/GameProgress.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/menus/MissionSelection.h"

namespace com::brantov::vorlune {
namespace {

Color ColorOfScore(int percent) {
    if (percent == 100) return {1, 0.8f, 0, 1};
    return {1, 1, 1, percent == 0 ? 0.2f : 1};
}

}  // namespace

REGISTER_COMPONENT(SelectableMission);

void SelectableMission::Describe(Schema<SelectableMission>& schema) {
    schema.Field("button", &SelectableMission::button).Required();
    schema.Field("image", &SelectableMission::image).Required();
    schema.Field("missionName", &SelectableMission::missionName).Required();
    schema.Field("bestScore", &SelectableMission::bestScore).Required();
}

void SelectableMission::OnCreate() {
    button->onClick.Subscribe(this, &SelectableMission::StartMission);
}

void SelectableMission::Init(int missionIndex, const Asset<Texture>& preview, std::string_view name) {
    index = missionIndex;
    image->SetPicture(preview);
    missionName->SetText(name);
    missionName->Object().SetActive(!name.empty());
    button->SetIsInteractable(IsValid());
    bestScore->Object().SetActive(IsValid());
    if (IsValid()) {
        // Rounded before the colour is chosen, so that the colour fits the number on show: a score
        // of 0.996 reads 100 % and turns golden, and 0.004 reads 0 % and is faint.
        const int percent = RoundToInt(GameProgress::GetScore(index) * 100);
        bestScore->SetText(Format("{0} %", percent));
        bestScore->SetColor(ColorOfScore(percent));
    }
    Object().SetActive(preview != nullptr);
}

void SelectableMission::Select() {
    button->Select();
}

void SelectableMission::OnPointerUp(const PointerEvent& event) {
    const Ref<MissionSelection> pages = Object().GetComponentInParent<MissionSelection>();
    if (pages && pages->TurnBySwipe(event)) swipedInFrame = Time::Frame();
}

void SelectableMission::StartMission() {
    // Turning the page has already given this tile another mission, which the same finger's click
    // would start. This relies on OnPointerUp running before the click.
    if (swipedInFrame == Time::Frame()) return;
    Mission::SetIsCampaign(false);
    SceneLoader::LoadMissionScene(index);
}

}  // namespace com::brantov::vorlune
