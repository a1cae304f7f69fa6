// What frames a mission: the typed plot, the music and the sounds in the distance.
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "game/mission/CutsceneHUD.h"
#include "game/mission/MusicMixer.h"
#include "game/mission/RandomSound.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune {
namespace {

class Atmosphere : public EngineTest {
protected:
    // Measures in engine time and advances in whole frames, so a result can overshoot the true
    // moment by a frame. If the condition never comes true, the expectation fails and the time
    // spent waiting is returned.
    float SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil(condition));
        return static_cast<float>(Time::Now() - start);
    }
};

TEST_F(Atmosphere, ThePlotIsTypedInWholeCharactersAndRestsAfterALine) {
    // Frames are kept far shorter than the 0.05 seconds between letters, so the pauses can be told
    // apart.
    frameTime = 0.005f;
    Load("- prefab: ui/movie_bars");
    CutsceneHUD::Instance()->InitMoviebars();
    CutsceneHUD::Instance()->SetPlotText("Tür\nzu", 0.5f);

    const Label& plot = Get<Label>("Plot");
    const struct {
        const char* text;
        float least;
        // Times count from the previous change, not from the start. The first letter waits for the
        // 0.5 second delay, the line break counts as a character, and the one after it takes about
        // 0.1 longer. "ü" is two bytes in UTF-8 and must arrive whole.
        float most;
    } steps[] = {{"T", 0.5f, 0.5f},      {"Tü", 0.05f, 0.1f},     {"Tür", 0.05f, 0.1f},
                 {"Tür\n", 0.05f, 0.1f}, {"Tür\nz", 0.15f, 0.2f}, {"Tür\nzu", 0.05f, 0.1f}};
    for (const auto& step : steps) {
        // The text is captured when the wait begins, so the wait ends at the next change.
        const float seconds = SecondsUntil([&, before = plot.Text()] { return plot.Text() != before; });
        EXPECT_EQ(plot.Text(), step.text);
        EXPECT_TRUE(seconds >= step.least && seconds <= step.most + 3 * frameTime) << step.text << ": " << seconds;
        EXPECT_TRUE(Get<AudioSource>("MovieBars").IsPlaying());
    }
    Run(2);
    EXPECT_EQ(plot.Text(), "Tür\nzu");
    EXPECT_FALSE(Get<AudioSource>("MovieBars").IsPlaying());
}

TEST_F(Atmosphere, TheMusicFadesInAndCrossFadesBelowEachTracksOwnVolume) {
    MusicMixer::OnMissionBegin();  // without a mixer
    Load(R"(
        - name: Music
          MusicMixer: {defaultBGM: Calm, actionBGM: Action}
          children:
            - {name: Calm, AudioSource: {clip: sounds/notification.ogg, loop: true, volume: 0.5}}
            - {name: Action, AudioSource: {clip: sounds/notification.ogg, loop: true}})");
    const AudioSource& calm = Get<AudioSource>("Calm");
    const AudioSource& action = Get<AudioSource>("Action");
    // The call made before loading is not remembered, so the mixer stays silent until a mission
    // begins.
    Run(1);
    EXPECT_FALSE(calm.IsPlaying());

    MusicMixer::OnMissionBegin();
    const struct {
        bool isAction;
        float seconds;
        float calm;
        // Each row continues from the volumes of the last. The values fit a cross-fade of 1.5
        // seconds scaled by each track's own volume: after 0.5 seconds calm has dropped a third,
        // 0.5 to 0.333, and action has risen a third, 0 to 0.333.
        float action;
    } steps[] = {{false, 0.5f, 0.25f, 0}, {false, 1, 0.5f, 0},         {true, 0.5f, 0.333f, 0.333f},
                 {true, 2, 0, 1},         {false, 0.75f, 0.25f, 0.5f}, {false, 2, 0.5f, 0}};
    for (const auto& step : steps) {
        MusicMixer::Instance()->SetIsAction(step.isAction);
        Run(step.seconds);
        // A track that has faded to zero keeps playing.
        EXPECT_TRUE(calm.IsPlaying() && action.IsPlaying());
        EXPECT_NEAR(calm.Volume(), step.calm, 0.02f);
        EXPECT_NEAR(action.Volume(), step.action, 0.02f);
    }
}

TEST_F(Atmosphere, ARandomSoundPausesBetweenItsClips) {
    Load(R"(
        - name: Bird
          AudioSource: {}
          RandomSound: {audioClips: [sounds/notification.ogg, sounds/denied.ogg], minPause: 2, maxPause: 3}
        - {name: Mute, AudioSource: {clip: sounds/denied.ogg}, RandomSound: {maxPause: 1}})");
    const AudioSource& bird = Get<AudioSource>("Bird");
    std::set<std::string> heard;
    for (int call = 0; call < 12; ++call) {
        // The pause lies between 2 and 3 seconds; the extra 0.05 on either side allows for frames.
        EXPECT_NEAR(SecondsUntil([&] { return bird.IsPlaying(); }), 2.5f, 0.55f);
        heard.insert(bird.Clip()->Name());
        // Moves the play time off zero, so that a restart by the next call would show.
        Step(3);
        Get<RandomSound>("Bird").PlaySoundNow();
        EXPECT_GT(bird.PlayTime(), 0) << "the clip has been cut off";
        // It has a clip on its source but none in its own list, so it never starts by itself.
        EXPECT_FALSE(Get<AudioSource>("Mute").IsPlaying());
        // Waits for silence, so the next round measures the pause alone.
        SecondsUntil([&] { return !bird.IsPlaying(); });
    }
    EXPECT_EQ(heard.size(), 2u);

    // The last round ended in silence, so this call has to start a clip at once instead of waiting
    // out the pause.
    Get<RandomSound>("Bird").PlaySoundNow();
    EXPECT_TRUE(bird.IsPlaying());
}

}  // namespace
}  // namespace com::brantov::vorlune
