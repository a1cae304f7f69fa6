// Plays the game by touch, with or without a picture. See docs/playtest.md.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "ContentCheck.h"
#include "Monkey.h"
#include "Playthrough.h"
#include "SmokeTable.h"
#include "Stopwatch.h"

namespace com::brantov::vorlune::playtest {
namespace {

using Json = nlohmann::ordered_json;

// What the command line fills in. CLI11 writes into these fields while parsing, so the object must
// outlive that. Language and size stay text until Main converts them into `session`.
struct Arguments {
    std::vector<std::string> routes;
    std::string language = "en";
    std::string size = "1280x720";
    std::string mission;
    float seconds = 60;
    std::filesystem::path content;
    bool isQuiet = false;
    SessionOptions session;
    std::vector<std::string> smokeRooms;
    float smokeEvery = 1;
    std::filesystem::path smokeTo;
};

// Reads a number, a character and a number. Where reading stops early, the zeros set above remain
// and fail the test: "1280" leaves no separator and is refused. The error is a kind of
// CLI::ParseError, so Main must call this inside its try block.
glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{0};
    char separator = 0;
    std::istringstream(text) >> size.x >> separator >> size.y;
    if (separator != 'x' || size.x <= 0 || size.y <= 0) throw CLI::ValidationError("--size", "write it as 1280x720");
    return size;
}

// Shared by the commands that play. All of them bind to the same fields, which does no harm as one
// command is given per call.
void AddSessionOptions(CLI::App& command, Arguments& arguments) {
    SessionOptions& session = arguments.session;
    command.add_option("--seed", session.engine.seed, "Of the game's dice");
    command.add_option("--fps", session.fps, "Frames in a second of the game")->check(CLI::Range(10, 1000));
    command.add_option("--lang", arguments.language, "The device's language");
    command.add_option("--size", arguments.size, "Of the screen, as WxH");
    command.add_option("--shots", session.shots, "The folder for screenshots");
    command.add_flag("--window", session.hasWindow, "Watch it in real time");
}

// Only a failure decides "ok"; warnings and errors are merely counted. The hash is written as 16
// hexadecimal digits in a string, because many JSON readers hold numbers as doubles and would
// round large ones.
Json Summarize(const Outcome& outcome, int frames, int warnings, int errors) {
    return {{"ok", outcome.failure.empty()},
            {"frames", frames},
            {"warnings", warnings},
            {"errors", errors},
            {"state_hash", fmt::format("{:016x}", outcome.stateHash)}};
}

Json Summarize(const Session& session, const Outcome& outcome) {
    return Summarize(outcome, session.Frames(), session.Count(LogLevel::Warning), session.Count(LogLevel::Error));
}

void AddMissionFigures(Json& line, const Outcome& outcome) {
    // A missing score becomes null, so the key is there either way.
    line["score"] = outcome.score ? Json(*outcome.score) : Json();
    line["goals"] = outcome.goals;
    line["failures"] = outcome.failures;
}

/// True if all is well.
bool Print(Json line, const Outcome& outcome) {
    // The reason goes to standard error for people and into the line for programs.
    if (!outcome.failure.empty()) {
        fmt::print(stderr, "FAILED {}\n", outcome.failure);
        line["failure"] = outcome.failure;
    }
    // An indent of -1 keeps everything on one line, and `replace` swaps invalid UTF-8 for a
    // substitute character where the default would throw.
    fmt::print("{}\n", line.dump(-1, ' ', false, Json::error_handler_t::replace));
    // Output to a pipe or file is buffered, so without this a crash in a later route could lose
    // the lines of earlier ones.
    std::fflush(stdout);
    return outcome.failure.empty();
}

/// Null if no rooms are wanted.
std::unique_ptr<std::FILE, int (*)(std::FILE*)> OpenSmokeTable(const Arguments& arguments) {
    // Stands in for fclose where the stream is not ours: standard error must stay open.
    const auto keep = [](std::FILE*) { return 0; };
    if (arguments.smokeRooms.empty()) return {nullptr, keep};
    if (arguments.smokeTo.empty()) return {stderr, keep};
    // Mode "w" empties an existing file. It is opened once for all routes, so that their tables
    // follow one another.
    std::FILE* file = std::fopen(arguments.smokeTo.c_str(), "w");
    if (!file) throw std::runtime_error(fmt::format("{} can't be written", arguments.smokeTo.string()));
    return {file, std::fclose};
}

// Plays the routes one by one, each in a fresh session, and goes on after a failure. The result is
// true only if all of them succeeded.
bool Run(const Arguments& arguments) {
    bool isOk = true;
    const auto smokeOut = OpenSmokeTable(arguments);
    for (const std::string& route : arguments.routes) {
        Session session(arguments.session);
        std::optional<SmokeTable> smoke;
        if (smokeOut) {
            fmt::print(smokeOut.get(), "# {}\n", route);
            // Must be filled before the first frame, since the callback below uses it unasked. The
            // callback refers to locals of this round and must not be called after it.
            smoke.emplace(arguments.smokeRooms, arguments.smokeEvery, smokeOut.get());
            session.onFrame = [&](double) { smoke->Sample(session); };
        }
        const Outcome outcome = PlayRoute(session, route);
        // A room that did not turn up is reported, most likely a misspelt name, but does not make
        // the route fail.
        for (const std::string& room : smoke ? smoke->Unseen() : std::vector<std::string>{}) {
            fmt::print(stderr, "playtest: no level of {} has a room {}\n", route, room);
        }
        Json line = Summarize(session, outcome);
        line["route"] = route;
        AddMissionFigures(line, outcome);
        // Print stands first because && would skip it after an earlier failure, and that route's
        // line would be missing.
        isOk = Print(line, outcome) && isOk;
    }
    return isOk;
}

// The one seed serves both the engine and the random play, so a run is repeated by giving the same
// seed.
bool RunMonkey(const Arguments& arguments) {
    Session session(arguments.session);
    const Outcome outcome = PlayAtRandom(session, arguments.mission, arguments.session.engine.seed, arguments.seconds);
    Json line = Summarize(session, outcome);
    line["mission"] = arguments.mission;
    AddMissionFigures(line, outcome);
    return Print(line, outcome);
}

// Works without a session. Each fault is printed as a line of its own, and all of them go into the
// JSON too.
bool Check(const Arguments& arguments) {
    EngineConfig config;
    // Replaces the first content folder only; others in the configuration stay.
    if (!arguments.content.empty()) config.contentFolders.front() = arguments.content;
    Log::SetPrintLevel(std::nullopt);  // whatever matters of it comes back as a fault
    const CheckResult result = CheckContent(config);

    Outcome outcome;
    for (const std::string& fault : result.faults) {
        fmt::print(stderr, "{}\n", fault);
        // Lets the state hash depend on the texts of the faults, as no game state is played here.
        outcome.Mix(std::as_bytes(std::span(fault)));
    }
    if (!result.faults.empty()) outcome.failure = fmt::format("the content has {} faults", result.faults.size());
    // Faults are counted as errors, and warnings are given as 0.
    Json line = Summarize(outcome, result.frames, 0, static_cast<int>(result.faults.size()));
    line["scenes"] = result.scenes;
    line["faults"] = result.faults;
    return Print(line, outcome);
}

// Plays a single route; the command line makes sure that there is exactly one.
bool Bench(const Arguments& arguments) {
    // Keeps three decimals: 16.66667 becomes 16.667.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    Session session(arguments.session);
    // Must exist before the route is played, and it refers to the session, so it is declared after
    // it and goes first.
    const Stopwatch stopwatch(session);
    const Outcome outcome = PlayRoute(session, arguments.routes.front());
    Json line = Summarize(session, outcome);
    line["route"] = arguments.routes.front();
    AddMissionFigures(line, outcome);
    line["frame_ms_median"] = rounded(stopwatch.FrameTime(0.5));
    line["frame_ms_p99"] = rounded(stopwatch.FrameTime(0.99));
    line["load_ms"] = rounded(stopwatch.LoadTime());
    // A shift by 20 bits turns bytes into mebibytes: 536,870,912 becomes 512.
    line["peak_rss_mb"] = stopwatch.PeakResident() >> 20;
    // The reference points into `line`. An ordered_json keeps its entries in a vector, so adding
    // another key may move them; the list must be complete before that.
    Json& missions = line["mission_rss_mb"] = Json::array();
    for (const Stopwatch::Load& load : stopwatch.Loads()) missions.push_back({load.resident >> 20, load.peak >> 20});
    // Without --draw these keys are absent, not zero.
    if (arguments.session.draws) {
        line["draw_ms_median"] = rounded(stopwatch.DrawTime(0.5));
        line["draw_ms_p95"] = rounded(stopwatch.DrawTime(0.95));
        line["triangles_median"] = std::lround(stopwatch.Triangles(0.5));
        line["triangles_p95"] = std::lround(stopwatch.Triangles(0.95));
        line["draw_calls_median"] = std::lround(stopwatch.DrawCalls(0.5));
        line["draw_calls_p95"] = std::lround(stopwatch.DrawCalls(0.95));
        line["bare_frame_ms"] = rounded(stopwatch.BareFrameTime());
    }
    return Print(line, outcome);
}

int Main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("Plays Vorlune by touch. Each run prints one line of JSON; the game's log goes to standard error.");
    // Exactly one command is required. Fallthrough lets -q stand after the command as well;
    // subcommands inherit it when they are created, so it must be set before they are added.
    app.require_subcommand(1)->fallthrough();
    app.add_flag("-q,--quiet", arguments.isQuiet, "Log only warnings and errors");

    CLI::App& run = *app.add_subcommand("run", "Plays routes");
    run.add_option("ROUTE", arguments.routes)->required();
    AddSessionOptions(run, arguments);
    run.add_option("--smoke", arguments.smokeRooms, "Tabulate the smoke and heat of these rooms, or of all")
        ->delimiter(',');
    run.add_option("--smoke-every", arguments.smokeEvery, "Seconds from one row to the next")
        ->check(CLI::PositiveNumber);
    run.add_option("--smoke-to", arguments.smokeTo, "The table's file, in place of standard error");

    CLI::App& monkey = *app.add_subcommand("monkey", "Plays a level with random fingers and random steps");
    monkey.add_option("MISSION", arguments.mission, "Its class")->required();
    monkey.add_option("--seconds", arguments.seconds, "Of game time")->check(CLI::PositiveNumber);
    AddSessionOptions(monkey, arguments);

    CLI::App& check = *app.add_subcommand("check", "Loads all content and reports each fault with file and line");
    check.add_option("--content", arguments.content, "In place of the repository's")->check(CLI::ExistingDirectory);

    CLI::App& bench = *app.add_subcommand("bench", "Plays a route and times the game");
    // The field is a list because `run` shares it, so the count has to be limited here.
    bench.add_option("ROUTE", arguments.routes)->required()->expected(1);
    bench.add_flag("--draw", arguments.session.draws, "Times the drawing too");
    AddSessionOptions(bench, arguments);

    // Asking for help also arrives as a ParseError; app.exit prints the right text and returns the
    // matching exit code, which is 0 for help.
    try {
        app.parse(argc, argv);
        arguments.session.size = ParseSize(arguments.size);
    } catch (const CLI::ParseError& fault) {
        return app.exit(fault);
    }
    arguments.session.language = LanguageOfLocale(arguments.language);
    // Holds for the commands that play; Check turns printing off altogether.
    Log::SetPrintLevel(arguments.isQuiet ? LogLevel::Warning : LogLevel::Info);

    // An App counts as true once it was given on the command line. As one command is required,
    // `run` is what remains.
    const auto command = monkey ? RunMonkey : check ? Check : bench ? Bench : Run;
    return command(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace com::brantov::vorlune::playtest

// Catches what is thrown outside the parsing, such as a smoke table that can't be opened. The
// caller then gets a message and a failing exit code, but no JSON line for the run that broke off.
int main(int argc, char** argv) {
    try {
        return com::brantov::vorlune::playtest::Main(argc, argv);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "playtest: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
