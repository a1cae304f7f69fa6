#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"

namespace engine {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese
};

/// From a locale's name such as "de_AT.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

enum class Platform { Android, IOS, Windows, MacOS, Linux, PS4, PS5, XboxOne, XboxSeries, Switch };

/// The on-screen keyboard. The game opens it; the host types into it and closes it.
struct TextKeyboard {
    enum class Status { Closed, Visible, Done, Canceled };
    enum class Type { Default, Number, Phone, Email, Address };

    /// Wishes that a device follows as far as it can.
    struct Style {
        Type type = Type::Default;
        bool autocorrection = false;
        bool multiline = false;
        bool secure = false;
        bool alert = false;
    };

    /// A `characterLimit` of 0 means none.
    void Open(std::string initialText, int limit = 0);
    void Type(std::string_view utf8);
    void Backspace();
    /// In characters.
    int Length() const;

    Status status = Status::Closed;
    std::string text;
    std::string placeholder;
    Style style;
    int characterLimit = 0;
};

struct HeadMountedDisplay {
    bool isRunning = false;
    Event<> onRecenter;
};

/// The machine as the game sees it, reached as Global<Device>(). The host, or a test, fills it in and acts on it.
struct Device {
    /// The desktop stands in for a phone.
    Platform platform = Platform::Android;
    SystemLanguage language = SystemLanguage::English;
    /// In pixels.
    glm::ivec2 screenSize{1280, 720};
    bool mayScreenSleep = true;
    bool hasFocus = true;
    /// Bytes of meshes, render targets and baked light that the renderer has handed to the graphics driver.
    std::int64_t graphicsMemory = 0;
    TextKeyboard keyboard;
    HeadMountedDisplay headMountedDisplay;
    /// Set once the program is to end after this frame.
    std::optional<int> exitCode;

    Event<> onVibrate;
    Event<> onLowMemory;
    Event<bool> onFocusChanged;

    float Aspect() const { return static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y); }
    void Vibrate() { onVibrate.Raise(); }
    /// Losing it also saves the preferences: a phone may end the program without another word.
    void SetFocus(bool focused);
    void Quit(int code = 0);
};

/// In bytes.
struct MemoryUse {
    std::int64_t heapInUse = 0;
    std::int64_t heapReserved = 0;
    std::int64_t resident = 0;
    std::int64_t peakResident = 0;

    static MemoryUse Measure();
};

}  // namespace engine
