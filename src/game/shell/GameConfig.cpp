/*
 * Keeps the settings in one global instance, between the preferences and the code that uses them.
 * Initialize has to run before Apply, which dereferences the instance. Changes to the public
 * fields go unannounced, while the two setters raise an event for their listeners. Nothing reaches
 * the preferences until Apply.
 */
#include "game/shell/GameConfig.h"

#include "engine/audio/AudioMixer.h"
#include "engine/device/Preferences.h"

namespace com::brantov::vorlune {

namespace {

/// Far beyond what the settings offer. Without a limit, a damaged factor turns the view by an infinite angle.
constexpr float MAX_LOOK_FACTOR = 100;

}  // namespace

void GameConfig::Initialize() {
    const Preferences& store = Global<Preferences>();
    // The fresh instance holds the defaults, which each read below falls back on.
    GameConfig& config = Global<std::optional<GameConfig>>().emplace();

    const auto read = [&store](std::string_view key, float& setting, float min, float max) {
        // An out-of-range value is dropped, not clamped: a stored volume of 1.5 leaves the default
        // of 1. NaN fails both comparisons and is dropped as well.
        if (const float stored = store.GetFloat(key, setting); stored >= min && stored <= max) setting = stored;
    };
    read("Volume", config.Volume, 0, 1);
    read("LookSpeed", config.LookSpeed, 0, MAX_LOOK_FACTOR);
    read("YAxisScale", config.YAxisScale, -MAX_LOOK_FACTOR, MAX_LOOK_FACTOR);
    config.HeadBob = store.GetInt("HeadBob", config.HeadBob) != 0;
    config.Vibration = store.GetInt("Vibration", config.Vibration) != 0;
    // With three sizes, 0 to 2 are accepted; a stored 3 leaves the default.
    if (const int size = store.GetInt("ButtonSize", config.buttonSize); size >= 0 && size < BUTTON_SIZE_COUNT) {
        config.buttonSize = size;
    }
    config.controlStyleSwiping_Right = store.GetInt("ControlStyleSwiping_Right", config.controlStyleSwiping_Right) != 0;
}

void GameConfig::Apply() {
    const GameConfig& config = *Instance();
    Preferences& store = Global<Preferences>();
    store.SetFloat("Volume", config.Volume);
    store.SetFloat("LookSpeed", config.LookSpeed);
    store.SetFloat("YAxisScale", config.YAxisScale);
    store.SetInt("HeadBob", config.HeadBob);
    store.SetInt("Vibration", config.Vibration);
    store.SetInt("ButtonSize", config.buttonSize);
    store.SetInt("ControlStyleSwiping_Right", config.controlStyleSwiping_Right);
}

Ref<GameConfig> GameConfig::Instance() {
    std::optional<GameConfig>& config = Global<std::optional<GameConfig>>();
    return config ? &*config : nullptr;
}

void GameConfig::ApplyVolumeTo(AudioMixer& mixer) const {
    // Full volume gives 0, a volume of 0.25 gives half of SILENCE, and 0 gives SILENCE itself. The
    // root needs a volume that isn't negative.
    mixer.SetFloat(AudioMixer::MASTER_VOLUME, (1 - std::sqrt(Volume)) * AudioMixer::SILENCE);
}

void GameConfig::SetButtonSize(int size) {
    // Stored before the event, so that a listener who asks the instance gets the new size.
    buttonSize = size;
    OnButtonChanged.Raise(size);
}

void GameConfig::SetControlStyleSwiping_Right(bool swiping) {
    controlStyleSwiping_Right = swiping;
    ControlStyle_Right_Changed.Raise(swiping);
}

}  // namespace com::brantov::vorlune
