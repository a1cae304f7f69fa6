#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Lines go to standard error. Objects, components and Refs to them print as the object's name.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view text);
    /// Lines below this level are not printed, and none are without a level. Listeners hear them all the same.
    static void SetPrintLevel(std::optional<LogLevel> level);
};

/// Hears every line for as long as it lives.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend class Log;
    Callback callback;
};

/// Runs a callback. A fault in it, such as using an empty Ref, is logged and ends that callback alone.
template <class Work>
void Guarded(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& fault) {
        Log::Write(LogLevel::Error, fault.what());
    }
}

}  // namespace engine
