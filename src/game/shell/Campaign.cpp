/*
 * Runs the briefing as a small state machine in OnUpdate, driven by `isReady`, `dialogLineTime`
 * and `dialogLines`. OnStart queues the line keys of the next mission and starts loading their
 * voices. After the ready click the alert is raised, then each line is shown and run until its
 * time is up. With the queue empty, the camera glides to the alert, and the mission starts loading
 * on the way. Click handlers only set flags or state, which the next update acts on.
 */
#include "game/shell/Campaign.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/input/GameInput.h"
#include "game/mission/Dialog.h"
#include "game/mission/Mission.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/SceneLoader.h"

namespace com::brantov::vorlune {
namespace {

constexpr std::string_view NAME_PREFIX = "Mission.";
constexpr int LINE_COUNT = 5;
constexpr float PAUSE_BEFORE_CALL = 1;
constexpr int ALERT_SEED = 412371;
constexpr float ALERT_MARGIN = 50;
constexpr float GLIDE_TIME = 2;
constexpr float LOAD_AT_GLIDE = 0.75f;

int NextMission() {
    // Before GameProgress is initialized the index is -1; the briefing then takes the first
    // mission.
    return std::max(GameProgress::GetNextMission(), 0);
}

}  // namespace

REGISTER_COMPONENT(Campaign);

void Campaign::Describe(Schema<Campaign>& schema) {
    schema.Field("btnReady", &Campaign::btnReady).Required();
    schema.Field("btnContinue", &Campaign::btnContinue).Required();
    schema.Field("alert", &Campaign::alert).Required();
    schema.Field("alertArea", &Campaign::alertArea).Required();
    schema.Field("targetZ", &Campaign::targetZ);
    schema.Field("success", &Campaign::success).Required();
    schema.Field("groupMap", &Campaign::groupMap).Required();
    schema.Field("bgMusic", &Campaign::bgMusic).Required();
    schema.Field("overlayCanvas", &Campaign::overlayCanvas).Required();
    schema.Field("dialogTemplate", &Campaign::dialogTemplate).Required();
    schema.Field("colorEC", &Campaign::colorEC);
    schema.Field("colorCaller", &Campaign::colorCaller);
    schema.Field("audioSource", &Campaign::audioSource).Required();
    schema.Field("footer", &Campaign::footer);
    schema.Method("OnClickStatusButton", &Campaign::OnClickStatusButton);
    schema.Method("OnClickContinueButton", &Campaign::OnClickContinueButton);
    schema.Method("OnClickBackButton", &Campaign::OnClickBackButton);
}

void Campaign::OnCreate() {
    success->SetActive(false);
    GameInput::SetCursorVisibility(true);
}

void Campaign::OnStart() {
    cameraTM = Camera::Main()->GetTransform();
    const std::span<const MissionSetup::Mission> missions = SceneLoader::GetMissions();
    // Also keeps the index below inside the list, and covers an empty list.
    if (NextMission() >= std::ssize(missions)) {
        ShowSuccess();
        return;
    }

    std::string_view name = missions[NextMission()].missionName;
    // "Mission.Harbour" would give the keys "Campaign.Harbour_P1" to "Campaign.Harbour_P5". The
    // minimum matters because removing more characters than the name has is undefined.
    name.remove_prefix(std::min(NAME_PREFIX.size(), name.size()));
    for (int line = 1; line <= LINE_COUNT; ++line) dialogLines.push_back(fmt::format("Campaign.{}_P{}", name, line));
    StartRoutine(LoadVoices());
}

void Campaign::OnDestroy() {
    GameInput::SetCursorVisibility(false);
}

Routine Campaign::LoadVoices() {
    // A copy, since the call may begin meanwhile.
    const std::deque<std::string> keys = dialogLines;
    for (const std::string& key : keys) {
        // One voice a frame spreads the work of loading.
        voices.Load(key);
        co_await NextFrame();
    }
}

void Campaign::ShowSuccess() {
    if (footer) footer->SetActive(true);
    success->SetActive(true);
    btnReady->Object().SetActive(false);
    btnContinue->SetActive(false);
    bgMusic->SetActive(false);
    groupMap->SetAlpha(0.1f);
}

void Campaign::OnClickStatusButton() {
    isReady = true;
    btnReady->SetIsInteractable(false);
    ignoreBackButton = true;
    // The pause runs as if it were a line, so the marker is seen for a second before the first
    // text appears.
    dialogLineTime = PAUSE_BEFORE_CALL;
    if (footer) footer->SetActive(true);
}

void Campaign::OnUpdate() {
    if (btnReady->IsUsable()) btnReady->Select();
    if (isReady) {
        // The marker's own active state tells whether the alert was raised, so it has to start
        // inactive. Raising it also sets the camera path that GlideToAlert needs.
        if (!alert->Object().IsActiveSelf()) RaiseAlert();
        if (dialogLineTime > 0) {
            RunLine();
        } else if (dialogLines.empty()) {
            GlideToAlert();
        } else {
            ShowNextLine();
        }
    }
    // Skips the back input in the scene's first update and in the one that follows the ready
    // click. A click on the back button is kept for the next update.
    if (!std::exchange(ignoreBackButton, false)) HandleBack();
}

void Campaign::RaiseAlert() {
    // A generator of its own puts each incident in the same place every time, and leaves the game's dice alone.
    Random random(static_cast<std::uint64_t>(NextMission() + 1) * ALERT_SEED);
    const Vec2 fractions{random.Value(), random.Value()};
    // In an area 1000 wide, a marker of 100 has a range of 850, so a fraction of 0.5 puts it 425
    // from the left edge. The margin is kept at the right and top.
    alert->SetOffset(alertArea->Offset() + fractions * (alertArea->Size() - ALERT_MARGIN - alert->Size()));
    alert->Object().SetActive(true);

    camPosSrc = cameraTM->Position();
    // Read after the marker has been placed, or the camera would head for its old spot.
    camPosDst = Vec3(Vec2(alert->WorldPosition()), targetZ);
    cameraInterpolation = 0;
}

void Campaign::ShowNextLine() {
    const std::string key = std::move(dialogLines.front());
    dialogLines.pop_front();
    const std::string& text = LocaMgr::GetLocaText(key);

    SceneObject& copy = dialogTemplate->Object().Clone(dialogTemplate->GetTransform().Parent());
    const Ref<Label> line = copy.GetComponent<Label>();
    line->SetText(text);
    // The count is taken after the pop: of five lines, the first leaves 4 and gets `colorEC`, the
    // second leaves 3 and gets `colorCaller`, and so on in turn.
    line->SetColor(dialogLines.size() % 2 == 1 ? colorCaller : colorEC);
    copy.SetActive(true);

    dialogLineTime = 2 * Dialog::CalculateDisplayTime(text);
    // Clears the last clip first, so that a line without a voice is timed by its text.
    Silence();
    if (const Asset<AudioClip> voice = voices.Find(key)) audioSource->Play(voice);
}

void Campaign::RunLine() {
    // Without a clip the reading time counts down; with one, the line lasts until the voice ends,
    // however long that takes.
    if (!audioSource->Clip()) {
        dialogLineTime -= Time::Delta();
    } else if (!audioSource->IsPlaying()) {
        dialogLineTime = 0;
    }
    if (dialogLineTime > 0 && (clickedContinue || (GameInput::IsValid() && GameInput::Ok()))) {
        clickedContinue = false;
        dialogLineTime = 0;
        Silence();
    }
}

void Campaign::Silence() {
    audioSource->Stop();
    // Stopping alone would not do: RunLine takes a clip that isn't playing for a voice that has
    // finished.
    audioSource->SetClip(nullptr);
}

void Campaign::GlideToAlert() {
    overlayCanvas->SetEnabled(false);
    cameraInterpolation = Clamp01(cameraInterpolation + Time::Delta() / GLIDE_TIME);
    cameraTM->SetPosition(Lerp(camPosSrc, camPosDst, cameraInterpolation));
    // The glide takes 2 s, so loading starts after 1.5 s and the camera keeps moving meanwhile.
    // `fadeOut` lets it start only once; if another load is running, the next frame tries again.
    if (fadeOut || cameraInterpolation < LOAD_AT_GLIDE || SceneLoader::IsLoading()) return;
    fadeOut = true;
    Mission::SetIsCampaign(true);
    SceneLoader::LoadMissionScene(NextMission());
}

void Campaign::HandleBack() {
    // The click is consumed even while a scene is loading, so it can't take effect later.
    const bool wantsBack = std::exchange(clickedBack, false) || (GameInput::IsValid() && GameInput::Back());
    if (wantsBack && !SceneLoader::IsLoading()) SceneLoader::LoadMainMenu();
}

}  // namespace com::brantov::vorlune
