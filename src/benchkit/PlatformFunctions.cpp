/*
 * Answers which platform family is running and drives the device's text keyboard where no console
 * keyboard is expected. Opening, polling and reading all work on the one keyboard held by Device,
 * so a caller opens it first and reads the result later.
 */
#include "benchkit/PlatformFunctions.h"

namespace Benchkit {

using namespace engine;

bool PlatformFunctions::IsPS4() {
    return Global<Device>().platform == Platform::PS4;
}

bool PlatformFunctions::IsXBox() {
    return Global<Device>().platform == Platform::XboxOne || Global<Device>().platform == Platform::XboxSeries;
}

bool PlatformFunctions::IsSwitch() {
    return Global<Device>().platform == Platform::Switch;
}

PlatformFunctions::OperationMode PlatformFunctions::GetCurrentOperationMode() {
    return IsSwitch() ? OperationMode::Console : OperationMode::Handheld;
}

Event<PlatformFunctions::OperationMode>& PlatformFunctions::OperationModeChanged() {
    return Global<Event<OperationMode>>();
}

std::string PlatformFunctions::CallVirtualKeyboard(std::string_view /*title*/, const std::string& keyboardText,
                                                   unsigned minCharacters, unsigned maxCharacters,
                                                   TextKeyboard::Style style) {
    if (UsesFallbackKeyboard()) {
        TextKeyboard& keyboard = Global<Device>().keyboard;
        keyboard.style = style;
        keyboard.placeholder = keyboardText;
        keyboard.Open(keyboardText, static_cast<int>(maxCharacters));
    }
    // A minimum of 0 is raised to 1, so empty text is answered with NO_INPUT.
    const std::string typed = GetKeyboardInput(std::max(static_cast<int>(minCharacters), 1));
    // Text that still equals the starting text counts as no input: opened with "Kim" and read back
    // as "Kim", the answer is "-1".
    return typed == keyboardText ? std::string(NO_INPUT) : typed;
}

bool PlatformFunctions::IsKeyboardOpen() {
    return UsesFallbackKeyboard() && Global<Device>().keyboard.status == TextKeyboard::Status::Visible;
}

std::string PlatformFunctions::GetKeyboardInput(int minCharacters) {
    const TextKeyboard& keyboard = Global<Device>().keyboard;
    // Only the Closed status is ruled out, so text can also be read while the keyboard is still
    // visible and the user is typing.
    const bool wasOpened = UsesFallbackKeyboard() && keyboard.status != TextKeyboard::Status::Closed;
    return wasOpened && keyboard.Length() >= minCharacters ? keyboard.text : std::string(NO_INPUT);
}

}  // namespace Benchkit
