#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace com::brantov::vorlune {

/// How far the campaign has come. Until Initialize, nothing is kept and nothing has been achieved.
class GameProgress {
public:
    static constexpr int MAX_MISSIONS = 32;

    /// Reads the preferences, and starts the counted trophies afresh.
    static void Initialize();

    /// An index into the mission list; -1 before Initialize.
    static int GetNextMission();
    static void UnlockNextMission();
    /// The best so far, 0..1; 0 for a mission that was never completed.
    static float GetScore(int missionIndex);
    /// Keeps the better one. An index outside the table is ignored.
    static void SetScore(int missionIndex, float score);
    static bool HasPlayedTutorial();
    static void FlagTutorialPlayed();
    /// Starts a new campaign. The tutorial stays played.
    static void Reset();

    /// Trophies are only logged, and only in the campaign.
    static void UnlockTrophy(std::string_view name);
    static void OnFireExtinguished();
    static void OnPlacedVentilator();

private:
    static std::optional<GameProgress>& Instance();
    static void CountTowards(std::string_view trophy, int GameProgress::* counter);
    void Apply(bool forceWrite) const;

    int nextMission = 0;
    std::array<float, MAX_MISSIONS> scores{};
    int extinguishedFires = 0;
    int ventilatedRooms = 0;
    bool playedTutorial = false;
};

}  // namespace com::brantov::vorlune
