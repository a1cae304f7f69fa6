#include "host/DesktopInput.h"

#include "engine/device/Device.h"
#include "engine/ui/UiRect.h"
#include "game/support/TouchPadTest.h"

namespace com::brantov::vorlune {
namespace {

class DesktopInputTest : public TouchPadTest {
protected:
    void SendFinger(SDL_EventType type, Vec2 pixel) {
        const Vec2 fractions = pixel / Vec2(Global<Device>().screenSize);
        desktop.Handle(
            {.tfinger = {.type = type, .touchId = 1, .fingerId = 77, .x = fractions.x, .y = 1 - fractions.y}});
    }

    void SendKey(SDL_Scancode code) {
        desktop.Handle({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = code}}});
    }

    void RunFrame() {
        Step();
        desktop.AfterFrame();
    }

    DesktopInput desktop;
};

TEST_F(DesktopInputTest, ATapWithinOneSlowFrameStillReachesTheGame) {
    const Vec2 pixel = Get<UiRect>("CrouchButton").ScreenPosition();
    SendFinger(SDL_FINGERDOWN, pixel);
    SendFinger(SDL_FINGERUP, pixel);
    RunFrame();
    RunFrame();
    EXPECT_TRUE(GameInput::ToggleCrouch());
}

TEST_F(DesktopInputTest, TheTextKeyboardKeepsKeysFromTheGame) {
    TextKeyboard& keyboard = Global<Device>().keyboard;
    keyboard.Open("ab");
    for (const SDL_Scancode code : {SDL_SCANCODE_E, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_RETURN}) SendKey(code);
    RunFrame();
    EXPECT_FALSE(GameInput::InteractHold());
    EXPECT_EQ(keyboard.text, "a");
    EXPECT_EQ(keyboard.status, TextKeyboard::Status::Done);

    SendKey(SDL_SCANCODE_E);
    RunFrame();
    EXPECT_TRUE(GameInput::InteractHold());
}

}  // namespace
}  // namespace com::brantov::vorlune
