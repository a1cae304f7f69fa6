/*
 * Run repeats one frame until an exit code is set: it sleeps until the frame is due, takes the SDL
 * events, steps the engine and shows the result. A signal only raises a flag, which TakeEvents
 * turns into a Quit on the device, as it does for a closed window.
 */
#include "host/GameWindow.h"

#include <csignal>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace com::brantov::vorlune {

using namespace engine;

namespace {

/// Where the display doesn't set the pace, this does.
constexpr double SHORTEST_FRAME = 1.0 / 125;
constexpr double MINIMIZED_FRAME = 1.0 / 20;
constexpr std::array ENDING_SIGNALS{SIGTERM, SIGINT, SIGHUP};

/// A signal handler can reach nothing else.
volatile std::sig_atomic_t isAskedToEnd = 0;

}  // namespace

GameWindow::GameWindow(DisplayOptions options) : display(options) {
    // Cleared before the handlers are set, so that a signal meant for an earlier window does not
    // end this one.
    isAskedToEnd = 0;
    for (const int signal : ENDING_SIGNALS) std::signal(signal, [](int) { isAskedToEnd = 1; });
    Global<Audio>().OpenOutput();
}

GameWindow::~GameWindow() {
    for (const int signal : ENDING_SIGNALS) std::signal(signal, SIG_DFL);
}

int GameWindow::Run(Engine& engine) {
    const Device& device = Global<Device>();
    double lastStart = Time::WallClock();
    while (!device.exitCode) {
        const double due = lastStart + (isMinimized ? MINIMIZED_FRAME : SHORTEST_FRAME);
        // After a slow frame the duration is negative, and sleep_for returns at once.
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Time::WallClock()));
        const double start = Time::WallClock();
        TakeEvents();
        // The exchange hands out the former start, so a step lasts from start to start, with the
        // sleep included.
        engine.Step(static_cast<float>(start - std::exchange(lastStart, start)));
        Show();
    }
    return *device.exitCode;
}

void GameWindow::TakeEvents() {
    if (isAskedToEnd) Global<Device>().Quit();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        input.Handle(event);
        if (event.type == SDL_QUIT) Global<Device>().Quit();
        if (event.type == SDL_APP_LOWMEMORY) Global<Device>().onLowMemory.Raise();
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: display.NoteResize(); break;
            case SDL_WINDOWEVENT_MINIMIZED: isMinimized = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: isMinimized = false; break;
            default: break;
        }
    }
}

void GameWindow::Show() {
    // Comes before the check for a minimized window, since held lifts, typing and rumble need
    // their turn even when nothing is drawn.
    input.AfterFrame();
    const bool maySleep = Global<Device>().mayScreenSleep;
    if (maySleep != (SDL_IsScreenSaverEnabled() == SDL_TRUE))
        (maySleep ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
    if (isMinimized) return;
    display.Draw();
    display.Present();
}

}  // namespace com::brantov::vorlune
