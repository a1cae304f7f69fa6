/*
 * SDL's events come in through Handle, which translates them into the engine's own kinds and
 * queues them. AfterFrame runs once a frame, after the game has seen that input, and carries the
 * game's wishes for text, pointer and rumble back to SDL. On the way in, positions become pixels
 * that count up from the bottom left, and a pointer warp is turned round again on the way out.
 * Touches get numbers of their own, and firstUnseenFinger tells which of them no frame has seen
 * yet.
 */
#include "host/DesktopInput.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "game/input/GameInput.h"

namespace com::brantov::vorlune {

namespace {

// The length of a stick's deflection that maps to 0; the travel beyond it is stretched over the
// range up to 1.
constexpr float STICK_DEAD_ZONE = 0.15f;
// A trigger is treated as a button, and is down from just over half its travel: above 16383 of
// 32767.
constexpr int TRIGGER_THRESHOLD = SDL_JOYSTICK_AXIS_MAX / 2;
/// Renewed in every frame, so that a motor does not run on behind a frozen game.
constexpr Uint32 RUMBLE_MS = 250;

void Queue(const InputEvent& event) {
    Global<Input>().Queue(event);
}

// Scancodes name a key's place and not its letter, so W A S D keep their shape on other layouts.
// The subtraction needs Key to begin with the letters in order, from 0: SDL_SCANCODE_C becomes 2.
// A key without a counterpart gives nullopt, and HandleKey then queues nothing for it.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

std::optional<GamepadButton> GamepadButtonOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        default: return std::nullopt;
    }
}

bool IsTrackPad(SDL_TouchID device) {
    // SDL must only be asked about a device that it still lists.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDevice(i) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    // A device that is not listed counts as a screen, so its fingers are kept.
    return false;
}

Vec2 ScreenSize() {
    return Global<Device>().screenSize;
}

/// A window's own units are larger than pixels on a dense display.
Vec2 WindowSize(SDL_Window* window) {
    // The screen size stands in when there is no window, and a window unit then counts as one
    // pixel.
    glm::ivec2 size = Global<Device>().screenSize;
    if (window) SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

/// From fractions of the window that count down from its top left.
Vec2 ToPixels(Vec2 fractions) {
    // On a screen of 1920 by 1080, (0.25, 0.25) becomes (480, 810).
    return Vec2(fractions.x, 1 - fractions.y) * ScreenSize();
}

Vec2 MousePixel(Uint32 windowId, int x, int y) {
    // The half aims at the middle of a window unit. With 1000 units across 2000 pixels, x = 0
    // gives pixel 1 and x = 999 gives 1999, so neither edge is overshot.
    return ToPixels((Vec2(x, y) + 0.5f) / WindowSize(SDL_GetWindowFromID(windowId)));
}

}  // namespace

DesktopInput::DesktopInput() {
    // A touch must not arrive again as a click, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure is only logged, as keyboard, mouse and touch work without this subsystem.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info("No gamepads: {}", SDL_GetError());
    // Keyboard and mouse are reported as present once, here. Gamepads follow through SDL's added
    // events, which also come for those already plugged in at the start.
    Queue(DeviceEvent{DeviceKind::Keyboard, true});
    Queue(DeviceEvent{DeviceKind::Mouse, true});
}

DesktopInput::~DesktopInput() {
    // The controllers must be closed while their subsystem still runs. Left to the member's own
    // destructor, they would be closed after it had quit.
    controllers.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Global<Device>().keyboard.Type(event.text.text);
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& motion = event.motion;
            // SDL counts y downwards, so the relative motion is negated to agree with the flipped
            // position.
            return Queue(MouseMoveEvent{MousePixel(motion.windowID, motion.x, motion.y), {motion.xrel, -motion.yrel}});
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<GamepadButton> button = GamepadButtonOf(event.cbutton.button)) {
                Queue(GamepadButtonEvent{*button, event.cbutton.state == SDL_PRESSED});
            }
            return;
        case SDL_CONTROLLERAXISMOTION: return HandleAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED: return AddController(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return RemoveController(event.cdevice.which);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Global<Device>().SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Global<Device>().SetFocus(false);
            return;
        default: return;
    }
}

void DesktopInput::HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.scancode);
    const bool isDown = event.state == SDL_PRESSED;
    // While the text keyboard is open, key presses edit the text and do not reach the game.
    // Releases still do, or a key held as the typing began would stay down for the game. Repeats
    // count here, so a held Backspace goes on deleting, but are dropped for the game.
    if (TextKeyboard& text = Global<Device>().keyboard; isDown && text.status == TextKeyboard::Status::Visible) {
        if (key == Key::Backspace) text.Backspace();
        if (key == Key::Enter) text.status = TextKeyboard::Status::Done;
        if (key == Key::Escape) text.status = TextKeyboard::Status::Canceled;
    } else if (key && event.repeat == 0) {
        Queue(KeyEvent{*key, isDown});
    }
}

void DesktopInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    // The position goes ahead of the button, so that the click counts where it happened even if no
    // motion event came before it.
    Queue(MouseMoveEvent{MousePixel(event.windowID, event.x, event.y)});
    if (event.button == SDL_BUTTON_LEFT) Queue(MouseButtonEvent{MouseButton::Left, isDown});
    if (event.button == SDL_BUTTON_RIGHT) Queue(MouseButtonEvent{MouseButton::Right, isDown});
    if (event.button == SDL_BUTTON_MIDDLE) Queue(MouseButtonEvent{MouseButton::Middle, isDown});
}

void DesktopInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    if (IsTrackPad(event.touchId)) return;  // it is the mouse

    // Two devices may use the same finger ID, so a touch is known by both numbers together.
    const std::pair identity(event.touchId, event.fingerId);
    auto known = std::ranges::find(touching, identity, &Touch::identity);
    if (known == touching.end()) {
        // A motion or lift without a known beginning has no touch to belong to, and is dropped.
        if (event.type != SDL_FINGERDOWN) return;
        // These numbers count up from 0 and are not reused, which keeps them apart from the
        // negative ones of PadFingers and lets them tell older touches from newer ones.
        known = touching.insert(known, {identity, nextFinger++});
    }

    const Vec2 pixel = ToPixels({event.x, event.y});
    if (event.type != SDL_FINGERUP) {
        return Queue(TouchEvent{
            known->finger, event.type == SDL_FINGERDOWN ? TouchEvent::Phase::Began : TouchEvent::Phase::Moved, pixel});
    }
    // The pad would miss a tap that begins and ends within one slow frame.
    const TouchEvent lift{known->finger, TouchEvent::Phase::Ended, pixel};
    // With firstUnseenFinger at 5, a lift of finger 4 is queued at once, while one of finger 5
    // waits in lateLifts until AfterFrame, so that one frame sees it down.
    lift.finger >= firstUnseenFinger ? lateLifts.push_back(lift) : Queue(lift);
    touching.erase(known);
}

void DesktopInput::HandleAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool isLeft = event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        return Queue(GamepadButtonEvent{isLeft ? GamepadButton::LeftTrigger : GamepadButton::RightTrigger,
                                        event.value > TRIGGER_THRESHOLD});
    }
    // SDL reports one axis at a time, but a stick event needs both, so the pair is read from the
    // controller itself.
    SDL_GameController* const controller = SDL_GameControllerFromInstanceID(event.which);
    const bool isLeft = event.axis == SDL_CONTROLLER_AXIS_LEFTX || event.axis == SDL_CONTROLLER_AXIS_LEFTY;
    const auto read = [controller](SDL_GameControllerAxis axis) {
        return static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / SDL_JOYSTICK_AXIS_MAX;
    };
    const Vec2 raw(read(isLeft ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX),
                   -read(isLeft ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY));
    // The dead zone applies to the length and not to each axis, which leaves the direction as it
    // is. A length of 0.575 becomes (0.575 - 0.15) / 0.85 = 0.5.
    Queue(GamepadStickEvent{isLeft ? GamepadStick::Left : GamepadStick::Right,
                            Normalized(raw) * InverseLerp(STICK_DEAD_ZONE, 1, glm::length(raw))});
}

void DesktopInput::AddController(int deviceIndex) {
    Controller controller(SDL_GameControllerOpen(deviceIndex), &SDL_GameControllerClose);
    if (!controller) return;
    controllers.push_back(std::move(controller));
    Queue(DeviceEvent{DeviceKind::Gamepad, true});
}

void DesktopInput::RemoveController(SDL_JoystickID id) {
    // SDL names an added device by its index, but a removed one by its instance ID, hence the
    // search by handle. Erasing the entry also closes the controller.
    SDL_GameController* const gone = SDL_GameControllerFromInstanceID(id);
    std::erase_if(controllers, [gone](const Controller& controller) { return controller.get() == gone; });
    // With two gamepads, pulling one out sends nothing; only when none is left is the gamepad
    // reported as gone.
    if (controllers.empty()) Queue(DeviceEvent{DeviceKind::Gamepad, false});
}

void DesktopInput::AfterFrame() {
    // The frame has now seen the touches so far, so their lifts may go straight to the queue. The
    // held ones are queued here, for the next frame.
    firstUnseenFinger = nextFinger;
    for (const TouchEvent& lift : lateLifts) Queue(lift);
    lateLifts.clear();

    const bool isTyping = Global<Device>().keyboard.status == TextKeyboard::Status::Visible;
    // Compared with SDL's own state, so that the calls are made only on a change.
    if (isTyping != (SDL_IsTextInputActive() == SDL_TRUE)) isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
    ApplyCursor();
    ApplyRumble();
}

void DesktopInput::ApplyCursor() {
    // A phone has no pointer, so with its touch pad the game always hides it. Here it is the finger in the menus.
    const ControlSet::Preset preset = GameInput::GetControlSet().ActivePreset();
    Cursor cursor = Global<Input>().cursor;
    if (preset == ControlSet::Preset::Touch || preset == ControlSet::Preset::None) {
        cursor = {fingers.WantsMouseCaptured() ? Cursor::Lock::Locked : Cursor::Lock::None, true};
    }

    SDL_Window* const window = SDL_GetMouseFocus();
    const bool isLocked = cursor.lock == Cursor::Lock::Locked;
    // Relative mode is switched only on a change, as this runs in each frame.
    if (std::exchange(isMouseLocked, isLocked) != isLocked) {
        SDL_SetRelativeMouseMode(isLocked ? SDL_TRUE : SDL_FALSE);
        if (!isLocked) Global<Input>().mouse.Warp(ScreenSize() / 2.0f);  // where the item wheel has its hub
    }
    SDL_ShowCursor(cursor.isVisible ? SDL_ENABLE : SDL_DISABLE);

    // Taken before the window is checked, so that a wish made while the pointer is elsewhere does
    // not wait for a later frame. Locking and visibility need no window, but the grab and the warp
    // do.
    const std::optional<Vec2> warp = Global<Input>().mouse.TakeWarp();
    if (!window) return;
    SDL_SetWindowMouseGrab(window, cursor.lock == Cursor::Lock::Confined ? SDL_TRUE : SDL_FALSE);
    if (warp) {
        // The reverse of MousePixel: on a screen of 1920 by 1080 whose window measures 960 by 540
        // units, (480, 810) becomes (240, 135).
        const glm::ivec2 to = Vec2(warp->x, ScreenSize().y - warp->y) / ScreenSize() * WindowSize(window);
        SDL_WarpMouseInWindow(window, to.x, to.y);
    }
}

void DesktopInput::ApplyRumble() {
    const Vec2 speeds = Global<Input>().gamepad.Rumble();
    // Only a second zero in a row is skipped. The first one after a rumble still goes out and
    // stops the motors at once, rather than when RUMBLE_MS has run out.
    if (std::exchange(rumble, speeds) == Vec2(0) && speeds == Vec2(0)) return;
    // Scales speeds from 0 to 1 up to SDL's 16 bits, so 0.5 becomes 32767. The opened controllers
    // all get the same strength.
    const glm::u16vec2 strength = speeds * static_cast<float>(SDL_MAX_UINT16);
    for (const Controller& controller : controllers) {
        SDL_GameControllerRumble(controller.get(), strength.x, strength.y, RUMBLE_MS);
    }
}

}  // namespace com::brantov::vorlune
