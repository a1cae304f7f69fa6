/*
 * Holds the campaign's progress in one global instance and mirrors it to the preferences.
 * Initialize loads it; until then the getters return fallbacks and the setters do nothing.
 * Unlocking a mission, a better score, the tutorial flag and a reset are each written and flushed
 * at once. Trophy counters live only in memory and last until the next Initialize.
 */
#include "game/shell/GameProgress.h"

#include "engine/device/Preferences.h"
#include "game/mission/Mission.h"
#include "game/shell/SceneLoader.h"

namespace com::brantov::vorlune {

namespace {

constexpr int STORED_SCORES = GameProgress::MAX_MISSIONS - 1;
constexpr int COUNT_FOR_TROPHY = 3;

std::string ScoreKey(int missionIndex) {
    return fmt::format("score {}", missionIndex);
}

bool IsInTable(int missionIndex) {
    return missionIndex >= 0 && missionIndex < GameProgress::MAX_MISSIONS;
}

}  // namespace

std::optional<GameProgress>& GameProgress::Instance() {
    return Global<std::optional<GameProgress>>();
}

void GameProgress::Initialize() {
    const Preferences& store = Global<Preferences>();
    GameProgress& progress = Instance().emplace();
    // MAX_MISSIONS itself is allowed, as the index that follows the last possible mission.
    progress.nextMission = std::clamp(store.GetInt("nextMission"), 0, MAX_MISSIONS);
    progress.playedTutorial = store.GetInt("playedTutorial") != 0;
    // A score is a share of the points; a damaged one above 1 would show as "500 %".
    for (int i = 0; i < STORED_SCORES; ++i) progress.scores[i] = Clamp01(store.GetFloat(ScoreKey(i)));
}

void GameProgress::Apply(bool forceWrite) const {
    Preferences& store = Global<Preferences>();
    store.SetInt("nextMission", nextMission);
    store.SetInt("playedTutorial", playedTutorial);
    for (int i = 0; i < STORED_SCORES; ++i) store.SetFloat(ScoreKey(i), scores[i]);
    // Without the flush, the values are only handed to the preferences.
    if (forceWrite) store.Flush();
}

int GameProgress::GetNextMission() {
    return Instance() ? Instance()->nextMission : -1;
}

void GameProgress::UnlockNextMission() {
    if (!Instance()) return;
    ++Instance()->nextMission;
    Instance()->Apply(true);
}

float GameProgress::GetScore(int missionIndex) {
    return Instance() && IsInTable(missionIndex) ? Instance()->scores[missionIndex] : 0;
}

void GameProgress::SetScore(int missionIndex, float score) {
    if (!Instance() || !IsInTable(missionIndex)) return;
    auto& scores = Instance()->scores;
    if (score > scores[missionIndex]) {
        scores[missionIndex] = score;
        Instance()->Apply(true);
    }

    const std::size_t listed = SceneLoader::GetMissions().size();
    // An empty mission list falls back on the whole table, because all_of is true for an empty
    // range and would award the trophy for nothing. The minimum keeps a list of more than 32
    // missions within the array.
    const auto counted = std::span(scores).first(listed == 0 ? scores.size() : std::min(listed, scores.size()));
    // Runs even when the score was no improvement. With three missions, scores of 1, 1 and 0.9 are
    // not enough.
    if (std::ranges::all_of(counted, [](float best) { return best >= 1; })) UnlockTrophy("Perfectionist");
}

bool GameProgress::HasPlayedTutorial() {
    return Instance() && Instance()->playedTutorial;
}

void GameProgress::FlagTutorialPlayed() {
    if (!Instance()) return;
    Instance()->playedTutorial = true;
    Instance()->Apply(true);
}

void GameProgress::Reset() {
    if (!Instance()) return;
    // The trophy counters are left as they are.
    Instance()->nextMission = 0;
    Instance()->scores.fill(0);
    Instance()->Apply(true);
}

void GameProgress::UnlockTrophy(std::string_view name) {
    if (Mission::IsCampaign()) Log::Warning("*** UNLOCK TROPHY ***: {}", name);
}

void GameProgress::OnFireExtinguished() {
    CountTowards("Fire Extinguisher", &GameProgress::extinguishedFires);
}

void GameProgress::OnPlacedVentilator() {
    CountTowards("Air Conditioner", &GameProgress::ventilatedRooms);
}

void GameProgress::CountTowards(std::string_view trophy, int GameProgress::* counter) {
    // What happens outside the campaign doesn't count towards a trophy.
    if (!Mission::IsCampaign() || !Instance()) return;
    GameProgress& progress = *Instance();
    // Equality, not "at least", reports the trophy once: the third fire unlocks it, the fourth
    // only raises the counter.
    if (++(progress.*counter) == COUNT_FOR_TROPHY) UnlockTrophy(trophy);
    progress.Apply(false);
}

}  // namespace com::brantov::vorlune
