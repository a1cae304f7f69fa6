#pragma once

#include "game/Prelude.h"

namespace engine {
class AudioMixer;
class Dropdown;
class Slider;
class Toggle;
}  // namespace engine

namespace com::brantov::vorlune {

/// The settings page of both menus. A change takes effect at once, and is stored when the page is hidden.
class Settings final : public Component {
public:
    static void Describe(Schema<Settings>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class Value>
    void Listen(Event<Value>& changed, void (Settings::*handler)(Value));
    /// True if that was a change.
    template <class Value>
    bool Store(Value& setting, Value value);

    void SetVolume(float value);
    void SetLookSpeed(float value);
    void SetInvertY(bool value);
    void SetHeadBob(bool value);
    void SetVibration(bool value);
    void SetControlPreset(bool value);
    void SetControlStyle(bool value);
    void SetButtonSize(int value);

    Ref<Slider> sliderVolume;
    Ref<Slider> sliderLookSpeed;
    Ref<Toggle> toggleInvertY;
    Ref<Toggle> toggleHeadBob;
    Ref<Toggle> toggleVibration;
    Ref<Toggle> toggleControlSet;  ///< on for the keyboard, off for the gamepad
    Ref<Toggle> toggleControlStyle;
    Ref<Dropdown> buttonSizeDropDown;  ///< its options are keys of texts
    Asset<AudioMixer> audioMixer;
    Ref<SceneObject> goControls;

    double listensFrom = 0;
    bool configDirty = false;
};

}  // namespace com::brantov::vorlune
