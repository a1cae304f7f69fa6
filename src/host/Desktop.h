#pragma once

#include <filesystem>

#include "engine/device/Device.h"

/// What the user's environment variables say.
namespace com::brantov::vorlune::desktop {

/// The language of the user's messages: LANGUAGE, LC_ALL, LC_MESSAGES or LANG, whichever is set first.
engine::SystemLanguage Language();
/// In the XDG data folder. Empty for a user without a home, whose preferences then last only for the run.
std::filesystem::path PreferencesFile();

}  // namespace com::brantov::vorlune::desktop
