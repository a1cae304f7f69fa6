#include "Stopwatch.h"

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

}  // namespace

Stopwatch::Stopwatch(Session& session) : session(session) {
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

void Stopwatch::OnFrame(double milliseconds) {
    const bool isBlack = ScreenFade::Instance() && ScreenFade::Instance()->Alpha() == 1;
    if (isBlack) {
        load += milliseconds;
    } else if (load > 0) {
        if (Player::Instance()) longestLoad = std::max(longestLoad, load + (session.GetDisplay() ? Draw() : 0));
        load = 0;
    } else if (Mission::Active() && !SceneLoader::IsLoading()) {
        frameTimes.push_back(milliseconds);
        if (session.GetDisplay() && session.Frames() % FRAMES_PER_PICTURE == 0) drawTimes.push_back(Draw());
    }
}

double Stopwatch::Draw() {
    const double start = Time::WallClock();
    session.GetDisplay()->Draw();
    const DrawStats& stats = session.GetDisplay()->Stats();
    return std::max<double>((Time::WallClock() - start) * 1000, stats.drawMs);
}

}  // namespace com::brantov::vorlune::playtest
