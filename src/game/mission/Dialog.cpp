/*
 * Plays queued dialogs line by line as text and voice, with an opening and a closing sound around
 * radio lines. The static calls go to the one instance, where Enqueue stores a dialog's line keys
 * and switches the object on. OnUpdate then takes one dialog at a time, UpdateLine or UpdateRadio
 * finds out when the present line is over, and Advance shows the next or ends the dialog. With
 * nothing left, Finish unlocks the player, silences the sources and switches the object off.
 */
#include "game/mission/Dialog.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "game/characters/NPC.h"
#include "game/input/GamepadTextSwitch.h"
#include "game/player/Player.h"
#include "game/shell/LocaMgr.h"

namespace com::brantov::vorlune {
namespace {

constexpr float SECONDS_PER_WORD = 0.55f;
constexpr float CLIP_MARGIN = 0.1f;  // so that the clip ends a line, and not the clock
constexpr std::size_t SPEAKER_CODE_LENGTH = 2;

std::string_view ClipName(const AudioSource& source) {
    return source.Clip() ? std::string_view(source.Clip()->Name()) : "null";
}

void Silence(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
    source.SetVolume(1);
}

}  // namespace

REGISTER_COMPONENT(Dialog);

void Dialog::Describe(Schema<Dialog>& schema) {
    schema.Field("text", &Dialog::text).Required();
    schema.Field("textSpriteSwitch", &Dialog::textSpriteSwitch);
    schema.Field("hintRadio", &Dialog::hintRadio).Required();
    schema.Field("skipButton", &Dialog::skipButton);
    schema.Field("radioOn", &Dialog::radioOn).Required();
    schema.Field("radioOff", &Dialog::radioOff).Required();
    schema.Method("Skip", &Dialog::SkipLine);
}

bool Dialog::IsActive() {
    return IsLoaded() && Instance()->Object().IsActiveSelf();
}

bool Dialog::IsHolding() {
    const Ref<Dialog> dialog = Instance();
    // True on the last line once its time is up and nothing is queued. With three lines, that is
    // index 2 and a displayTime of 0 or less.
    return dialog && dialog->holdDialog && dialog->dialogQueue.empty() && !dialog->currentLines.empty() &&
           dialog->currentLineIndex + 1 == std::ssize(dialog->currentLines) && dialog->displayTime <= 0;
}

void Dialog::Show(std::string_view dialogId, Ref<NPC> npc, bool holdDialog) {
    if (IsLoaded()) Instance()->Enqueue(dialogId, npc, holdDialog);
}

Routine Dialog::ShowAndWait(std::string dialogId, Ref<NPC> npc, bool holdDialog) {
    Show(dialogId, npc, holdDialog);
    // Waits until the whole queue is done, not just this dialog, and returns at once if Enqueue
    // refused it while nothing was playing.
    co_await While(IsActive);
}

void Dialog::Hide() {
    const Ref<Dialog> dialog = Instance();
    if (!dialog) return;
    dialog->dialogQueue.clear();
    dialog->currentLines.clear();
    dialog->currentLineIndex = -1;
    dialog->displayTime = 0;
    dialog->radioState = RadioState::None;
    dialog->hintRadio->SetActive(false);
    dialog->text->SetText("");
    dialog->Object().SetActive(false);
}

void Dialog::Skip() {
    if (IsLoaded()) Instance()->SkipLine();
}

void Dialog::ClearDialogs() {
    if (!IsLoaded()) return;
    Instance()->dialogs.reset();
    Instance()->speakers.clear();
}

Routine Dialog::SetDialogDictionary(std::shared_ptr<const DialogTable> table) {
    const Ref<Dialog> dialog = Instance();
    if (!dialog) co_return;
    // Dialogs can be shown from here on, while the voices still load. A line without a clip is
    // timed by its words.
    dialog->dialogs = table;
    dialog->ReleaseVoices();

    // A copy, as the script is free to change its table between frames.
    for (const DialogTable::Entry& entry : std::vector(table->Entries())) {
        for (const std::string& lineKey : entry.lines) {
            // The dialog may be destroyed during the wait for the next frame, so it is tested
            // again before use.
            if (!dialog) co_return;
            if (dialog->voices.Contains(lineKey)) continue;
            if (!dialog->voices.Load(lineKey)) {
                Log::Warning("loading {0} result = {1}", dialog->voices.AddressOf(lineKey), "Failed");
            }
            // One load a frame spreads the work. A line that is already loaded costs no frame.
            co_await NextFrame();
        }
    }
}

void Dialog::AddSpeaker(std::string_view id, std::string name) {
    // Cut to the length that FindSpeaker compares. If two speakers share a code, the first one
    // added is found.
    if (IsLoaded()) Instance()->speakers.push_back({std::string(id.substr(0, SPEAKER_CODE_LENGTH)), std::move(name)});
}

float Dialog::CalculateDisplayTime(std::string_view localizedText) {
    int words = 0;
    bool isInWord = false;
    // std::isspace is undefined for negative values, which a plain char can hold for bytes above
    // 127.
    for (const unsigned char character : localizedText) {
        const bool wasInWord = std::exchange(isInWord, !std::isspace(character));
        // Counts the starts of words, so repeated spaces add nothing: four words give 4 * 0.55 =
        // 2.2 seconds, and an empty text gives 0.
        if (isInWord && !wasInWord) ++words;
    }
    return static_cast<float>(words) * SECONDS_PER_WORD;
}

bool Dialog::IsRadioLine(std::string_view lineKey) {
    constexpr std::string_view RADIO = "Radio";
    const std::size_t dot = lineKey.find('.');
    // Something must stand before the word: `BaseRadio.AB_01` is a radio line, while `Radio.AB_01`
    // and a key without a dot are not.
    return dot != std::string_view::npos && dot > RADIO.size() && lineKey.substr(0, dot).ends_with(RADIO);
}

void Dialog::OnValidate() {
    if (!GetComponent<AudioSource>()) Refuse("A Dialog needs an AudioSource on its own object");
}

void Dialog::OnCreate() {
    BecomeInstance();
    audioSource = GetComponent<AudioSource>();
    // Remembered because ShowLine changes the style for radio lines and must be able to return to
    // it.
    isItalicByDefault = text->IsItalic();
    hintRadio->SetActive(false);
    text->SetText("");
    Object().SetActive(false);
}

void Dialog::OnDestroy() {
    ReleaseVoices();
    ResignInstance();
}

void Dialog::Enqueue(std::string_view dialogId, Ref<NPC> npc, bool hold) {
    if (!dialogs) return Log::Warning("No dialogs loaded!");
    const DialogTable::Entry* dialog = dialogs->Find(dialogId);
    if (!dialog) return Log::Warning("Dialog {0} not found in loaded dialogs", dialogId);
    if (dialog->lines.empty()) return Log::Warning("No dialog lines in {0}", dialogId);

    // Nobody would tell the last character to stop talking once he has been forgotten.
    if (currNPC && currNPC != npc) currNPC->SetTalking(false);
    currNPC = npc;
    dialogQueue.push_back(dialog->lines);
    // The newest call decides for the whole queue. Passing false also lets a dialog held on its
    // last line end, so that the queued one can start.
    holdDialog = hold;
    // Matches SkipLine, which does nothing without an NPC.
    if (skipButton) skipButton->SetActive(static_cast<bool>(npc));
    Object().SetActive(true);

    if (const Ref<Player> player = Player::Instance(); player && npc) {
        holdsPlayerLock = true;
        player->SetLock(true, Player::Lock::Move, Player::Lock::Interact);
        player->ForceLookAt(npc->Head() ? npc->Head()->Position() : npc->Center());
    }
}

void Dialog::SkipLine() {
    if (!currNPC) return;
    // The line counts as over at the next update. A radio line still plays its closing sound.
    displayTime = 0;
    if (activeAudioSource && activeAudioSource->IsPlaying()) {
        Log::Info("Skipped dialog: {0}", ClipName(*activeAudioSource));
        activeAudioSource->Stop();
    }
}

void Dialog::OnUpdate() {
    if (!currentLines.empty()) return radioState == RadioState::None ? UpdateLine() : UpdateRadio();
    if (dialogQueue.empty()) return Finish();

    currentLines = std::move(dialogQueue.front());
    dialogQueue.pop_front();
    currentLineIndex = -1;
    displayTime = 0;
}

void Dialog::UpdateLine() {
    // A line with a clip lasts until the clip stops, and its displayTime is not counted down here.
    // Without a clip, the reading time runs out instead.
    if (displayTime <= 0) {
        Advance();
    } else if (!activeAudioSource || !activeAudioSource->Clip()) {
        displayTime -= Time::Delta();
    } else if (!activeAudioSource->IsPlaying()) {
        displayTime = 0;
    }
}

void Dialog::UpdateRadio() {
    AudioSource& voice = activeAudioSource ? *activeAudioSource : *audioSource;
    switch (radioState) {
        // The voice starts after the opening sound, and displayTime stands still until then.
        case RadioState::On:
            if (radioOn->IsPlaying()) break;
            radioOn->Stop();
            voice.Play();
            radioState = RadioState::Message;
            break;
        case RadioState::Message:
            displayTime = voice.Clip() && !voice.IsPlaying() ? 0 : displayTime - Time::Delta();
            if (displayTime > 0) break;
            voice.Stop();
            radioOff->Play();
            radioState = RadioState::Off;
            break;
        case RadioState::Off:
            if (radioOff->IsPlaying()) break;
            radioOff->Stop();
            // displayTime is already 0 or less, so the next update goes through UpdateLine
            // straight to Advance.
            radioState = RadioState::None;
            break;
        case RadioState::None: break;
    }
}

void Dialog::Advance() {
    hintRadio->SetActive(false);
    if (currentLineIndex + 1 < std::ssize(currentLines)) {
        ShowLine(currentLines[++currentLineIndex]);
    } else if (!holdDialog) {
        if (currNPC) currNPC->SetTalking(false);
        // Empty lines tell OnUpdate to take the next dialog or to finish.
        currentLines.clear();
        text->SetText("");
    }
}

void Dialog::ShowLine(const std::string& lineKey) {
    const std::optional<std::string_view> found = LocaMgr::GetValidLocaText(lineKey);
    if (!found) Log::Warning("Dialog line {0} has no text", lineKey);
    // A line without text shows its key, and is timed by it.
    const std::string_view line = found.value_or(lineKey);
    displayTime = CalculateDisplayTime(line);

    const bool isRadio = IsRadioLine(lineKey);
    text->SetIsItalic(isItalicByDefault || isRadio);
    hintRadio->SetActive(isRadio);

    const Speaker* speaker = FindSpeaker(lineKey);
    text->SetText(speaker ? fmt::format("{0}: {1}", LocaMgr::GetLocaText(speaker->name), line) : std::string(line));
    if (currNPC) currNPC->SetTalking(speaker != nullptr);
    // The voice comes from the NPC just for a line with a known speaker; other lines use the
    // dialog's own source.
    activeAudioSource = speaker && currNPC && currNPC->DialogAudioSource() ? currNPC->DialogAudioSource() : audioSource;

    const Asset<AudioClip> clip = voices.Find(lineKey);
    // Set even when empty, as a clip left from the line before would make UpdateLine wait for the
    // wrong sound.
    activeAudioSource->SetClip(clip);
    if (clip) displayTime = clip->Length() + CLIP_MARGIN;
    if (isRadio) {
        radioState = RadioState::On;
        radioOn->Play();
    } else {
        activeAudioSource->Play();
    }
    if (textSpriteSwitch) textSpriteSwitch->SwitchSprite();
}

const Dialog::Speaker* Dialog::FindSpeaker(std::string_view lineKey) const {
    // Without a dot, npos + 1 wraps to 0 and the whole key is used. `Base.AB_01` leaves `AB_01`,
    // whose code is `AB`; the underscore must follow directly.
    const std::string_view entry = lineKey.substr(lineKey.find('.') + 1);
    if (entry.size() <= SPEAKER_CODE_LENGTH || entry[SPEAKER_CODE_LENGTH] != '_') return nullptr;
    const auto found = std::ranges::find(speakers, entry.substr(0, SPEAKER_CODE_LENGTH), &Speaker::id);
    return found == speakers.end() ? nullptr : &*found;
}

void Dialog::Finish() {
    hintRadio->SetActive(false);
    // The exchange clears the flag even if the player is gone. A lock that no dialog here has set
    // is left alone.
    if (const Ref<Player> player = Player::Instance(); std::exchange(holdsPlayerLock, false) && player) {
        player->SetLock(false, Player::Lock::Move, Player::Lock::Interact);
    }
    if (const Ref<AudioSource> source = std::exchange(activeAudioSource, {})) {
        Log::Info("finished dialog: {0}", ClipName(*source));
        Silence(*source);
    }
    // The active source may have been the NPC's, so the dialog's own is silenced as well.
    Silence(*audioSource);
    Object().SetActive(false);
}

void Dialog::ReleaseVoices() {
    // The source lets go of its clip before the voices are released.
    if (activeAudioSource) activeAudioSource->SetClip(nullptr);
    voices.Release();
}

}  // namespace com::brantov::vorlune
