#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "game/Prelude.h"
#include "host/PadFingers.h"

namespace engine {
class Display;
}

namespace com::brantov::vorlune {
class GameWindow;
}

namespace com::brantov::vorlune::playtest {

/// What was asked for can't be done, or is not so.
class StepFailure : public std::runtime_error {
public:
    template <class... Args>
    explicit StepFailure(fmt::format_string<Args...> pattern, Args&&... args)
        : std::runtime_error(fmt::vformat(pattern, fmt::make_format_args(args...))) {}
};

/// The run is over, whatever was being tried: the game has logged an error, or has quit.
class RunEnded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    EngineConfig engine;
    int fps = 60;
    SystemLanguage language = SystemLanguage::English;
    glm::ivec2 size{1280, 720};
    /// Where screenshots go; none are taken without it.
    std::filesystem::path shots;
    bool hasWindow = false;
    /// Has a display even without shots.
    bool draws = false;
};

/// One run of the real game with empty preferences, stepped at a fixed rate, and the fingers that play it.
class Session {
public:
    struct LogLine {
        LogLevel level;
        std::string text;
        bool isOurs;  ///< a note of this tool, and not the game's
        /// How many lines were logged before it.
        std::uint64_t number;
    };

    /// Nothing is loaded until Boot. Throws DisplayError.
    explicit Session(SessionOptions options);
    ~Session();

    void Boot();

    /// These throw RunEnded. Their seconds run on while the game is paused.
    void Step(int count = 1);
    void Wait(float seconds);
    /// False if the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    PadFingers& Fingers() { return *fingers; }
    float FrameTime() const { return 1.0f / static_cast<float>(options.fps); }
    int Frames() const { return frames; }
    float Now() const { return static_cast<float>(frames) * FrameTime(); }

    /// Writes a line of our own into the log, with the time.
    void Note(std::string_view text);
    /// Every warning and error, and the rest of what has been logged since the game last began to change scenes: a
    /// record of every line would grow by a megabyte or more over the campaign, in the memory that is measured.
    const std::vector<LogLine>& Lines() const { return lines; }
    /// Those of them from the line with this number on.
    std::span<const LogLine> LinesSince(std::uint64_t number) const;
    /// What has been logged since the game last began to change scenes: in a mission, since it was loaded.
    std::span<const LogLine> LinesOfThisScene() const { return LinesSince(firstLineOfScene); }
    /// How many lines have been logged in all.
    std::uint64_t LineCount() const { return lineCount; }
    /// Of every line logged, also those no longer kept.
    int Count(LogLevel level) const { return counts[static_cast<std::size_t>(level)]; }

    /// Null without a picture.
    Display* GetDisplay();
    /// Writes <name>.png, if shots are wanted.
    void Shot(std::string_view name);

    /// After each frame, with the milliseconds that the game took for it.
    std::function<void(double)> onFrame;

private:
    void ShowInWindow();

    SessionOptions options;
    std::vector<LogLine> lines;
    std::uint64_t lineCount = 0;
    /// By level; errors are the highest.
    std::array<int, static_cast<std::size_t>(LogLevel::Error) + 1> counts{};
    std::uint64_t firstLineOfScene = 0;
    std::optional<std::string> firstError;
    LogListener listener;
    Engine engine;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<Display> offscreen;
    std::optional<PadFingers> fingers;
    int frames = 0;
    double nextPicture = 0;  // by the wall clock
};

/// Something that must be over in so many seconds of a session.
class Deadline {
public:
    Deadline(const Session& session, float seconds) : session(session), end(session.Now() + seconds) {}

    bool HasPassed() const { return session.Now() >= end; }

private:
    const Session& session;
    float end;
};

}  // namespace com::brantov::vorlune::playtest
