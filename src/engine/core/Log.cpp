/*
 * Prints each line through one shared spdlog logger, then hands it to the registered listeners in
 * the order in which they were made. Logger and list sit in a function-local static, built at
 * first use; a LogListener joins the list in its constructor and leaves it in its destructor.
 */
#include "engine/core/Log.h"

#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

// Unlike the globals of a run, the log is there before the Engine and after it.
struct Output {
    Output() { logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::vector<LogListener*> listeners;
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum PrintedAs(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    TheOutput().logger.log(PrintedAs(level), spdlog::string_view_t(text.data(), text.size()));
    // This walks the live list, so a callback must not make or destroy a LogListener.
    for (const LogListener* listener : TheOutput().listeners) listener->callback(level, text);
}

void Log::SetPrintLevel(std::optional<LogLevel> level) {
    TheOutput().logger.set_level(level ? PrintedAs(*level) : spdlog::level::off);
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    // Calling TheOutput() here completes the Output first, so it outlives even a static
    // LogListener.
    TheOutput().listeners.push_back(this);
}

LogListener::~LogListener() {
    std::erase(TheOutput().listeners, this);
}

}  // namespace engine
