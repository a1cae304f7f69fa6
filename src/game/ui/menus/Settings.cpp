/*
 * Copies the configuration into the widgets whenever the page is enabled, and writes the player's
 * changes back. OnCreate subscribes a handler to each widget through Listen. The handlers change
 * the configuration at once and mark it dirty only if a value differs; closing the page applies it
 * if it is dirty.
 */
#include "game/ui/menus/Settings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/input/GameInput.h"
#include "game/shell/GameConfig.h"
#include "game/shell/LocaMgr.h"

namespace com::brantov::vorlune {
namespace {

/// Real seconds after creation in which the widgets settle on their first values.
constexpr float SETTLING_TIME = 0.1f;

GameConfig& Config() {
    return *GameConfig::Instance();
}

}  // namespace

REGISTER_COMPONENT(Settings);

void Settings::Describe(Schema<Settings>& schema) {
    schema.Field("sliderVolume", &Settings::sliderVolume).Required();
    schema.Field("sliderLookSpeed", &Settings::sliderLookSpeed).Required();
    schema.Field("toggleInvertY", &Settings::toggleInvertY).Required();
    schema.Field("toggleHeadBob", &Settings::toggleHeadBob).Required();
    schema.Field("toggleVibration", &Settings::toggleVibration).Required();
    schema.Field("toggleControlSet", &Settings::toggleControlSet).Required();
    schema.Field("toggleControlStyle", &Settings::toggleControlStyle).Required();
    schema.Field("buttonSizeDropDown", &Settings::buttonSizeDropDown).Required();
    schema.Field("audioMixer", &Settings::audioMixer).Required();
    schema.Field("goControls", &Settings::goControls).Required();
}

template <class Value>
void Settings::Listen(Event<Value>& changed, void (Settings::*handler)(Value)) {
    // Events before listensFrom are dropped and not delayed, so a widget's starting value cannot
    // overwrite the stored setting. If the page is created at 5.0 s, changes count from 5.1 s.
    changed.Subscribe(this, [this, handler](Value value) {
        if (Time::RealNow() >= listensFrom) (this->*handler)(value);
    });
}

template <class Value>
bool Settings::Store(Value& setting, Value value) {
    // The exchange writes the new value and returns the old one: going from 0.5 to 0.7 is a
    // change, storing 0.7 again is not. The |= keeps earlier changes, so the page stays dirty even
    // if the player returns to the first value.
    const bool isChange = std::exchange(setting, value) != value;
    configDirty |= isChange;
    return isChange;
}

void Settings::OnCreate() {
    listensFrom = Time::RealNow() + SETTLING_TIME;
    Listen(sliderVolume->onValueChanged, &Settings::SetVolume);
    Listen(sliderLookSpeed->onValueChanged, &Settings::SetLookSpeed);
    Listen(toggleInvertY->onValueChanged, &Settings::SetInvertY);
    Listen(toggleHeadBob->onValueChanged, &Settings::SetHeadBob);
    Listen(toggleVibration->onValueChanged, &Settings::SetVibration);
    Listen(toggleControlSet->onValueChanged, &Settings::SetControlPreset);
    Listen(toggleControlStyle->onValueChanged, &Settings::SetControlStyle);
    Listen(buttonSizeDropDown->onValueChanged, &Settings::SetButtonSize);
    buttonSizeDropDown->SetTranslator([](const std::string& key) { return LocaMgr::GetLocaText(key); });
}

void Settings::OnEnable() {
    GameConfig& config = Config();
    // Set without notifying, as the handlers are for the player's changes; SetControlPreset, for
    // one, may warp the mouse and switch the cursor.
    sliderVolume->SetValueWithoutNotify(config.Volume);
    sliderLookSpeed->SetValueWithoutNotify(config.LookSpeed);
    toggleInvertY->SetIsOnWithoutNotify(config.YAxisScale < 0);
    toggleHeadBob->SetIsOnWithoutNotify(config.HeadBob);
    toggleVibration->SetIsOnWithoutNotify(config.Vibration);
    toggleControlStyle->SetIsOnWithoutNotify(config.ControlStyleSwiping_Right());
    buttonSizeDropDown->SetValueWithoutNotify(config.ButtonSize());

    // Without a gamepad the preset falls back to the keyboard. This has to precede the toggle's
    // update below, which reads the preset, and as it bypasses Store it does not mark the
    // configuration dirty.
    if (!Global<Input>().gamepad.IsPresent()) {
        config.CurrentPreset = ControlSet::Preset::Keyboard;
        toggleControlSet->SetIsInteractable(false);
    }
    // A touch screen has no use for the choice between keyboard and gamepad.
    goControls->SetActive(false);
    buttonSizeDropDown->SetNeighbour(NavigationDirection::Up, toggleVibration);
    toggleVibration->SetNeighbour(NavigationDirection::Down, buttonSizeDropDown);
    toggleControlSet->SetIsOnWithoutNotify(config.CurrentPreset == ControlSet::Preset::Keyboard);

    // Brings the mixer in line with the stored volume. The value is the one already held, so Store
    // sees no change, but SetVolume applies it to the mixer regardless.
    SetVolume(config.Volume);
}

void Settings::OnDisable() {
    // However many settings changed, they are applied once, on closing. The toggle becomes usable
    // again here because OnEnable only ever disables it, after checking for a gamepad anew.
    if (std::exchange(configDirty, false)) GameConfig::Apply();
    toggleControlSet->SetIsInteractable(true);
}

void Settings::SetVolume(float value) {
    Store(Config().Volume, value);
    if (audioMixer) Config().ApplyVolumeTo(*audioMixer);
}

void Settings::SetLookSpeed(float value) {
    Store(Config().LookSpeed, value);
}

void Settings::SetInvertY(bool value) {
    // The inversion is kept as the sign of the axis scale, which OnEnable reads back as below
    // zero.
    Store(Config().YAxisScale, value ? -1.0f : 1.0f);
}

void Settings::SetHeadBob(bool value) {
    Store(Config().HeadBob, value);
}

void Settings::SetVibration(bool value) {
    Store(Config().Vibration, value);
}

void Settings::SetControlPreset(bool value) {
    if (!value) Global<Input>().mouse.Warp(Vec2(0));
    if (!Store(Config().CurrentPreset, value ? ControlSet::Preset::Keyboard : ControlSet::Preset::Gamepad)) return;
    if (!GameInput::IsValid()) Log::Error("Choosen Input is not valid - think fast");
    // Reached only when the preset really changed: the keyboard shows the cursor, the gamepad
    // hides it.
    GameInput::SetCursorVisibility(value);
}

void Settings::SetControlStyle(bool value) {
    // This setting is reached through a getter and a setter, so the comparison that Store makes
    // for plain fields is done by hand, as it is for the button size.
    if (value == Config().ControlStyleSwiping_Right()) return;
    Config().SetControlStyleSwiping_Right(value);
    configDirty = true;
}

void Settings::SetButtonSize(int value) {
    if (value == Config().ButtonSize()) return;
    Config().SetButtonSize(value);
    configDirty = true;
}

}  // namespace com::brantov::vorlune
