/*
 * Finds the user's language and the place of the preferences from environment variables, where an
 * unset one counts as empty.
 */
#include "host/Desktop.h"

#include <cstdlib>

namespace com::brantov::vorlune::desktop {
namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

engine::SystemLanguage Language() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locales = Variable(name);
        // LANGUAGE may hold a list: "de:en" is cut to "de". Without a colon, find returns npos and
        // the whole value stays.
        if (!locales.empty()) return engine::LanguageOfLocale(locales.substr(0, locales.find(':')));
    }
    return engine::SystemLanguage::English;
}

std::filesystem::path PreferencesFile() {
    std::filesystem::path folder = Variable("XDG_DATA_HOME");
    // An empty path is not absolute either, so an unset XDG_DATA_HOME also leads to the home
    // folder.
    if (!folder.is_absolute()) folder = std::filesystem::path(Variable("HOME")) / ".local/share";
    return folder.is_absolute() ? folder / "vorlune/preferences.txt" : std::filesystem::path();
}

}  // namespace com::brantov::vorlune::desktop
