/*
 * Feeds SDL events to the desktop host and checks what the game reads from them. Events go in
 * through Handle, then a frame runs the game's step followed by AfterFrame, and the results are
 * read from GameInput, the text keyboard or the gamepad. The gamepad test uses SDL's virtual
 * joystick, so its events take the real way through SDL's queue.
 */
#include "host/DesktopInput.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "game/support/TouchPadTest.h"

namespace com::brantov::vorlune {
namespace {

class DesktopInputTest : public TouchPadTest {
protected:
    // SDL gives touches as fractions of the window with y pointing down, while the game counts
    // pixels from the bottom. On a screen of 1000 by 500, pixel (250, 100) becomes (0.25, 0.8).
    void SendFinger(SDL_EventType type, Vec2 pixel) {
        const Vec2 fractions = pixel / Vec2(Global<Device>().screenSize);
        desktop.Handle(
            {.tfinger = {.type = type, .touchId = 1, .fingerId = 77, .x = fractions.x, .y = 1 - fractions.y}});
    }

    // Sends the press without a release, so the key stays down for the frames that follow.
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
    // The finger is up again before any frame has run, so the host must not let the release
    // swallow the press.
    SendFinger(SDL_FINGERUP, pixel);
    RunFrame();
    RunFrame();
    EXPECT_TRUE(GameInput::ToggleCrouch());
}

TEST_F(DesktopInputTest, TheTextKeyboardKeepsKeysFromTheGame) {
    TextKeyboard& keyboard = Global<Device>().keyboard;
    keyboard.Open("ab");
    // E comes first and leaves no letter: had it typed one, backspace would have removed that and
    // left "ab".
    for (const SDL_Scancode code : {SDL_SCANCODE_E, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_RETURN}) SendKey(code);
    RunFrame();
    EXPECT_FALSE(GameInput::InteractHold());
    EXPECT_EQ(keyboard.text, "a");
    EXPECT_EQ(keyboard.status, TextKeyboard::Status::Done);

    // No release came in between, so this press counts only if the earlier one was kept from the
    // game entirely.
    SendKey(SDL_SCANCODE_E);
    RunFrame();
    EXPECT_TRUE(GameInput::InteractHold());
}

TEST_F(DesktopInputTest, AGamepadIsReadAndRumblesFromPluggingInToUnplugging) {
    // Without this, SDL drops joystick input while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    using Motors = std::pair<int, int>;
    Motors motors;
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                              .userdata = &motors,
                                              .Rumble = [](void* target, Uint16 low, Uint16 high) {
                                                  *static_cast<Motors*>(target) = {low, high};
                                                  // SDL takes 0 as success.
                                                  return 0;
                                              }};
    const auto pollAndRun = [this] {
        for (SDL_Event event; SDL_PollEvent(&event);) desktop.Handle(event);
        RunFrame();
    };
    Gamepad& gamepad = Global<Input>().gamepad;
    const int index = SDL_JoystickAttachVirtualEx(&description);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The host has to handle the arrival and open the device first, as SDL finds a joystick by
    // instance only once it is open.
    pollAndRun();

    SDL_Joystick* const plugged = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(plugged, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // Up is negative for SDL and positive for the game.
    SDL_JoystickSetVirtualAxis(plugged, SDL_CONTROLLER_AXIS_LEFTY, -SDL_JOYSTICK_AXIS_MAX);
    gamepad.SetMotorSpeeds(1, 0);
    pollAndRun();
    EXPECT_TRUE(gamepad[GamepadButton::South].IsPressed());
    EXPECT_NEAR(gamepad.Stick(GamepadStick::Left).Value().y, 1, 0.01f);
    EXPECT_EQ(motors, Motors(SDL_MAX_UINT16, 0));
    gamepad.PauseHaptics();
    pollAndRun();
    EXPECT_EQ(motors, Motors(0, 0));

    // The button is still held here, so unplugging itself has to release it.
    SDL_JoystickDetachVirtual(index);
    pollAndRun();
    EXPECT_FALSE(gamepad.IsPresent());
    EXPECT_FALSE(gamepad[GamepadButton::South].IsPressed());
}

}  // namespace
}  // namespace com::brantov::vorlune
