#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Every text that the player reads, by keys such as "Action.Open". Texts stay valid until another table arrives.
class LocaMgr {
public:
    /// The culture applies at once; the table arrives in a later frame. A language without a usable table of its own
    /// gets the English one.
    static void SetLanguage(SystemLanguage language);
    static bool IsLoading();
    static bool HasTable();
    /// The language that was asked for when the present table was loaded; English if its own table failed.
    static SystemLanguage CurrentLanguage();
    /// The table's own id.
    static const std::string& CurrentLocale();
    static const Culture& CurrentCulture();

    /// Empty for a missing key.
    static const std::string& GetLocaText(std::string_view key);
    /// The arguments complete the key: GetLocaText("Goal.{0}", goal).
    template <class... Args>
        requires(sizeof...(Args) > 0)
    static const std::string& GetLocaText(std::string_view keyPattern, const Args&... args) {
        return GetLocaText(BuildKey(keyPattern, std::array{FormatArgument(args)...}));
    }
    /// Tells a missing key from an empty text.
    static std::optional<std::string_view> GetValidLocaText(std::string_view key);

    /// The text with its items filled in; "ERR_" and the key, with a warning, when that fails.
    /// Prompts call this every frame, so all calls share one result: copy it to keep it past the next.
    template <class... Args>
    static const std::string& Format(std::string_view key, const Args&... args) {
        return FormatText(key, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
    }

    /// Full date and short time.
    static std::string GetDateTime(const DateTime& date);
    /// Short date and short time.
    static std::string GetFileDate(const DateTime& date);
    static std::string GetShortDate(const DateTime& date);

private:
    static std::string_view BuildKey(std::string_view pattern, std::span<const FormatArgument> arguments);
    static const std::string& FormatText(std::string_view key, std::span<const FormatArgument> arguments);
};

}  // namespace com::brantov::vorlune
