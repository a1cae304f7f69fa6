/*
 * Plays a route against a session and turns what happens into an Outcome. PlayRoute parses the
 * lines into steps and runs them inside Conduct, which boots the game before them and steps one
 * more frame after them. Standard exceptions become the failure text, and whether or not one was
 * caught, the state is then recorded and the log searched for warnings.
 */
#include "Playthrough.h"

#include "World.h"

namespace com::brantov::vorlune::playtest {

void Playthrough::Conduct(const std::function<void(std::string& doing)>& play) {
    std::string doing = "at the start";
    try {
        session.Boot();
        play(doing);
        session.Step();
    } catch (const std::exception& fault) {
        outcome.failure = fmt::format("{}: {}\n{}", doing, fault.what(), DescribeSituation());
        Guarded([this] { session.Shot("failure"); });
    }
    outcome.Record();

    for (const Session::LogLine& line : session.Lines()) {
        const auto allows = [&](const std::string& part) { return line.text.find(part) != std::string::npos; };
        if (line.level != LogLevel::Warning || std::ranges::any_of(allowedWarnings, allows)) continue;
        // One unexpected warning is enough to fail the run, so the first ends the search. It goes
        // below a failure already caught.
        outcome.failure += fmt::format("{}unexpected warning: {}", outcome.failure.empty() ? "" : "\n", line.text);
        break;
    }
}

Outcome PlayRoute(Session& session, const std::filesystem::path& file) {
    Playthrough run(session);
    run.Conduct([&](std::string& doing) {
        const std::vector<RouteLine> lines = ReadRoute(file);
        const auto announce = [&doing](const RouteLine& line) { doing = fmt::format("{}: {}", line.where, line.text); };
        std::vector<Step> steps;
        for (const RouteLine& line : lines) {
            announce(line);
            steps.push_back(ParseStep(Words(line.text)));
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            announce(lines[i]);
            session.Note(doing);
            steps[i](run);
            run.outcome.Record();
        }
    });
    return run.outcome;
}

}  // namespace com::brantov::vorlune::playtest
