// How long a line lasts, where its voice comes from, and what frames it.
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/support/RigTest.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;

// Reading time in seconds of the Count line. Its double blank, line break and outer blanks must
// not count as words, which leaves ten.
constexpr float TEN_WORDS = 5.5f;

// The part of a key between the dot and an underscore can be a speaker code. Only GF is
// registered, so GF_Go is spoken by the leader, VM_Help has an unknown code, and plain GF has no
// underscore.
class Conversation final : public Mission {
    void CollectDialogs() override {
        Dialog::AddSpeaker("GF", "NPC.SquadLeader");
        AddDialog("Orders", {"Drill.GF_Go", "Drill.Yes"});
        AddDialog("Count", {"Drill.Count"});
        AddDialog("Voiced", {"Drill.GF_Voiced"});
        AddDialog("Radio", {"DrillRadio.GF_Report"});
        AddDialog("Odd", {"Drill.VM_Help", "Drill.GF"});
    }
};

class SpokenLines : public RigTest {
protected:
    // Called by each test itself and not by the fixture, because the language has to be set before
    // the mission begins.
    void Start() {
        for (const char* code : {"en", "de"}) {
            AddFile(fmt::format("Assets/Loca/loca_{0}.xml", code), R"(<language id="xx">
                <NPC><SquadLeader>Boss</SquadLeader></NPC>
                <Drill>
                    <GF_Go>Go in.</GF_Go> <Yes>Yes.</Yes> <VM_Help>Help!</VM_Help> <GF>Short.</GF>
                    <Count> one two  three four five&#10;six seven eight nine ten </Count>
                    <GF_Voiced>This would take far longer to read than it takes to say it.</GF_Voiced>
                </Drill>
                <DrillRadio><GF_Report>Report!</GF_Report></DrillRadio>
            </language>)");
        }
        // There is no Japanese clip, which forces the fallback to English. The clips are copies of
        // one sound, so a test can tell them apart only by name.
        for (const char* file : {"en/Drill.GF_Voiced_en", "de/Drill.GF_Voiced_de", "en/DrillRadio.GF_Report_en"}) {
            AddFile(fmt::format("Assets/Voice/{0}.ogg", file), Global<Content>().Read("sounds/notification.ogg"));
        }
        Begin<Conversation>("- {name: SquadLeader, prefab: people/squad_leader, at: [2, 0, 2]}");
    }

    NPC& Leader() { return Get<NPC>("SquadLeader"); }
    bool IsPlayerHeld() {
        return GetPlayer().IsLocked(Player::Lock::Move) && GetPlayer().IsLocked(Player::Lock::Interact);
    }

    /// What `describe` says in each frame until the box goes, without repeats and blanks.
    std::vector<std::string> Watch(const std::function<std::string()>& describe) {
        std::vector<std::string> seen;
        // The condition also does the sampling: it is evaluated frame by frame and ends the run
        // when the dialog closes.
        EXPECT_TRUE(RunUntil([&] {
            const std::string now = describe();
            // Compared only with the last entry, so a state that comes back after another one is
            // listed again.
            if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
            return !Dialog::IsActive();
        }));
        return seen;
    }

    // Measures on the game's clock and fails if the dialog does not end. Some tests call it just
    // to wait.
    float SecondsUntilSilence() {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([] { return !Dialog::IsActive(); }));
        return static_cast<float>(Time::Now() - start);
    }
};

TEST_F(SpokenLines, ALineWithoutAVoiceLastsItsReadingTimeWhichAPauseStops) {
    Start();
    Dialog::Show("Count");
    Player::SetPause(true);
    // Eleven seconds of pause, twice the reading time. If the line went on counting, it would be
    // over before the measurement starts.
    Run(2 * TEN_WORDS);
    Player::SetPause(false);
    EXPECT_NEAR(SecondsUntilSilence(), TEN_WORDS, 0.1f);
}

// The text is much longer to read than the clip is to hear, so the measured time shows which of
// the two set the length. The speaker counts as talking for just as long.
TEST_F(SpokenLines, AVoicedLineComesFromItsSpeakerAndLastsAsLongAsItsClip) {
    const std::pair<SystemLanguage, std::string> cases[] = {{SystemLanguage::English, "Drill.GF_Voiced_en"},
                                                            {SystemLanguage::German, "Drill.GF_Voiced_de"},
                                                            {SystemLanguage::Japanese, "Drill.GF_Voiced_en"}};
    for (const auto& [spoken, clip] : cases) {
        Restart();
        language = spoken;
        Start();
        Dialog::Show("Voiced", Leader());
        Step(2);
        const AudioSource& mouth = *Leader().DialogAudioSource();
        ASSERT_TRUE(mouth.IsPlaying());
        EXPECT_EQ(mouth.Clip()->Name(), clip);
        EXPECT_EQ(Leader().CurrState(), NPC::State::Talking);

        const float length = mouth.Clip()->Length();
        EXPECT_NEAR(SecondsUntilSilence(), length, 0.08f);
        EXPECT_EQ(Leader().CurrState(), NPC::State::Default);
    }
}

TEST_F(SpokenLines, ARadioLineIsFramedByClicksAndShownInItalicsWithItsIcon) {
    Start();
    Dialog::Show("Radio");
    Dialog::Show("Orders");
    // Joins the names of all sources that play, so overlapping clicks and voice would give a
    // combined entry and fail the list. The first line of Orders plays none of them and yields a
    // blank, which Watch leaves out.
    const auto describe = [this] {
        std::string state;
        for (const char* source : {"RadioOn", "DialogBox", "RadioOff"}) {
            if (Get<AudioSource>(source).IsPlaying()) state += source;
        }
        if (TextOf("Subtitle") == "Yes.") state += "Yes";
        if (!state.empty() && Get<Label>("Subtitle").IsItalic()) state += " italic";
        if (!state.empty() && IsShown("Radio")) state += " icon";
        return state;
    };
    // A bare "Yes" at the end proves that italics and icon do not carry over to the ordinary line
    // behind the radio message.
    EXPECT_THAT(Watch(describe),
                ElementsAre("RadioOn italic icon", "DialogBox italic icon", "RadioOff italic icon", "Yes"));

    // Near misses: nothing before "Radio", a small r, "Radio" as the second part of the key, and
    // no line name after the section.
    for (const char* key : {"Radio.Hello", "Drillradio.Hello", "Drill.Radio.Hello", "DrillRadio"}) {
        EXPECT_FALSE(Dialog::IsRadioLine(key)) << key;
    }
}

TEST_F(SpokenLines, ACharacterHoldsThePlayerUntilTheWholeQueueHasRunOut) {
    Start();
    Dialog::Show("Orders", Leader());
    Step(2);
    // Queued without a speaker behind the leader's own lines. After 4 seconds he has finished, yet
    // the player stays locked because the queue is not empty.
    Dialog::Show("Count");
    Run(4);
    EXPECT_TRUE(IsPlayerHeld());
    // The leader stands at (2, 2), which is a bearing of 45 degrees from the origin, so the player
    // has been turned towards him.
    EXPECT_NEAR(GetPlayer().GetTransform().Euler().y, 45, 20);
    EXPECT_EQ(Leader().CurrState(), NPC::State::Default) << "his lines are over";
    SecondsUntilSilence();
    EXPECT_FALSE(GetPlayer().IsLocked(Player::Lock::Move) || GetPlayer().IsLocked(Player::Lock::Interact));
}

// Neither line gets a name in front: VM was not registered, and GF without an underscore is an
// ordinary key.
TEST_F(SpokenLines, OnlyARegisteredCodeBeforeAnUnderscoreIsASpeaker) {
    Start();
    Dialog::Show("Odd");
    EXPECT_THAT(Watch([this] { return TextOf("Subtitle"); }), ElementsAre("Help!", "Short."));
}

TEST_F(SpokenLines, TheInteractButtonCutsAVoiceShort) {
    Start();
    Dialog::Show("Voiced", Leader());
    Step(3);
    Tap(Action::Interact);
    EXPECT_EQ(CountLog("Skipped dialog: Drill.GF_Voiced_en"), 1);
    EXPECT_FALSE(Leader().DialogAudioSource()->IsPlaying());
}

TEST_F(SpokenLines, AHiddenRadioMessageLeavesNothingToTheNextDialog) {
    Start();
    Dialog::Show("Radio");
    Step(3);
    Dialog::Hide();
    Dialog::Show("Orders");
    // Checked before another frame runs, so the icon has to go with Hide or Show and not with a
    // later update.
    EXPECT_FALSE(IsShown("Radio"));
    Step(2);
    EXPECT_EQ(TextOf("Subtitle"), "Boss: Go in.");
}

}  // namespace
}  // namespace com::brantov::vorlune
