/*
 * Operates the settings page and compares three places: the widgets, the live GameConfig and the
 * stored Preferences. Changes reach the config and the mixer at once, but the preferences only
 * when the page is left or the scene changes. Stored values are set before Boot, so that the page
 * opens with them.
 */
#include "game/ui/menus/Settings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/shell/GameConfig.h"
#include "game/support/MenuTest.h"

namespace com::brantov::vorlune {
namespace {

class SettingsTest : public MenuTest {
protected:
    void OpenSettings() {
        Tap("Settings");
        // A page that has just opened is still settling and does not take changes yet.
        Run(0.2f);
    }

    // Taps the track at a fraction of its width and at half its height: 0.25 on a track from 100
    // to 500 hits 200.
    void Slide(std::string_view slider, float fraction) {
        const Rect track = Object(slider).GetTransform().Find("Track")->Object().GetComponent<UiRect>()->ScreenRect();
        TapAt(track.min + track.Size() * Vec2(fraction, 0.5f));
    }

    // Asks for the instance on every call, so a test also sees the right one after Initialize.
    static GameConfig& Config() { return *GameConfig::Instance(); }
};

TEST_F(SettingsTest, ShowsTheStoredValuesAndWritesNothingUntouched) {
    // The inversion is stored as the sign of the scale, so -1 has to show as a toggle that is on.
    Global<Preferences>().SetFloat("YAxisScale", -1);
    Global<Preferences>().SetFloat("LookSpeed", 1.5f);
    Global<Preferences>().SetInt("ButtonSize", 1);
    Boot(0, SystemLanguage::German);
    OpenSettings();
    EXPECT_TRUE(Get<Toggle>("InvertY").IsOn());
    EXPECT_EQ(Get<Slider>("LookSpeedSlider").Value(), 1.5f);
    EXPECT_EQ(Get<Dropdown>("ButtonSize").Caption()->Text(), "Mittel");
    EXPECT_FALSE(CanTap("ControlSet"));

    Tap("Back");
    // Leaving the page must not write defaults for settings nobody touched.
    EXPECT_FALSE(Global<Preferences>().HasKey("Volume"));
}

TEST_F(SettingsTest, ChangesActAtOnceAndAreStoredOnLeaving) {
    Boot();
    OpenSettings();
    // Not a valid size, so a 0 below proves that the change was announced.
    int announcedSize = -1;
    Config().OnButtonChanged.Subscribe(&Config(), [&](int size) { announcedSize = size; });

    Slide("VolumeSlider", 0.25f);
    Slide("LookSpeedSlider", 1);
    // The last two names belong together: one opens the list, the other picks its entry.
    for (const char* name : {"InvertY", "HeadBob", "Vibration", "Swiping", "ButtonSize", "Settings.SizeSmall"})
        Tap(name);
    EXPECT_NEAR(*LoadAsset<AudioMixer>(AudioMixer::ADDRESS)->GetFloat(AudioMixer::MASTER_VOLUME), -40, 0.01f);
    EXPECT_EQ(announcedSize, 0);
    EXPECT_FALSE(Global<Preferences>().HasKey("Volume"));

    Tap("Back");
    // Reads the config anew, so the values below come from the preferences and not from memory.
    GameConfig::Initialize();
    EXPECT_NEAR(Config().Volume, 0.25f, 1e-4f);
    EXPECT_NEAR(Config().LookSpeed, 2, 1e-4f);
    EXPECT_EQ(Config().YAxisScale, -1);
    EXPECT_FALSE(Config().HeadBob);
    EXPECT_TRUE(Config().Vibration);
    EXPECT_TRUE(Config().ControlStyleSwiping_Right());
    EXPECT_EQ(Config().ButtonSize(), 0);
}

TEST_F(SettingsTest, ASceneChangeStoresThemToo) {
    Boot();
    OpenSettings();
    Tap("Vibration");
    // The page is still open and Back was never tapped.
    OpenBriefing();
    EXPECT_EQ(Global<Preferences>().GetInt("Vibration"), 1);
}

TEST_F(SettingsTest, APageThatIsClosedWhileItSettlesStillListensLater) {
    Boot();
    // Short frames let the next tap fall into the time in which the page settles.
    frameTime = 0.01f;
    Tap("Settings");
    Tap("Vibration");
    Tap("Back");
    EXPECT_FALSE(Config().Vibration);

    OpenSettings();
    Tap("Vibration");
    // Closing the page early must not cost it its listeners for the next opening.
    EXPECT_TRUE(Config().Vibration);
}

}  // namespace
}  // namespace com::brantov::vorlune
