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

constexpr int BARE_FRAMES = 31;
/// Drawing them all would take longer than playing.
constexpr int FRAMES_PER_PICTURE = 20;
/// Frame times are counted in steps, each 1 % longer than the last, from a microsecond up to some seven minutes.
constexpr double SHORTEST_FRAME = 0.001;
constexpr double FRAME_STEP = 1.01;
constexpr std::size_t FRAME_STEPS = 2000;

std::size_t FrameStepOf(double milliseconds) {
    if (!(milliseconds > SHORTEST_FRAME)) return 0;
    const double step = std::floor(std::log(milliseconds / SHORTEST_FRAME) / std::log(FRAME_STEP));
    return static_cast<std::size_t>(std::min(step, static_cast<double>(FRAME_STEPS - 1)));
}

/// The most resident since the count began, or since the program started.
std::int64_t PeakSoFar() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) << 10;
    }
    return MemoryUse::Measure().peakResident;
}

}  // namespace

Stopwatch::Stopwatch(Session& session) : session(session), frameCounts(FRAME_STEPS) {
    if (session.GetDisplay()) {
        std::vector<double> times(BARE_FRAMES);
        std::ranges::generate(times, [this] { return Draw(); });
        bareFrame = Quantile(times, 0.5);
    }
    session.onFrame = std::bind_front(&Stopwatch::OnFrame, this);
}

double Stopwatch::Quantile(std::vector<double> times, double share) {
    if (times.empty()) return 0;
    const auto place = times.begin() + std::lround(share * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, place);
    return *place;
}

double Stopwatch::FrameTime(double share) const {
    if (frameCount == 0) return 0;
    const auto rank = static_cast<std::uint64_t>(std::llround(share * static_cast<double>(frameCount - 1)));
    std::uint64_t below = 0;
    std::size_t step = 0;
    while (below + frameCounts[step] <= rank) below += frameCounts[step++];
    // Its geometric middle lies within half a step, 0.5 %, of any time in it.
    return SHORTEST_FRAME * std::pow(FRAME_STEP, static_cast<double>(step) + 0.5);
}

std::vector<Stopwatch::Load> Stopwatch::Loads() const {
    std::vector<Load> all = loads;
    if (isOnMission) all.back().peak = std::max(all.back().peak, PeakSoFar());
    return all;
}

std::int64_t Stopwatch::PeakResident() const {
    return std::max(peakBefore, PeakSoFar());
}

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
        if (std::exchange(isOnMission, false)) loads.back().peak = std::max(loads.back().peak, peak);
    }
    if (isBlack) {
        load += milliseconds;
    } else if (load > 0) {
        if (Player::Instance()) {
            longestLoad = std::max(longestLoad, load + (session.GetDisplay() ? Draw() : 0));
            loads.push_back({MemoryUse::Measure().resident, TakePeak()});
            isOnMission = true;
        }
        load = 0;
    } else if (Mission::Active() && !SceneLoader::IsLoading()) {
        ++frameCounts[FrameStepOf(milliseconds)];
        ++frameCount;
        if (session.GetDisplay() && session.Frames() % FRAMES_PER_PICTURE == 0) {
            drawTimes.push_back(Draw());
            const DrawStats& stats = session.GetDisplay()->Stats();
            triangles.push_back(stats.triangles);
            drawCalls.push_back(stats.drawCalls);
        }
    }
}

double Stopwatch::Draw() {
    const double start = Time::WallClock();
    session.GetDisplay()->Draw();
    const DrawStats& stats = session.GetDisplay()->Stats();
    return std::max<double>((Time::WallClock() - start) * 1000, stats.drawMs);
}

}  // namespace com::brantov::vorlune::playtest
