/*
 * Turns a route file into a flat list of lines that hold a step, and splits such lines into words.
 * ReadLines reads one file and hands each line to AddLine, which drops blank ones and has Include
 * read other files through ReadLines again, one level deeper. Loops over missions are unrolled on
 * the way. Errors pick up the file and line they came from as they pass upwards, one prefix for
 * each level of inclusion.
 */
#include "Route.h"

#include <charconv>
#include <fstream>

#include "Menus.h"
#include "Session.h"
#include "engine/core/Strings.h"

namespace com::brantov::vorlune::playtest {
namespace {

constexpr std::string_view SPACES = " \t\r";
constexpr int MAX_INCLUDE_DEPTH = 8;
/// In the lines of `for each mission`, the mission's class.
constexpr std::string_view EACH_MISSION = "{mission}";

std::vector<RouteLine> ReadLines(const std::filesystem::path& file, int depth);

/// `include FILE [from MARK] [until MARK]`
std::vector<RouteLine> Include(Words& words, const std::filesystem::path& folder, int depth) {
    // The route itself has depth 0 and each include adds one, so a chain of eight includes is read
    // and the ninth throws. Without this a circle would recurse until the stack ran out.
    if (depth == MAX_INCLUDE_DEPTH) throw StepFailure("routes include each other in a circle");
    std::vector<RouteLine> lines = ReadLines(folder / words.Take(), depth + 1);
    const auto findMark = [&lines](const std::string& name) {
        const auto mark = std::ranges::find_if(lines, [&](const RouteLine& line) {
            Words step(line.text);
            return step.Accept("mark") && step.Take() == name;
        });
        if (mark == lines.end()) throw StepFailure("that route has no mark '{}'", name);
        return mark;
    };
    // The line with the mark stays after `from` and goes with `until`. As `until` searches what
    // `from` has left, its mark must stand after the other one.
    if (words.Accept("from")) lines.erase(lines.begin(), findMark(words.Take()));
    if (words.Accept("until")) lines.erase(findMark(words.Take()), lines.end());
    words.RequireEnd();
    return lines;
}

void AddLine(std::vector<RouteLine>& lines, const RouteLine& line, const std::filesystem::path& folder, int depth) {
    try {
        Words words(line.text);
        if (words.Accept("include")) {
            std::ranges::move(Include(words, folder, depth), std::back_inserter(lines));
        } else if (!words.IsEmpty()) {
            lines.push_back(line);
        }
    } catch (const StepFailure& fault) {
        throw StepFailure("{}: {}", line.where, fault.what());
    }
}

/// Whether the line says just that.
bool IsStep(const RouteLine& line, std::string_view phrase) {
    try {
        Words words(line.text);
        return words.Accept(phrase) && words.IsEmpty();
    } catch (const StepFailure& fault) {
        throw StepFailure("{}: {}", line.where, fault.what());
    }
}

/// `for each mission` ... `end`: the lines between, once for each mission of the list and in its order, so that a new
/// mission joins the campaign by its entry alone.
void AddForEachMission(std::vector<RouteLine>& lines, const std::vector<RouteLine>& body,
                       const std::filesystem::path& folder, int depth) {
    for (const std::string& mission : ListedMissionClasses()) {
        for (RouteLine line : body) {
            // The name goes in before the line is parsed, so it can also be part of an included
            // file's path. The line is a copy, since the body is needed again for the next
            // mission.
            ReplaceAll(line.text, EACH_MISSION, mission);
            line.where += fmt::format(" ({})", mission);
            AddLine(lines, line, folder, depth);
        }
    }
}

std::vector<RouteLine> ReadLines(const std::filesystem::path& file, int depth) {
    std::ifstream stream(file);
    if (!stream) throw StepFailure("{} can't be read", file.string());
    std::vector<RouteLine> lines;
    std::optional<RouteLine> loop;  // where it begins
    std::vector<RouteLine> body;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        const RouteLine line{fmt::format("{}:{}", file.string(), ++number), text};
        if (IsStep(line, "for each mission")) {
            // This concerns loops within one file. A body may still include a file that has its
            // own loop, as that one is unrolled when the file is read.
            if (loop) throw StepFailure("{}: one 'for each mission' is inside another", line.where);
            loop = line;
        } else if (loop && IsStep(line, "end")) {
            // The exchange leaves the body empty for a later loop in the same file.
            AddForEachMission(lines, std::exchange(body, {}), file.parent_path(), depth);
            loop.reset();
        } else if (loop) {
            body.push_back(line);
        } else {
            AddLine(lines, line, file.parent_path(), depth);
        }
    }
    if (loop) throw StepFailure("{}: 'for each mission' has no 'end'", loop->where);
    return lines;
}

}  // namespace

Words::Words(std::string_view line) {
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(SPACES), line.size()));
        // A comment begins only where a word could: `door#2` stays one word, and so does a quoted
        // "#".
        if (line.empty() || line.front() == '#') return;
        // Quotes count only at the start of a word. `say "two words"` gives two words, while `a"b
        // c"` is split at the space and keeps its quotes.
        const bool isQuoted = line.front() == '"';
        if (isQuoted) line.remove_prefix(1);
        const std::size_t end = isQuoted ? line.find('"') : std::min(line.find_first_of(SPACES), line.size());
        if (end == std::string_view::npos) throw StepFailure("a quote is not closed");
        words.emplace_back(line.substr(0, end));
        line.remove_prefix(isQuoted ? end + 1 : end);
    }
}

std::string Words::Take() {
    if (IsEmpty()) throw StepFailure("a word is missing");
    return words[next++];
}

bool Words::Accept(std::string_view phrase) {
    // The phrase is split like a line, so whole words are compared. If they don't all match,
    // nothing is taken and the caller can try another phrase.
    const std::vector<std::string> wanted = Words(phrase).words;
    const auto rest = std::span(words).subspan(next);
    if (rest.size() < wanted.size() || !std::ranges::equal(rest.first(wanted.size()), wanted)) return false;
    next += wanted.size();
    return true;
}

std::optional<float> Words::PeekNumber() const {
    if (IsEmpty()) return std::nullopt;
    const std::string& word = words[next];
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The number must fill the whole word, so "12m" is none. The parser also reads "inf" and
    // "nan", which the last test turns away.
    const bool isNumber = error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

float Words::TakeNumber() {
    const std::optional<float> number = PeekNumber();
    if (!number) throw StepFailure("a number is missing");
    ++next;
    return *number;
}

std::optional<Vec3> Words::AcceptPoint() {
    if (!PeekNumber()) return std::nullopt;
    // Braces make the three calls run from left to right, which keeps x, y and z in order. Once
    // the first number is there, a missing second or third throws.
    return Vec3{TakeNumber(), TakeNumber(), TakeNumber()};
}

std::optional<float> Words::AcceptNumberAfter(std::string_view keyword) {
    return Accept(keyword) ? std::optional(TakeNumber()) : std::nullopt;
}

void Words::RequireEnd() const {
    if (!IsEmpty()) throw StepFailure("'{}' is one word too many", words[next]);
}

std::vector<RouteLine> ReadRoute(const std::filesystem::path& file) {
    std::vector<RouteLine> lines = ReadLines(file, 0);
    if (lines.empty()) throw StepFailure("{} has no steps", file.string());
    return lines;
}

}  // namespace com::brantov::vorlune::playtest
