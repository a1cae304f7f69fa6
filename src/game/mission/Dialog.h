#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "game/mission/DialogTable.h"
#include "game/mission/VoiceClips.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine

namespace com::brantov::vorlune {

class GamepadTextSwitch;
class NPC;

/// The subtitle box, and the service through which everything speaks. Dialogs queue up and are never interrupted.
///
/// A line key tells how its line is spoken: a category ending in "Radio" is a radio message, and an entry that begins
/// with a registered speaker's code is that speaker's, as in "GenericRadio.GF_WTF". Any other line is the player's.
class Dialog final : public Component, public Singleton<Dialog> {
public:
    static void Describe(Schema<Dialog>& schema);

    static bool IsLoaded() { return static_cast<bool>(Instance()); }
    /// A dialog is showing, queued or held.
    static bool IsActive();
    /// A held dialog has come to its last line, and has shown it for as long as it takes to read or hear.
    static bool IsHolding();

    /// With a character, the player stands still and looks at it. A held dialog's last line stays until Hide.
    static void Show(std::string_view dialogId, Ref<NPC> npc = {}, bool holdDialog = false);
    static Routine ShowAndWait(std::string dialogId, Ref<NPC> npc = {}, bool holdDialog = false);
    /// For held dialogs: it neither releases the player nor stops a voice.
    static void Hide();
    /// Ends the current line, if a character is talking to the player.
    static void Skip();

    /// Forgets the table and the speakers.
    static void ClearDialogs();
    /// Installs the table and loads its voices, one a frame. Later changes to the table count, but stay unvoiced.
    static Routine SetDialogDictionary(std::shared_ptr<const DialogTable> table);
    /// `name` is the text key of the name that is put before the speaker's lines.
    static void AddSpeaker(std::string_view id, std::string name);

    /// Seconds that it takes to read the text.
    static float CalculateDisplayTime(std::string_view localizedText);
    static bool IsRadioLine(std::string_view lineKey);

    struct Speaker {
        std::string id;
        std::string name;
    };
    const std::vector<Speaker>& Speakers() const { return speakers; }

private:
    enum class RadioState { None, On, Message, Off };

    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Enqueue(std::string_view dialogId, Ref<NPC> npc, bool hold);
    void SkipLine();
    void UpdateLine();
    void UpdateRadio();
    void Advance();
    void ShowLine(const std::string& lineKey);
    const Speaker* FindSpeaker(std::string_view lineKey) const;
    void Finish();
    void ReleaseVoices();

    Ref<Label> text;
    Ref<GamepadTextSwitch> textSpriteSwitch;
    Ref<SceneObject> hintRadio;
    Ref<SceneObject> skipButton;
    Ref<AudioSource> audioSource;
    Ref<AudioSource> radioOn;
    Ref<AudioSource> radioOff;

    bool isItalicByDefault = false;
    std::shared_ptr<const DialogTable> dialogs;
    std::vector<Speaker> speakers;
    VoiceClips voices;

    std::deque<std::vector<std::string>> dialogQueue;
    std::vector<std::string> currentLines;
    int currentLineIndex = -1;
    float displayTime = 0;
    bool holdDialog = false;
    bool holdsPlayerLock = false;
    Ref<NPC> currNPC;
    Ref<AudioSource> activeAudioSource;
    RadioState radioState = RadioState::None;
};

}  // namespace com::brantov::vorlune
