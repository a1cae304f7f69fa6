/*
 * Collects frame times, drawing costs, loading times and peak memory through a callback that the
 * session runs for its frames. A black screen divides the run: black frames add up to a load, the
 * first lighter frame closes it, and frames after that count towards the tallies while a mission
 * is active. Values go into logarithmic steps, from which quantiles are read back. The system
 * keeps a single memory peak, so it is read and reset at each of these borders.
 */
#include "Stopwatch.h"

#include <cmath>
#include <fstream>

#include "engine/render/Display.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScreenFade.h"

namespace com::brantov::vorlune::playtest {
namespace {

// Odd, so that the median has 15 times on either side.
constexpr int BARE_FRAMES = 31;
/// Drawing them all would take longer than playing.
constexpr int FRAMES_PER_PICTURE = 20;
/// A tally's steps reach from its lowest value to some 480 million times that: from a microsecond to eight minutes.
constexpr double STEP = 1.001;
constexpr std::size_t STEPS = 20000;
/// Milliseconds.
constexpr double SHORTEST_TIME = 0.001;
/// Triangles and draw calls are whole numbers: 0 falls below it, 1 within 0.05 % of 1.
constexpr double LOWEST_COUNT = 0.5;

// Needs at least one value. Works on its own copy, as nth_element reorders it.
double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// The most resident since the count began, or since the program started.
std::int64_t PeakSoFar() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kilobytes, and the shift makes them bytes: 2048 becomes 2097152.
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) << 10;
    }
    return MemoryUse::Measure().peakResident;
}

}  // namespace

Stopwatch::Tally::Tally(double lowest) : lowest(lowest), counts(STEPS) {}

void Stopwatch::Tally::Add(double value) {
    // The comparison is false for NaN, which thus lands in step 0. A count of 1 over a lowest of
    // 0.5 goes to step 694, whose middle Quantile returns as about 1.
    const double step = value > lowest ? 1 + std::floor(std::log(value / lowest) / std::log(STEP)) : 0;
    // Capped before the cast, since converting an infinite double to an integer is undefined.
    ++counts[static_cast<std::size_t>(std::min(step, static_cast<double>(STEPS - 1)))];
    ++total;
}

double Stopwatch::Tally::Quantile(double share) const {
    if (total == 0) return 0;
    const auto rank =
        static_cast<std::uint64_t>(std::llround(std::clamp(share, 0.0, 1.0) * static_cast<double>(total - 1)));
    // The rank is at most total - 1, so the loop below stops before it runs off the end of the
    // counts.
    std::uint64_t below = 0;
    std::size_t step = 0;
    while (below + counts[step] <= rank) below += counts[step++];
    if (step == 0) return 0;
    // Its geometric middle lies within half a step, 0.05 %, of any value in it.
    return lowest * std::pow(STEP, static_cast<double>(step) - 0.5);
}

Stopwatch::Stopwatch(Session& session)
    : session(session),
      frameTimes(SHORTEST_TIME),
      drawTimes(SHORTEST_TIME),
      triangles(LOWEST_COUNT),
      drawCalls(LOWEST_COUNT) {
    if (session.GetDisplay()) {
        std::vector<double> times(BARE_FRAMES);
        std::ranges::generate(times, [this] { return Draw(); });
        bareFrame = Median(std::move(times));
    }
    // The session keeps a pointer to this object, which must outlive the frames that are still to
    // come.
    session.onFrame = std::bind_front(&Stopwatch::OnFrame, this);
}

std::vector<Stopwatch::Load> Stopwatch::Loads() const {
    std::vector<Load> all = loads;
    // The last load is still open, so its peak is brought up to date in the copy alone, without a
    // reset.
    if (isOnMission) all.back().peak = std::max(all.back().peak, PeakSoFar());
    return all;
}

std::int64_t Stopwatch::PeakResident() const {
    return std::max(peakBefore, PeakSoFar());
}

// Reads before it resets, and keeps the older maximum in peakBefore, which PeakResident would
// otherwise lose.
std::int64_t Stopwatch::TakePeak() {
    const std::int64_t peak = PeakSoFar();
    peakBefore = std::max(peakBefore, peak);
    // Where this can't be written, each peak is the program's.
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}

void Stopwatch::OnFrame(double milliseconds) {
    const bool isBlack = ScreenFade::Instance() && ScreenFade::Instance()->Alpha() == 1;
    const bool turnsBlack = isBlack && !wasBlack;
    wasBlack = isBlack;
    if (turnsBlack) {
        const std::int64_t peak = TakePeak();
        // The flag is set only after a load was added, so back() exists here.
        if (std::exchange(isOnMission, false)) loads.back().peak = std::max(loads.back().peak, peak);
    }
    if (isBlack) {
        load += milliseconds;
    } else if (load > 0) {
        // Black without a player afterwards, as before a menu, is no mission's load, and its time
        // is dropped.
        if (Player::Instance()) {
            longestLoad = std::max(longestLoad, load + (session.GetDisplay() ? Draw() : 0));
            loads.push_back({MemoryUse::Measure().resident, TakePeak()});
            isOnMission = true;
        }
        load = 0;
    } else if (Mission::Active() && !SceneLoader::IsLoading()) {
        frameTimes.Add(milliseconds);
        if (session.GetDisplay() && session.Frames() % FRAMES_PER_PICTURE == 0) {
            drawTimes.Add(Draw());
            const DrawStats& stats = session.GetDisplay()->Stats();
            triangles.Add(stats.triangles);
            drawCalls.Add(stats.drawCalls);
        }
    }
}

// Needs a display; the callers check for one.
double Stopwatch::Draw() {
    const double start = Time::WallClock();
    session.GetDisplay()->Draw();
    const DrawStats& stats = session.GetDisplay()->Stats();
    return std::max<double>((Time::WallClock() - start) * 1000, stats.drawMs);
}

}  // namespace com::brantov::vorlune::playtest
