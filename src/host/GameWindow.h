#pragma once

#include "engine/render/Display.h"
#include "host/DesktopInput.h"

namespace engine {
class Engine;
}

namespace com::brantov::vorlune {

/// The window in which a running engine is seen, heard and touched. Closing it, SIGTERM and SIGINT end the run.
class GameWindow {
public:
    /// Throws engine::DisplayError.
    explicit GameWindow(engine::DisplayOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Runs frames by the clock until Device::exitCode is set, and returns that.
    int Run(engine::Engine& engine);

    /// The two halves of a frame, for a caller that steps the engine itself in between.
    void TakeEvents();
    void Show();

    engine::Display& GetDisplay() { return display; }

private:
    engine::Display display;
    DesktopInput input;
    bool isMinimized = false;
};

}  // namespace com::brantov::vorlune
