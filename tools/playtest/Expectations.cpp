// The steps of a route that only look. docs/playtest.md is their manual.
#include "Playthrough.h"
#include "World.h"
#include "engine/ui/Ui.h"
#include "game/mission/Failures.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/LocaMgr.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Door.h"
#include "game/world/items/Item.h"
#include "game/world/smoke/FloorManager.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune::playtest {
namespace {

// Seconds.
constexpr float DEFAULT_PATIENCE = 2;
// Default for `score` alone; the report takes longer to appear in full than the other things that
// a route looks for.
constexpr float REPORT_PATIENCE = 40;
// Pause between two looks of the same expectation.
constexpr float GLANCE = 0.1f;

// Measured to the nearest point of the object's bounds, so a long object counts by its closest
// edge.
constexpr float NEAR = 2;  // metres

// What one look found. Whether that is good news is for ParseExpectation to say, since `not` turns
// it round.
struct Finding {
    bool holds;
    std::string actual;  ///< what is so, for a failure
};

using Check = std::function<Finding(Playthrough&)>;

// Takes one word and throws if the enum has no such name, so a misspelt word fails when the route
// is parsed and not when the step runs.
template <class Enum>
Enum TakeEnum(Words& words) {
    const std::string name = words.Take();
    const std::optional<Enum> value = EnumFromName<Enum>(name);
    if (!value) throw StepFailure("'{}' is no {}", name, TypeName<Enum>());
    return *value;
}

// The key and the state are read while parsing; the mission is sought at every look, as it may
// change between them. A key in both lists is judged by the required one.
Check Goal(Words& words) {
    const std::string key = words.Take();
    return [key, wanted = TakeEnum<GoalState>(words)](Playthrough&) -> Finding {
        const Ref<Mission> mission = FindFirstOfType<Mission>();
        if (!mission) throw StepFailure("no mission is being played");
        const GoalList& goals =
            mission->RequiredGoals().Contains(key) ? mission->RequiredGoals() : mission->OptionalGoals();
        if (!goals.Contains(key)) throw StepFailure("the mission has no goal '{}'", key);
        return {goals[key] == wanted, fmt::format("it is {}", EnumName(goals[key]))};
    };
}

// As long as no report has been shown, the optional is empty and equals no number. A wanted score
// therefore keeps being looked for until its patience ends.
Check Score(Words& words) {
    return [wanted = RoundToInt(words.TakeNumber())](Playthrough&) -> Finding {
        const std::optional<int> score = ReportedScore();
        return {score == wanted, score ? fmt::format("it is {}", *score) : "no report has been shown in full"};
    };
}

// Reads the type, the count and then an optional `or more`. With a count of 3, `2 or more` holds
// and a plain `2` does not.
Check Failure(Words& words) {
    const auto type = TakeEnum<Failures::Type>(words);
    const int wanted = RoundToInt(words.TakeNumber());
    return [=, orMore = words.Accept("or more")](Playthrough&) -> Finding {
        const int count = (*Failures::Instance())[type];
        return {orMore ? count >= wanted : count == wanted, fmt::format("it has been counted {} times", count)};
    };
}

// Looks for a piece of a line, at the given level or above, so `log` is also satisfied by a
// warning. Lines marked as ours don't count.
Check Logged(Words& words, LogLevel leastLevel) {
    return [leastLevel, text = words.Take()](Playthrough& run) -> Finding {
        // Expecting a warning also allows it for the run. The check is repeated at every look, so
        // the text is added once and then found.
        if (leastLevel == LogLevel::Warning && std::ranges::count(run.allowedWarnings, text) == 0) {
            run.allowedWarnings.push_back(text);
        }
        const auto says = [&](const Session::LogLine& line) {
            return !line.isOurs && line.level >= leastLevel && line.text.find(text) != std::string::npos;
        };
        // In a mission, what it has logged since it began to load, so that a campaign can be played twice; in the
        // menus and on the success screen, since the route's `start`: its warnings, trophies of the whole campaign
        // among them, and the rest of what has been logged since the game last began to change scenes.
        const std::span<const Session::LogLine> lines =
            Mission::Active() ? run.session.LinesOfThisScene() : run.session.LinesSince(run.firstLogLine);
        const bool isLogged = std::ranges::any_of(lines, says);
        return {isLogged, isLogged ? "it has been logged" : "it has not been logged"};
    };
}

/// The longest piece of a text that the screen shows as it is written, without placeholders.
std::string_view LongestPlainPiece(std::string_view text) {
    // For "Find {0} keys now" the pieces are "Find " with 5 characters and " keys now" with 9, and
    // the second is returned. Of two equally long pieces the first stays.
    std::string_view longest;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find('{'));
        if (piece.size() > longest.size()) longest = piece;
        // Cuts off the piece and its placeholder up to the closing brace. If there is none, find
        // gives npos, the minimum falls to the last index, and the whole rest goes, which ends the
        // loop.
        text.remove_prefix(std::min(text.find('}', piece.size()), text.size() - 1) + 1);
    }
    return longest;
}

// Takes either a key of the localisation or the words themselves: what is no valid key is looked
// for as it stands. It is translated at each look, in the language of that moment.
Check Text(Words& words) {
    return [keyOrText = words.Take()](Playthrough&) -> Finding {
        const std::string_view wanted = LongestPlainPiece(LocaMgr::GetValidLocaText(keyOrText).value_or(keyOrText));
        const auto says = [&](const std::string& text) { return text.find(wanted) != std::string::npos; };
        const bool isShown = std::ranges::any_of(ShownTexts(), says);
        return {isShown, fmt::format("\"{}\" is {}on the screen", wanted, isShown ? "" : "not ")};
    };
}

/// Holds if it does for any object of the name.
Check Is(Words& words, std::string_view quality, bool (*has)(SceneObject&)) {
    // The quality is kept as a view, so callers must pass text that outlives the step, as the
    // literals in ParseCheck do. With two objects of the name and one of them open, `open` holds
    // and `not open` fails.
    return [=, name = words.Take()](Playthrough&) -> Finding {
        const bool holds =
            std::ranges::any_of(RequireNamed(name), [has](const Ref<SceneObject>& one) { return has(*one); });
        return {holds, fmt::format("it is {}{}", holds ? "" : "not ", quality)};
    };
}

// An object without a door is a mistake in the route. It throws, which ends the step at once
// instead of using up its patience.
bool IsOpen(SceneObject& object) {
    const Ref<Door> door = object.GetComponentInChildren<Door>();
    if (!door) throw StepFailure("{} is no door", object);
    return door->IsOpen();
}

// Inactive fires are found too, so that one that is switched off counts as not burning and not as
// missing.
bool IsBurning(SceneObject& object) {
    const auto fires = object.GetComponentsInChildren<FlammableObject>(Inactive::Include);
    if (fires.empty()) throw StepFailure("{} is no fire, and holds none", object);
    return std::ranges::any_of(fires, [](const Ref<FlammableObject>& fire) { return fire->IsBurning(); });
}

// Starts above his feet, so that things at hand height aren't put out of reach by their height
// alone.
bool IsNearPlayer(SceneObject& object) {
    const Vec3 waist = ThePlayer().Position() + UP;
    return glm::distance(BoundsOf(object).ClosestPoint(waist), waist) < NEAR;
}

// Empty hands go by the name "nothing", so `holding nothing` can be written.
Check Holding(Words& words) {
    return [name = words.Take()](Playthrough&) -> Finding {
        const Ref<Item> item = ThePlayer().ActiveItem();
        const std::string held = item ? item->Name() : "nothing";
        return {held == name, fmt::format("he holds {}", held)};
    };
}

// Throws instead of returning null, so the caller can read the room at once. Empty entries in the
// list are passed over.
Ref<SmokeRoom> RequireSmokeRoom(std::string_view name) {
    if (const Ref<FloorManager> floors = FloorManager::Instance()) {
        for (const Ref<SmokeRoom>& room : floors->Rooms()) {
            if (room && room->Name() == name) return room;
        }
    }
    throw StepFailure("the level has no smoke room '{}'", name);
}

// The limit itself is not below: with 0.5 as the amount, smoke of 0.5 fails.
Check Smoke(Words& words) {
    const std::string name = words.Take();
    if (!words.Accept("below")) throw StepFailure("write it as: smoke ROOM below AMOUNT");
    return [name, limit = words.TakeNumber()](Playthrough&) -> Finding {
        const float smoke = RequireSmokeRoom(name)->Smoke();
        return {smoke < limit, fmt::format("it holds {:.3f}", smoke)};
    };
}

// Accept takes a word only if it matches, so the tests can follow one another on the same words.
// `score` is missing here because ParseExpectation needs to know of it for the patience.
Check ParseCheck(Words& words) {
    if (words.Accept("goal")) return Goal(words);
    if (words.Accept("failure")) return Failure(words);
    if (words.Accept("log")) return Logged(words, LogLevel::Info);
    if (words.Accept("warning")) return Logged(words, LogLevel::Warning);
    if (words.Accept("text")) return Text(words);
    if (words.Accept("holding")) return Holding(words);
    if (words.Accept("smoke")) return Smoke(words);
    if (words.Accept("shown")) return Is(words, "shown", [](SceneObject& object) { return Ui::IsShown(object); });
    if (words.Accept("active")) return Is(words, "active", [](SceneObject& object) { return object.IsActive(); });
    if (words.Accept("open")) return Is(words, "open", IsOpen);
    if (words.Accept("burning")) return Is(words, "burning", IsBurning);
    if (words.Accept("near")) return Is(words, "near", IsNearPlayer);
    throw StepFailure("there is no such expectation");
}

}  // namespace

// Reads `not`, the check and `within` in this order, and returns the step that looks again and
// again. `not open NAME within 5` passes at the first look that finds it shut, and doesn't ask
// that it stay so.
Step ParseExpectation(Words& words) {
    const bool isWanted = !words.Accept("not");
    const bool isScore = words.Accept("score");
    const Check check = isScore ? Score(words) : ParseCheck(words);
    // Must come after the check has taken its own words, since `within` stands behind them.
    const float patience = words.AcceptNumberAfter("within").value_or(isScore ? REPORT_PATIENCE : DEFAULT_PATIENCE);
    return [=](Playthrough& run) {
        // Looks before it asks for the deadline, so even a patience of 0 gets one look. A
        // StepFailure from the check itself is not caught and ends the step.
        for (const Deadline deadline(run.session, patience);; run.session.Wait(GLANCE)) {
            const Finding finding = check(run);
            if (finding.holds == isWanted) return;
            if (deadline.HasPassed()) throw StepFailure("{}", finding.actual);
        }
    };
}

}  // namespace com::brantov::vorlune::playtest
