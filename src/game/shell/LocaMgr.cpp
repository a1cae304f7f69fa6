/*
 * Gives static access to the one global LocaMgrImpl, which owns the table, the language and the
 * culture. Plain lookups hand out its strings directly. Composed keys and formatted texts are
 * built in shared buffers, so each such result lasts only until the next one is built.
 */
#include "game/shell/LocaMgr.h"

#include "game/shell/LocaMgrImpl.h"

namespace com::brantov::vorlune {

namespace {

/// Kept between calls, so that building a key or a text allocates nothing.
struct Builders {
    // Keys are formatted with this culture and not the player's, so that they come out the same in
    // every language.
    Culture neutral;
    std::string key;
    std::string scratch;  // apart from the result, which may itself be an argument
    std::string result;
};

LocaMgrImpl& Impl() {
    return Global<LocaMgrImpl>();
}

}  // namespace

void LocaMgr::SetLanguage(SystemLanguage language) {
    Impl().InitLocaFile(language);
}

bool LocaMgr::IsLoading() {
    return Impl().IsLoading();
}

bool LocaMgr::HasTable() {
    return Impl().CurrLanguage().has_value();
}

SystemLanguage LocaMgr::CurrentLanguage() {
    return Impl().CurrLanguage().value_or(SystemLanguage::Unknown);
}

const std::string& LocaMgr::CurrentLocale() {
    return Impl().CurrentLocale();
}

const Culture& LocaMgr::CurrentCulture() {
    return Impl().CultureInfo();
}

const std::string& LocaMgr::GetLocaText(std::string_view key) {
    // Static, because the caller gets a reference that has to outlive the call.
    static const std::string MISSING;
    const std::string* text = Impl().GetLocaString(key);
    return text ? *text : MISSING;
}

std::optional<std::string_view> LocaMgr::GetValidLocaText(std::string_view key) {
    const std::string* text = Impl().GetLocaString(key);
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

std::string LocaMgr::GetDateTime(const DateTime& date) {
    return Impl().CultureInfo().FormatDate(date, "f");
}

std::string LocaMgr::GetFileDate(const DateTime& date) {
    return Impl().CultureInfo().FormatDate(date, "g");
}

std::string LocaMgr::GetShortDate(const DateTime& date) {
    return Impl().CultureInfo().FormatDate(date, "d");
}

std::string_view LocaMgr::BuildKey(std::string_view pattern, std::span<const FormatArgument> arguments) {
    Builders& builders = Global<Builders>();
    builders.key.clear();
    AppendFormat(builders.key, builders.neutral, pattern, arguments);
    // A view of the shared buffer, overwritten by the next call. "Goal.{0}" with 3 gives "Goal.3".
    return builders.key;
}

const std::string& LocaMgr::FormatText(std::string_view key, std::span<const FormatArgument> arguments) {
    Builders& builders = Global<Builders>();
    // Building happens here while `result` still holds the last text, so a text from one Format
    // call can be an argument of the next.
    builders.scratch.clear();
    try {
        const std::string* pattern = Impl().GetLocaString(key);
        // Thrown so that a missing key ends in the same handler as a faulty pattern.
        if (!pattern) throw FormatError("There is no such key");
        AppendFormat(builders.scratch, Impl().CultureInfo(), *pattern, arguments);
    } catch (const FormatError& fault) {
        Log::Warning("Error in localized format text: {}, key={}, numArgs={}\n{}", GetLocaText(key), key,
                     arguments.size(), fault.what());
        // Replaces whatever was built before the fault: the key "Action.Open" gives
        // "ERR_Action.Open".
        builders.scratch.assign("ERR_").append(key);
    }
    // Swapping publishes the new text without a copy and keeps both buffers' memory for later
    // calls.
    builders.result.swap(builders.scratch);
    return builders.result;
}

}  // namespace com::brantov::vorlune
