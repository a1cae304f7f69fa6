#pragma once

#include "game/Prelude.h"
#include "game/input/ControlSet.h"

namespace engine {
class AudioMixer;
}

namespace com::brantov::vorlune {

/// The player's settings.
class GameConfig final : public Tracked {
public:
    /// Small, medium and large.
    static constexpr int BUTTON_SIZE_COUNT = 3;

    /// Reads the preferences into a new instance. Listeners of the old one are dropped.
    static void Initialize();
    /// Writes the instance to the preferences, without flushing them.
    static void Apply();
    /// Empty until Initialize.
    static Ref<GameConfig> Instance();

    /// Sets the mixer's master volume from `Volume`.
    void ApplyVolumeTo(AudioMixer& mixer) const;

    int ButtonSize() const { return buttonSize; }
    void SetButtonSize(int size);
    /// Looking by swipe area instead of by stick.
    bool ControlStyleSwiping_Right() const { return controlStyleSwiping_Right; }
    void SetControlStyleSwiping_Right(bool swiping);

    /// 0..1
    float Volume = 1;
    float LookSpeed = 1;
    /// Negative inverts looking up and down.
    float YAxisScale = 1;
    bool HeadBob = true;
    bool Vibration = false;
    /// Not stored.
    ControlSet::Preset CurrentPreset = ControlSet::Preset::None;

    Event<bool> ControlStyle_Right_Changed;
    Event<int> OnButtonChanged;

private:
    bool controlStyleSwiping_Right = false;
    int buttonSize = 2;
};

}  // namespace com::brantov::vorlune
