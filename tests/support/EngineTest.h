#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A fresh engine on the game's real content. A logged error fails the test, unless TakeLog has claimed it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another, as between the rows of a table.
    void Restart(const EngineConfig& config = {});

    /// Adds a scene written in place. A faulty one throws ContentError.
    Scene& Load(std::string_view yaml);
    /// Why the scene is refused; empty if it loads.
    std::string LoadError(std::string_view yaml);
    /// Adds a content file for this run, or hides the real one.
    void AddFile(std::string address, std::string bytes);
    /// An empty folder that goes with the test.
    const std::filesystem::path& TempFolder();

    void Step(int frames = 1);
    void Run(float seconds);
    /// False if the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// The object of that name, active or not. A missing one ends the test.
    SceneObject& Object(std::string_view name);
    template <class T>
    T& Get(std::string_view name) {
        return *Object(name).GetComponent<T>();
    }

    /// How many lines so far contain the text.
    int CountLog(std::string_view text) const;
    /// The same, and those lines are forgotten.
    int TakeLog(std::string_view text);

    float frameTime = 1.0f / 60;

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    std::vector<Line> lines;
    LogListener listener;
    std::filesystem::path tempFolder;
    std::optional<Engine> engine;
};

/// EXPECT_TRUE(IsNear(a, b))
testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace engine
