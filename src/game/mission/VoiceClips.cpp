/*
 * Turns line keys into asset addresses and keeps the clips loaded from them. Load fills the map;
 * Find only reads it and never loads.
 */
#include "game/mission/VoiceClips.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "game/shell/LocaMgr.h"

namespace com::brantov::vorlune {
namespace {

constexpr std::string_view VOICE_FOLDER_EN = "Assets/Voice/en/";
constexpr std::string_view VOICE_FOLDER_DE = "Assets/Voice/de/";
constexpr std::string_view LOCA_KEY_EN = "_en";
constexpr std::string_view LOCA_KEY_DE = "_de";

}  // namespace

std::string VoiceClips::AddressOf(std::string_view lineKey) {
    // An empty folder means that no language has been chosen yet.
    if (currentVoiceFolder.empty()) {
        const bool isGerman = LocaMgr::CurrentLanguage() == SystemLanguage::German;
        currentVoiceFolder = isGerman ? VOICE_FOLDER_DE : VOICE_FOLDER_EN;
        currentLocaKey = isGerman ? LOCA_KEY_DE : LOCA_KEY_EN;
    }
    // In German the key "Intro" gives "Assets/Voice/de/Intro_de.ogg".
    return fmt::format("{0}{1}{2}.ogg", currentVoiceFolder, lineKey, currentLocaKey);
}

bool VoiceClips::Load(std::string_view lineKey) {
    Asset<AudioClip> clip = Assets::Load<AudioClip>(AddressOf(lineKey)).WaitForCompletion();
    if (!clip) return false;
    // Loading a line again replaces its clip; a failed load has returned above and leaves the map
    // as it was.
    loadedSounds.insert_or_assign(std::string(lineKey), std::move(clip));
    return true;
}

Asset<AudioClip> VoiceClips::Find(std::string_view lineKey) const {
    const auto found = loadedSounds.find(lineKey);
    return found == loadedSounds.end() ? nullptr : found->second;
}

}  // namespace com::brantov::vorlune
