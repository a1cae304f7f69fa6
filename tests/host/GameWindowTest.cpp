/*
 * Runs an offscreen window until something ends it and checks the exit code and the saved
 * preferences, then checks what the host reads from the user's environment. The environment is
 * shared by the whole process, so variables are changed for a scope and put back afterwards.
 */
#include "host/GameWindow.h"

#include <csignal>

#include "engine/device/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "host/Desktop.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune {
namespace {

using namespace engine;

/// Sets or, with null, removes an environment variable for a while.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        // Copied into a string before Put, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* before = std::getenv(name)) former = before;
        Put(value);
    }
    ~ScopedVariable() { Put(former ? former->c_str() : nullptr); }

private:
    void Put(const char* value) const { value ? setenv(name, value, 1) : unsetenv(name); }

    const char* name;
    std::optional<std::string> former;
};

TEST(GameWindow, ClosingAndSignalsEndTheRunWithThePreferencesSaved) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / fmt::format("window-{}", getpid());
    const ScopedVariable silence("ALSOFT_DRIVERS", "null");
    const std::pair<void (*)(), int> endings[] = {
        {[] { std::raise(SIGTERM); }, 0},
        {[] {
             SDL_Event close{.type = SDL_QUIT};
             SDL_PushEvent(&close);
         },
         0},
        {[] { Global<Device>().Quit(3); }, 3},
    };
    int runs = 0;
    // Each pass starts a new engine on the same file, so the 1 read in the second pass is what the
    // first one saved as it ended.
    for (const auto& [end, code] : endings) {
        Engine engine({.preferencesFile = file});
        EXPECT_EQ(Global<Preferences>().GetInt("runs"), runs);
        Global<Preferences>().SetInt("runs", ++runs);
        GameWindow window({.size = {64, 64}, .isOffscreen = true});
        const Tracked owner;
        Global<FrameLoop>().On(Phase::Draw).Subscribe(&owner, end);
        EXPECT_EQ(window.Run(engine), code);
    }
    std::filesystem::remove(file);
}

TEST(GameWindow, RefusesToRunUnseen) {
    // With WAYLAND_DISPLAY unset, libwayland would try its default socket, so the variable names
    // one that should not exist.
    const ScopedVariable none[] = {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", "nowhere"}, {"SDL_VIDEODRIVER", nullptr}};
    const Engine engine;
    EXPECT_THROW(GameWindow({}), DisplayError);
}

TEST(Desktop, FollowsTheUsersEnvironment) {
    // LC_MESSAGES goes before LANG, so the result is German and not French. The relative data
    // folder is passed over for the one under HOME.
    const ScopedVariable variables[] = {{"LANGUAGE", ""},        {"LC_ALL", nullptr}, {"LC_MESSAGES", "de_AT.UTF-8"},
                                        {"LANG", "fr_FR.UTF-8"}, {"HOME", "/home/a"}, {"XDG_DATA_HOME", "relative"}};
    EXPECT_EQ(desktop::Language(), SystemLanguage::German);
    EXPECT_EQ(desktop::PreferencesFile(), "/home/a/.local/share/vorlune/preferences.txt");

    // Laid over the first set and undone before it, as locals are destroyed in reverse order.
    const ScopedVariable chosen[] = {{"LANGUAGE", "it:de"}, {"XDG_DATA_HOME", "/data"}};
    EXPECT_EQ(desktop::Language(), SystemLanguage::Italian);
    EXPECT_EQ(desktop::PreferencesFile(), "/data/vorlune/preferences.txt");
}

}  // namespace
}  // namespace com::brantov::vorlune
