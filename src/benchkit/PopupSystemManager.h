#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace PopUpSystem {

/// A modal popup with one or two buttons, put under the object named "Canvas".
/// The second button closes it; the first leaves that to its action.
class PopupSystemManager {
public:
    enum class MessageType { NONE, CANCEL, OK, OK_CANCEL, YESNO };
    using Action = std::function<void()>;

    /// What the buttons of every later popup do besides the action that it is opened with.
    static std::vector<Action>& FirstButtonFunction();
    static std::vector<Action>& SecondButtonFunction();

    static void OpenPopUp(std::string_view text, MessageType myType, bool pause);
    /// For OK and CANCEL.
    static void OpenPopUp(std::string_view text, MessageType myType, bool pause, const Action& function);
    /// For OK_CANCEL and YESNO.
    static void OpenPopUp(std::string_view text, MessageType myType, bool pause, const Action& first,
                          const Action& second);
    /// Closes the newest one, and lets time run again.
    static void ClosePopUp();
};

namespace Addons {

/// The console's own message boxes, of which this platform has none.
struct PS4 {
    using MessageType = PopupSystemManager::MessageType;

    static void Init() {}
    static void UpdateDialog() {}
    static bool IsDialogOpen() { return false; }
    static bool SendMessage(std::string_view /*message*/, MessageType /*messageType*/) { return false; }
    static bool SendError(unsigned /*errorCode*/, MessageType /*messageType*/) { return false; }
    static bool HideMessage() { return false; }
};

}  // namespace Addons
}  // namespace PopUpSystem
