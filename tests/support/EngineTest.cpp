/*
 * Runs an engine for one test and keeps what it logs. The listener stores lines from before the
 * engine starts until it has been destroyed, and the destructor turns the errors still stored into
 * test failures. Loading, stepping and lookups act on the engine of the moment, so a reference
 * from Load or Object must not outlive a Restart.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include "engine/scene/DataNode.h"

namespace engine {

EngineTest::EngineTest()
    : listener([this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); }) {
    Log::SetPrintLevel(std::nullopt);
    // Started here, after the listener is in place, so that errors of the start are stored too.
    engine.emplace();
}

EngineTest::~EngineTest() {
    // Goes first, so that errors logged while it shuts down still count, and before its folder is
    // removed.
    engine.reset();
    if (!tempFolder.empty()) std::filesystem::remove_all(tempFolder);

    constexpr int MAX_SHOWN = 40;
    int errors = 0;
    for (const Line& line : lines) {
        if (line.level == LogLevel::Error && ++errors <= MAX_SHOWN) ADD_FAILURE() << "Logged error: " << line.text;
    }
    if (!HasFailure()) return;
    // The minimum matters because a span can't give more lines than it has. Of 100 lines, the last
    // 40 are printed.
    for (const Line& line : std::span(lines).last(std::min<std::size_t>(lines.size(), MAX_SHOWN))) {
        fmt::print("  log: {0}\n", line.text);
    }
}

void EngineTest::Restart(const EngineConfig& config) {
    // Destroys the old engine before building the new one. The stored lines and the temporary
    // folder carry over.
    engine.emplace(config);
}

Scene& EngineTest::Load(std::string_view yaml) {
    return Global<Scenes>().Load(DataNode::Parse(yaml, "test.yaml"), "test.yaml");
}

std::string EngineTest::LoadError(std::string_view yaml) {
    try {
        Load(yaml);
    } catch (const ContentError& fault) {
        return fault.what();
    }
    return {};
}

void EngineTest::AddFile(std::string address, std::string bytes) {
    Global<Content>().AddFile(std::move(address), std::move(bytes));
}

const std::filesystem::path& EngineTest::TempFolder() {
    if (tempFolder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "vorlune-test-XXXXXX";
        // mkdtemp writes the final name over the X's in place. The member is set only afterwards,
        // so on failure the destructor finds nothing to remove.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make a temporary folder");
        tempFolder = pattern;
    }
    return tempFolder;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(frameTime);
}

void EngineTest::Run(float seconds) {
    // Rounds to whole frames: half a second at 1/60 is 30 frames.
    Step(RoundToInt(seconds / frameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Asks before the first frame and again after the last, so 10 seconds at 1/60 allow 600 frames
    // and 601 questions.
    for (int frames = RoundToInt(seconds / frameTime); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

SceneObject& EngineTest::Object(std::string_view name) {
    const Ref<SceneObject> object = FindObject(name, Inactive::Include);
    if (!object) throw std::runtime_error(fmt::format("There is no object '{0}'", name));
    return *object;
}

int EngineTest::CountLog(std::string_view text) const {
    const auto contains = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines, contains));
}

int EngineTest::TakeLog(std::string_view text) {
    const auto contains = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
    // Errors erased here are no longer there for the destructor to report. An empty text matches
    // every line.
    return static_cast<int>(std::erase_if(lines, contains));
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({0}, {1}, {2}) is not within {3} of ({4}, {5}, {6})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}

}  // namespace engine
