/*
 * Runs the game frame by frame and keeps its log. The listener files each line as it is logged,
 * and Step looks afterwards at what it has noted, so an error ends the run at the end of its frame
 * and not in the middle of it. Waiting is counted in frames, while the wall clock serves to time
 * them and to pace the window.
 */
#include "Session.h"

#include <thread>

#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "game/shell/SceneLoader.h"
#include "host/GameWindow.h"

namespace com::brantov::vorlune::playtest {
namespace {

/// Seconds that a watched run may fall behind the clock before it stops trying to catch up.
constexpr double MAX_LAG = 0.1;

}  // namespace

Session::Session(SessionOptions given)
    : options(std::move(given)),
      listener([this](LogLevel level, std::string_view text) {
          // The listener is declared after the fields it fills and before the engine, so it can
          // already hear the engine being built.
          lines.push_back({level, std::string(text), false, lineCount++});
          ++counts[static_cast<std::size_t>(level)];
          if (level == LogLevel::Error && !firstError) firstError = text;
      }),
      engine(options.engine) {
    Global<Device>().language = options.language;
    Global<Device>().screenSize = options.size;
    if (options.hasWindow) {
        window = std::make_unique<GameWindow>(DisplayOptions{.title = "Vorlune playtest", .size = options.size});
    } else if (options.draws || !options.shots.empty()) {
        offscreen = std::make_unique<Display>(DisplayOptions{.size = options.size, .isOffscreen = true});
    }
    fingers.emplace();
}

Session::~Session() = default;

void Session::Boot() {
    Global<Scenes>().Load("scenes/boot.yaml");
}

void Session::Step(int count) {
    for (int i = 0; i < count; ++i) {
        const double start = Time::WallClock();
        const std::uint64_t linesBefore = lineCount;
        const bool wasChanging = SceneLoader::IsLoading();
        engine.Step(FrameTime());
        if (SceneLoader::IsLoading() && !wasChanging) {
            firstLineOfScene = linesBefore;
            std::erase_if(lines, [this](const LogLine& line) {
                return line.level == LogLevel::Info && line.number < firstLineOfScene;
            });
        }
        ++frames;
        if (onFrame) onFrame((Time::WallClock() - start) * 1000);
        if (window) ShowInWindow();
        // The error is kept, so any later Step throws again after its frame.
        if (firstError) throw RunEnded(fmt::format("the game logged an error: {}", *firstError));
        if (Global<Device>().exitCode) throw RunEnded("the game has quit");
    }
}

void Session::Wait(float seconds) {
    // At 60 frames per second 0.5 s makes 30 frames, and 0.005 s makes none.
    Step(RoundToInt(seconds / FrameTime()));
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the time, so it gets a last chance after the final frame, and
    // one test even with zero seconds.
    for (const Deadline deadline(*this, seconds); !condition(); Step()) {
        if (deadline.HasPassed()) return false;
    }
    return true;
}

void Session::ShowInWindow() {
    const double now = Time::WallClock();
    // After a long stall the schedule is set to 0.1 s ago. At 60 frames per second about six quick
    // frames then go by without a picture before it has caught up.
    nextPicture = std::max(nextPicture + FrameTime(), now - MAX_LAG);
    if (nextPicture < now) return;  // pictures are left out to keep the pace
    std::this_thread::sleep_for(std::chrono::duration<double>(nextPicture - now));
    window->TakeEvents();
    window->Show();
}

void Session::Note(std::string_view text) {
    Log::Info("[{:.1f} s] {}", Now(), text);
    lines.back().isOurs = true;
}

std::span<const Session::LogLine> Session::LinesSince(std::uint64_t number) const {
    // Numbers keep rising even where lines have been dropped, so a search for one that is gone
    // finds the next line still kept.
    const auto first = std::ranges::lower_bound(lines, number, {}, &LogLine::number);
    return std::span(first, lines.end());
}

Display* Session::GetDisplay() {
    return window ? &window->GetDisplay() : offscreen.get();
}

void Session::Shot(std::string_view name) {
    if (options.shots.empty()) return;
    const std::filesystem::path file = options.shots / fmt::format("{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    GetDisplay()->Draw();
    if (!GetDisplay()->Capture().Save(file)) throw StepFailure("{} can't be written", file.string());
    Note(fmt::format("{} shows {} triangles", file.string(), GetDisplay()->Stats().triangles));
}

}  // namespace com::brantov::vorlune::playtest
