/*
 * Plays a generated tone through AudioSource and checks both the playback clock and the sound that
 * comes out. The fixture encodes one second of sine as Ogg Vorbis and serves it as a content file,
 * Add loads a listener and a speaker for it, and Listen steps the engine and measures the mix.
 * Tests of the clock need no output, while those that measure sound must open the capture before
 * they call Listen.
 */
#include "engine/audio/Audio.h"

#include <fstream>
#include <sstream>

#include <sndfile.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        constexpr int RATE = 16000;
        std::vector<float> samples(RATE);
        for (int i = 0; i < RATE; ++i) samples[i] = 0.5f * std::sin(2 * PI * 440 * static_cast<float>(i) / RATE);
        const std::filesystem::path path = TempFolder() / "tone.ogg";
        SF_INFO info{.samplerate = RATE, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        sf_write_float(file, samples.data(), RATE);
        // Closing writes out what the encoder still holds, so it must come before the file is read
        // back.
        sf_close(file);
        oneSecond = (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
        AddFile("sounds/tone.ogg", oneSecond);
    }

    // The fields are pasted into the AudioSource's map behind a comma; with none given, the
    // trailing comma is still valid YAML. The listener is turned by 90 degrees, which the spatial
    // test relies on.
    AudioSource& Add(const std::string& fields = "") {
        Load(
            "- {name: Ears, rotate: 90, AudioListener: {}}\n"
            "- {name: Speaker, AudioSource: {clip: sounds/tone.ogg, " +
            fields + "}}");
        return Get<AudioSource>("Speaker");
    }

    /// The peaks of the left and the right channel, once the mix has settled.
    Vec2 Listen() {
        Vec2 peaks(0);
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            const std::vector<float> mix = Global<Audio>().Capture(frameTime);
            // Frames 0 to 3 are captured but not measured, so fades from an earlier state don't
            // count. Samples alternate between left and right, hence the index modulo 2.
            for (std::size_t i = 0; frame > 3 && i < mix.size(); ++i)
                peaks[i % 2] = std::max(peaks[i % 2], std::abs(mix[i]));
        }
        return peaks;
    }

    std::string oneSecond;
};

TEST_F(AudioTest, RunsOnTheUnscaledClockWithoutAnOutput) {
    AudioSource& source = Add();
    EXPECT_EQ(source.Clip()->Name(), "tone");
    EXPECT_FLOAT_EQ(source.Clip()->Length(), 1);
    // With game time standing still, progress below can come from unscaled time alone.
    Time::SetScale(0);

    source.PlayDelayed(0.2f);
    Run(0.1f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayTime(), 0);
    Run(0.5f);
    source.Pause();
    Run(5);
    EXPECT_FALSE(source.IsPlaying());
    // 0.6 s have run before the pause and 0.2 s of them were delay, which leaves 0.4 s; the 5 s
    // spent paused add nothing.
    EXPECT_NEAR(source.PlayTime(), 0.4f, 0.02f);
    source.Resume();
    Run(0.55f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    // 0.4 + 0.55 + 0.1 s is past the end of the one-second clip, so it has finished, and resuming
    // a finished source doesn't start it again.
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayTime(), 0);
}

TEST_F(AudioTest, ALoopGoesOnUntilItsObjectIsSwitchedOff) {
    AudioSource& source = Add("loop: true, playOnEnable: true, pitch: 2");
    Run(1.25f);
    // At pitch 2, 1.25 s cover 2.5 s of clip, which wraps twice and stands at 0.5 s.
    EXPECT_NEAR(source.PlayTime(), 0.5f, 0.04f);
    source.Object().SetActive(false);
    // Play on an inactive object has no effect; the sound starts again below because playOnEnable
    // acts when the object is switched on.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, ADamagedClipIsReportedByAddressAndStaysSilent) {
    for (const std::string& bytes : {std::string(), std::string(99, 'x'), oneSecond.substr(0, oneSecond.size() - 9)}) {
        Restart();
        AddFile("sounds/tone.ogg", bytes);
        EXPECT_FALSE(Add("playOnEnable: true").IsPlaying());
        EXPECT_EQ(TakeLog("sounds/tone.ogg"), 1);
    }

    // Damage inside only shows when it is decoded.
    Restart();
    // The replacement keeps the length, so the clip opens normally and the fault appears only once
    // Listen makes the mixer decode it. It also alters oneSecond itself, so no intact tone is left
    // after this line.
    AddFile("sounds/tone.ogg", oneSecond.replace(500, 50, 50, 'x'));
    ASSERT_TRUE(Global<Audio>().OpenCapture());
    Add("playOnEnable: true");
    EXPECT_LT(Listen().x, 1e-3f);
    EXPECT_EQ(TakeLog("sounds/tone.ogg"), 1);
}

TEST_F(AudioTest, TheOutputFollowsPauseStopAndTheMixer) {
    ASSERT_TRUE(Global<Audio>().OpenCapture());
    AudioSource& source = Add("loop: true");
    source.Play();
    const float full = Listen().x;
    EXPECT_GT(full, 0.2f);
    source.Pause();
    EXPECT_LT(Listen().x, 1e-3f);
    source.Resume();
    Run(3);
    LoadAsset<AudioMixer>(AudioMixer::ADDRESS)->SetFloat("MasterVolume", -20);
    // -20 dB is a factor of 10^(-20/20) = 0.1 in amplitude.
    EXPECT_NEAR(Listen().x, full / 10, full / 100);
    source.Stop();
    EXPECT_LT(Listen().x, 1e-3f);
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(Global<Audio>().OpenCapture());
    Transform& speaker = Add("loop: true, playOnEnable: true, spatial: true").GetTransform();
    speaker.SetPosition({0, 0, -2});
    const Vec2 near = Listen();
    // The turned listener faces +X, so -Z is on its right and the right channel must dominate.
    EXPECT_GT(near.y, 2 * near.x);
    speaker.SetPosition({0, 0, 40});
    // Falling off with distance alone would leave a twentieth of the near level at 40 m; the
    // source has to be silent there.
    EXPECT_LT(Listen().x, 1e-3f);
    speaker.SetPosition({0, 0, 8});
    // On the other side the left ear leads, and four times the distance (8 m against 2 m) gives a
    // quarter of the level.
    EXPECT_NEAR(Listen().x, near.y / 4, near.y / 20);
}

}  // namespace
}  // namespace engine
