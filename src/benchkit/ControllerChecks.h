#pragma once

#include <string_view>

/// Which family of controller is in use. The phone knows of none.
class ControllerChecks {
public:
    static std::string_view GetControllerName(int /*controllerId*/) { return "No Controller"; }

    static bool IsXboxControllerActive() { return InputMatches("xbox", 0) || InputMatches("xinput", 0); }
    static bool IsPS4ControllerActive() { return InputMatches("sony dualshock", 0); }
    static bool IsKeyboardActive() { return false; }
    static bool IsSwitchJoyconControllerActive() { return false; }
    static bool IsSwitchProControllerActive() { return false; }

private:
    static bool InputMatches(std::string_view targetControllerName, int controllerId);
};
