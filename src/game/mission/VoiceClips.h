#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace engine {
class AudioClip;
}

namespace com::brantov::vorlune {

/// The voice clips of a mission or a briefing, by line key. German has its own; every other language hears English.
class VoiceClips {
public:
    /// The language is chosen at the first call and kept.
    std::string AddressOf(std::string_view lineKey);
    /// Holds the frame until the clip is there. False when the line has none.
    bool Load(std::string_view lineKey);

    bool Contains(std::string_view lineKey) const { return loadedSounds.contains(lineKey); }
    /// Empty for a line without a voice.
    Asset<AudioClip> Find(std::string_view lineKey) const;
    void Release() { loadedSounds.clear(); }

private:
    std::map<std::string, Asset<AudioClip>, std::less<>> loadedSounds;
    std::string_view currentVoiceFolder;
    std::string_view currentLocaKey;
};

}  // namespace com::brantov::vorlune
