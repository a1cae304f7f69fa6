/*
 * Takes a mission from scene start to its end and keeps its goals up to date. Start prepares goals
 * and dialogs and plays the intro if the scene has a `_CUTSCENE` object; only then does Activate
 * publish the mission as the active one. From there several hooks complete goals or lead to
 * CheckForMissionComplete, which opens the level exit. OnCompleted, OnFailed and OnDestroy
 * withdraw the mission again. The flags in MissionState are global, so they do not go away with
 * the mission and have to be reset explicitly.
 */
#include "game/mission/Mission.h"

#include "engine/animation/TimelineDirector.h"
#include "engine/ui/Canvas.h"
#include "game/mission/CutsceneHUD.h"
#include "game/mission/Dialog.h"
#include "game/mission/MusicMixer.h"
#include "game/player/Player.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SoundFX.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {
namespace {

constexpr float PLOT_TEXT_DELAY = 0.5f;
constexpr float HUD_FADE_SECONDS = 0.5f;
constexpr std::string_view GOAL_SOUND = "Aufgabe_erhalten";

/// Outlives scene changes.
struct MissionState {
    Ref<Mission> active;
    bool isCutscene = false;
    bool isBusy = false;
    bool isCampaign = false;
    int index = -1;
};

MissionState& State() {
    return Global<MissionState>();
}

void ShowPlayer(bool isShown) {
    if (const Ref<Player> player = Player::Instance()) player->Object().SetActive(isShown);
}

}  // namespace

Ref<Mission> Mission::Active() {
    return State().active;
}

bool Mission::IsCutscene() {
    return State().isCutscene;
}

bool Mission::IsBusy() {
    return State().isBusy;
}

bool Mission::IsCampaign() {
    return State().isCampaign;
}

void Mission::SetIsCampaign(bool isCampaign) {
    State().isCampaign = isCampaign;
}

int Mission::Index() {
    return State().index;
}

void Mission::SetIndex(int index) {
    State().index = index;
}

void Mission::OnStart() {
    StartRoutine(Start());
}

Routine Mission::Start() {
    co_await Until(Dialog::IsLoaded);
    hud = FindObject("HUD");
    if (!hud) Log::Error("The scene of {0} has no object 'HUD'", Name());

    // Clearing has to come before CollectDialogs, or the speakers registered there would be
    // forgotten again.
    Dialog::ClearDialogs();
    Guarded([this] { InitGoals(); });
    Guarded([this] { CollectDialogs(); });

    if (const Ref<SceneObject> cutscene = FindObject("_CUTSCENE")) {
        co_await PlayCutscene(cutscene);
    } else {
        co_await Dialog::SetDialogDictionary(dialogs);
        ShowPlayer(true);
    }
    Activate();
}

Routine Mission::PlayCutscene(Ref<SceneObject> cutscene) {
    State().isBusy = true;
    const Ref<TimelineDirector> director = cutscene->GetComponentInChildren<TimelineDirector>();
    if (!director) Log::Error("'{0}' has no TimelineDirector", cutscene);
    const Ref<CutsceneHUD> bars = CutsceneHUD::Instance();
    if (bars) {
        bars->InitMoviebars();
        // typeid(*this) gives the concrete mission's class, so each mission script has an intro
        // text of its own; without one, no plot text is set.
        const auto plot = LocaMgr::GetValidLocaText(fmt::format("{0}.Intro", TypeName(typeid(*this))));
        if (plot) bars->SetPlotText(std::string(*plot), PLOT_TEXT_DELAY);
    }
    if (hud) hud->SetActive(false);
    ShowPlayer(false);
    if (director) director->Play();
    State().isCutscene = true;

    // Voices load while the timeline is already playing, so the slower of the two decides when the
    // intro ends. Without a director the second wait is over at once.
    co_await Dialog::SetDialogDictionary(dialogs);
    co_await While([director] { return director && director->IsPlaying(); });

    cutscene->Destroy();
    ShowPlayer(true);
    Guarded([this] { OnMissionPrepare(); });
    if (bars) co_await bars->FadeoutMoviebars();
    if (hud) hud->SetActive(true);
    MusicMixer::OnMissionBegin();
    co_await FadeInHUD();
}

Routine Mission::FadeInHUD() {
    const Ref<CanvasGroup> group = hud ? hud->GetComponent<CanvasGroup>() : nullptr;
    if (!group) co_return;
    // A frame of 0.1 s adds 0.1 / 0.5 = 0.2 to alpha. The loop ends without showing the final
    // value, so 1 is set after it.
    for (float alpha = 0; alpha < 1; alpha += Time::Delta() / HUD_FADE_SECONDS) {
        group->SetAlpha(alpha);
        co_await NextFrame();
    }
    group->SetAlpha(1);
    group->SetEnabled(false);
}

// State is updated before the hook runs, so an override of OnMissionActivated already finds this
// mission active and IsBusy false.
void Mission::Activate() {
    State().isCutscene = false;
    State().isBusy = false;
    State().active = this;
    Log::Info("Active mission: {0}", *this);
    OnMissionActivated();
}

void Mission::Deactivate() {
    State().active = nullptr;
}

// An override that leaves out this base version neither releases the player's locks nor starts
// time tracking.
void Mission::OnMissionActivated() {
    const Ref<Player> player = Player::Instance();
    if (!player) return;
    player->SetLock(false, Player::AllLocks);
    player->SetTrackTime(true);
}

void Mission::Finish() {
    // The exchange tests and sets the flag in one step: the first call finds false and goes on, a
    // repeated one finds true and returns. A call during the intro returns too. The flag then
    // stays set until the next Activate.
    if (std::exchange(State().isBusy, true)) return;
    if (Index() < 0) return SceneLoader::LoadMainMenu();

    if (IsCampaign()) GameProgress::UnlockNextMission();
    Player::Instance()->ShowFinalReport();
}

void Mission::OnCompleted(float /*score*/) {
    Deactivate();
}

void Mission::OnFailed() {
    Deactivate();
}

void Mission::OnDestroy() {
    State().isCutscene = false;  // or a scene that went down in mid-intro would have the next one fade in early
    Deactivate();
}

// The completion check can run before the next goal is revealed, because a goal that is still
// Unknown counts as incomplete just like an Active one.
void Mission::CompleteRequiredGoal(std::string_view name, std::string_view nextToActivate) {
    if (!name.empty()) {
        CompleteGoal(requiredGoals, name);
        CheckForMissionComplete();
    }
    if (!nextToActivate.empty()) requiredGoals.Reveal(nextToActivate);
    SoundFX::Play(GOAL_SOUND);
}

// A goal that is already complete returns early, so neither the hint nor the sound is repeated.
void Mission::CompleteOptionalGoal(std::string_view name) {
    if (optionalGoals.IsComplete(name)) return;
    CompleteGoal(optionalGoals, name);
    SoundFX::Play(GOAL_SOUND);
}

void Mission::CompleteGoal(GoalList& goals, std::string_view name) {
    goals[name] = GoalState::Complete;
    if (const Ref<Player> player = Player::Instance()) player->ShowGoalComplete(name);
}

bool Mission::AllRequiredGoalsComplete() const {
    const auto isComplete = [this](const std::string& key) { return requiredGoals.IsComplete(key); };
    // all_of is true for an empty list, so without the count a mission with no required goals
    // would pass at the first check.
    return requiredGoals.Count() > 0 && std::ranges::all_of(requiredGoals.OrderedKeys(), isComplete);
}

void Mission::CheckForMissionComplete() {
    if (isCompleted || !IsComplete()) return;
    // Set once and not taken back, so the exit is enabled a single time, and stays so even if
    // IsComplete later turns false.
    isCompleted = true;
    if (const Ref<Car> fireEngine = Car::Instances().Find("LF24")) {
        fireEngine->EnableLevelExit();
    } else {
        Log::Error("The scene of {0} has no vehicle 'LF24' to leave by", Name());
    }
}

void Mission::OnExtinguisherEffect(FlammableObject& /*flammableObject*/, DamageEffect damageEffect) {
    // An effect other than None leaves the flag unset, so a later call can still open the goal and
    // start the dialog.
    if (damageEffect != DamageEffect::None || dlgExtinguishStarted) return;
    if (requiredGoals.Contains("AllFireOut")) requiredGoals["AllFireOut"] = GoalState::Active;
    Dialog::Show("ExtinguishStart");
    dlgExtinguishStarted = true;
}

void Mission::OnStoppedBurning(FlammableObject& /*flammableObject*/, bool /*burnedOut*/) {
    // Only the last fire to go out gets through, and the IsComplete test keeps a fire that flares
    // up later from announcing the goal again.
    if (!FlammableObject::IsAnyBurning() && requiredGoals.Contains("AllFireOut") &&
        !requiredGoals.IsComplete("AllFireOut")) {
        Dialog::Show("AllFireOut");
        std::string_view next;
        // CheckHeat takes precedence: if the mission has both goals, EmberPocket is left as it is
        // here.
        if (requiredGoals.Contains("CheckHeat")) {
            next = "CheckHeat";
        } else if (requiredGoals.Contains("EmberPocket")) {
            next = "EmberPocket";
        }
        CompleteRequiredGoal("AllFireOut", next);
        OnFireCleared();
    }
    CheckForMissionComplete();
}

// What was finished does not matter here. The event is an occasion to ask IsComplete again, which
// a mission may override with conditions that change without any goal being completed.
void Mission::OnFinished(Interaction& /*interaction*/, std::string_view /*item*/) {
    CheckForMissionComplete();
}

void Mission::OnExamined(PointOfInterest& /*pointOfInterest*/) {
    CheckForMissionComplete();
}

void Mission::OnEntered(LevelTrigger& /*levelTrigger*/) {
    CheckForMissionComplete();
}

}  // namespace com::brantov::vorlune
