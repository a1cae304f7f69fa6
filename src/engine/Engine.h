#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct EngineConfig {
    /// Searched in order.
    std::vector<std::filesystem::path> contentFolders = DefaultContentFolders();
    /// Without one, preferences last only for the run.
    std::filesystem::path preferencesFile;
    std::uint64_t seed = 1;

    /// The repository's content, and what the build generated from it.
    static std::vector<std::filesystem::path> DefaultContentFolders();
};

/// One run. It needs no window, GPU or sound card, and there is one at a time. When it ends, the scenes are unloaded,
/// the preferences are saved and every Global is destroyed.
class Engine {
public:
    explicit Engine(const EngineConfig& config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that took `realSeconds`.
    void Step(float realSeconds);
};

}  // namespace engine
