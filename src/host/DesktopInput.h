#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "host/DesktopFingers.h"

namespace com::brantov::vorlune {

/// The window's keys, mouse, touch screen and gamepads: their events go to the engine's Input, and the game's wishes
/// for pointer, rumble and text keyboard come back. It lives within the life of the Display.
class DesktopInput {
public:
    DesktopInput();
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    /// Takes any event, and ignores those that are not input.
    void Handle(const SDL_Event& event);
    void AfterFrame();

private:
    using Controller = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;

    struct Touch {
        std::pair<SDL_TouchID, SDL_FingerID> identity;
        int finger = 0;
    };

    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleAxis(const SDL_ControllerAxisEvent& event);
    void AddController(int deviceIndex);
    void RemoveController(SDL_JoystickID id);
    void ApplyCursor();
    void ApplyRumble();

    DesktopFingers fingers;
    std::vector<Controller> controllers;
    std::vector<Touch> touching;
    int nextFinger = 0;
    int firstUnseenFinger = 0;  // it and the later ones have landed since the last frame
    std::vector<TouchEvent> lateLifts;
    bool isMouseLocked = false;
    Vec2 rumble{0};
};

}  // namespace com::brantov::vorlune
