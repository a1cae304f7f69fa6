#pragma once

#include <string>
#include <string_view>

#include "engine/device/Device.h"

namespace Benchkit {

struct Application {
    static constexpr bool isConsolePlatform = false;
};

/// Services that differ from platform to platform. On the phone only the keyboard has anything to do; the other calls
/// are where a console port puts its code.
class PlatformFunctions {
public:
    enum class OperationMode { Console, Handheld };

    /// What the keyboard calls answer when there is no usable text.
    static constexpr std::string_view NO_INPUT = "-1";

    /// Has the system check the controllers.
    static void CallControllerFunction() {}
    static void CallPopUp(std::string_view /*text*/) {}
    static void UpdatePopUp() {}
    static void EnableNotification(bool /*enable*/) {}
    static void SetSwitchControllerArguments(int /*minCount*/, int /*maxCount*/, bool, bool, bool) {}

    static OperationMode GetCurrentOperationMode();
    static engine::Event<OperationMode>& OperationModeChanged();

    /// Does not wait for the user: poll IsKeyboardOpen, then read GetKeyboardInput.
    static std::string CallVirtualKeyboard(std::string_view title, const std::string& keyboardText,
                                           unsigned minCharacters, unsigned maxCharacters,
                                           engine::TextKeyboard::Style style = {});
    static bool IsKeyboardOpen();
    static std::string GetKeyboardInput(int minCharacters);

private:
    static bool IsPS4();
    static bool IsXBox();
    static bool IsSwitch();
    /// The consoles have keyboards of their own.
    static bool UsesFallbackKeyboard() { return !IsSwitch() && !IsPS4() && !IsXBox(); }
};

}  // namespace Benchkit
