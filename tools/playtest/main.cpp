// Plays the game by touch, with or without a picture. See docs/playtest.md.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Playthrough.h"

namespace com::brantov::vorlune::playtest {
namespace {

using Json = nlohmann::ordered_json;

struct Arguments {
    std::vector<std::string> routes;
    std::string language = "en";
    std::string size = "1280x720";
    bool isQuiet = false;
    SessionOptions session;
};

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{0};
    char separator = 0;
    std::istringstream(text) >> size.x >> separator >> size.y;
    if (separator != 'x' || size.x <= 0 || size.y <= 0) throw CLI::ValidationError("--size", "write it as 1280x720");
    return size;
}

void AddSessionOptions(CLI::App& command, Arguments& arguments) {
    SessionOptions& session = arguments.session;
    command.add_option("--seed", session.engine.seed, "Of the game's dice");
    command.add_option("--fps", session.fps, "Frames in a second of the game")->check(CLI::Range(10, 1000));
    command.add_option("--lang", arguments.language, "The device's language");
    command.add_option("--size", arguments.size, "Of the screen, as WxH");
    command.add_option("--shots", session.shots, "The folder for screenshots");
    command.add_flag("--window", session.hasWindow, "Watch it in real time");
}

Json Summarize(const Session& session, const Outcome& outcome) {
    return {{"ok", outcome.failure.empty()},
            {"frames", session.Frames()},
            {"warnings", session.Count(LogLevel::Warning)},
            {"errors", session.Count(LogLevel::Error)},
            {"state_hash", fmt::format("{:016x}", outcome.stateHash)}};
}

void AddMissionFigures(Json& line, const Outcome& outcome) {
    line["score"] = outcome.score ? Json(*outcome.score) : Json();
    line["goals"] = outcome.goals;
    line["failures"] = outcome.failures;
}

/// True if all is well.
bool Print(Json line, const Outcome& outcome) {
    if (!outcome.failure.empty()) {
        fmt::print(stderr, "FAILED {}\n", outcome.failure);
        line["failure"] = outcome.failure;
    }
    fmt::print("{}\n", line.dump(-1, ' ', false, Json::error_handler_t::replace));
    std::fflush(stdout);
    return outcome.failure.empty();
}

bool Run(const Arguments& arguments) {
    bool isOk = true;
    for (const std::string& route : arguments.routes) {
        Session session(arguments.session);
        const Outcome outcome = PlayRoute(session, route);
        Json line = Summarize(session, outcome);
        line["route"] = route;
        AddMissionFigures(line, outcome);
        isOk = Print(line, outcome) && isOk;
    }
    return isOk;
}

int Main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("Plays Vorlune by touch. Each run prints one line of JSON; the game's log goes to standard error.");
    app.require_subcommand(1)->fallthrough();
    app.add_flag("-q,--quiet", arguments.isQuiet, "Log only warnings and errors");

    CLI::App& run = *app.add_subcommand("run", "Plays routes");
    run.add_option("ROUTE", arguments.routes)->required();
    AddSessionOptions(run, arguments);

    try {
        app.parse(argc, argv);
        arguments.session.size = ParseSize(arguments.size);
    } catch (const CLI::ParseError& fault) {
        return app.exit(fault);
    }
    arguments.session.language = LanguageOfLocale(arguments.language);
    Log::SetPrintLevel(arguments.isQuiet ? LogLevel::Warning : LogLevel::Info);

    return Run(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace com::brantov::vorlune::playtest

int main(int argc, char** argv) {
    try {
        return com::brantov::vorlune::playtest::Main(argc, argv);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "playtest: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
