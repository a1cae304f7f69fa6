/*
 * Decodes sound effects and voice lines and holds them to limits on level and smoothness. Measures
 * does the arithmetic for a clip in its constructor, and the two tests compare its results with
 * limits that differ for effects and for speech.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Global.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SoundsTest = EngineTest;

struct Measures {
    explicit Measures(const AudioClip& clip) {
        const std::vector<std::int16_t> samples = clip.Decode();
        const std::size_t stride = clip.Channels();
        // The channels are interleaved, so a fifth of a second of stereo at 48000 Hz takes 2 *
        // 48000 / 5 = 19200 values.
        const std::size_t window = stride * clip.SampleRate() / 5;
        const auto at = [&](std::size_t i) { return static_cast<float>(samples[i % samples.size()]) / INT16_MAX; };
        double power = 0;
        double mostPower = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(at(i)));
            // The sum slides along the clip: each square that enters pushes out the one a window
            // earlier, so no window is added up anew.
            power += at(i) * at(i) - (i >= window ? at(i - window) * at(i - window) : 0);
            mostPower = std::max(mostPower, power);
        }
        // The divisor is a full window even for a shorter clip, so a steady 0.5 that lasts a tenth
        // of a second gives -9 dB instead of -6. Silence gives minus infinity and fails any lower
        // limit.
        loudness = static_cast<float>(10 * std::log10(mostPower / static_cast<double>(window)));

        const auto stepFrom = [&](std::size_t i) { return std::abs(at(i + stride) - at(i)); };
        const std::size_t last = samples.size() - stride;
        // Indexes wrap round at the end, so the step from the last frame leads to the first, as in
        // a loop.
        seamStep = stepFrom(last);
        for (std::size_t i = 0; i < std::min(window / 4, last); i += stride) {
            nearbyStep = std::max({nearbyStep, stepFrom(i), stepFrom(last - stride - i)});
        }
    }

    float peak = 0;
    float loudness = 0;    ///< decibels, of the loudest fifth of a second
    float seamStep = 0;    ///< from the last sample to the first
    float nearbyStep = 0;  ///< the largest on either side of that
};

TEST_F(SoundsTest, EffectsAreHeardWithoutClippingOrClicks) {
    int count = 0;
    for (const std::string& address : Global<Content>().List("sounds")) {
        if (!address.ends_with(".ogg")) continue;
        const Measures measures(*LoadAsset<AudioClip>(address));
        EXPECT_LT(measures.peak, 0.95f) << address;
        EXPECT_GT(measures.loudness, -40) << address;
        EXPECT_LE(measures.seamStep, std::max(measures.nearbyStep, 0.003f)) << address;
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST_F(SoundsTest, EveryVoiceLineComesInBothLanguagesAtOneLevel) {
    const std::vector<std::string> english = Global<Content>().List("Assets/Voice/en");
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(english.size(), Global<Content>().List("Assets/Voice/de").size());
    for (const std::string& address : english) {
        // The key stands between the last slash and the last underscore: hello_there_en.ogg gives
        // hello_there, whose partner is hello_there_de.ogg.
        const std::string key = address.substr(address.rfind('/') + 1, address.rfind('_') - address.rfind('/') - 1);
        for (const std::string& line : {address, "Assets/Voice/de/" + key + "_de.ogg"}) {
            const Asset<AudioClip> clip = LoadAsset<AudioClip>(line);
            const Measures measures(*clip);
            EXPECT_LT(measures.peak, 0.95f) << line;
            // A single syllable hardly fills the time over which loudness is taken.
            if (clip->Length() > 1.5f) EXPECT_NEAR(measures.loudness, -15, 3.5f) << line;
        }
    }
}

}  // namespace
}  // namespace engine
