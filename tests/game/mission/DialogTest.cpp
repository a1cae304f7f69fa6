/*
 * Runs small scripted dialogs and checks the subtitles they produce, when the player is held, and
 * which presses skip a line. Storyteller registers the dialogs when the mission begins, so Begin
 * comes before Show, which then finds them by name. Passing an NPC to Show turns a remark into a
 * conversation that locks the player and accepts skipping.
 */
#include "game/mission/Dialog.h"

#include <gmock/gmock.h>

#include "game/characters/NPC.h"
#include "game/support/RigTest.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Storyteller final : public Mission {
    void CollectDialogs() override {
        // Ties the speaker code to the text key of a name. Lines with GF in their key are then
        // shown with "Squad leader: " in front, while the Empty line has no name.
        Dialog::AddSpeaker("GF", "NPC.SquadLeader");
        AddDialog("Search", {"GenericDialog.Empty_V1", "GenericRadio.GF_Understand_V1"});
        AddDialog("Orders", {"SmokeKitchen.GF_Intro_P1", "SmokeKitchen.GF_Intro_P2"});
        AddDialog("Remark", {"GenericDialog.Empty_V1"});
        // Registered without lines to provoke the warning about an empty dialog.
        AddDialog("Silence", {});
    }
};

class Dialogs : public RigTest {
protected:
    /// Every subtitle from now until nobody speaks. Those that show the radio's icon begin with "radio".
    std::vector<std::string> Listen() {
        std::vector<std::string> heard;
        const auto note = [&] {
            // The prefix is added even to an empty subtitle, so an icon left standing without text
            // would turn up as an extra "radio " entry.
            const std::string line = (IsShown("Radio") ? "radio " : "") + TextOf("Subtitle");
            // A line stays up for many frames, so it is noted when it differs from the last one;
            // the same line twice in a row counts once.
            if (!line.empty() && (heard.empty() || heard.back() != line)) heard.push_back(line);
            return !Dialog::IsActive();
        };
        EXPECT_TRUE(RunUntil(note, 60));
        return heard;
    }
};

TEST_F(Dialogs, QueueUpAndNameTheirSpeakers) {
    Begin<Storyteller>();
    Dialog::Show("Search");
    Run(0.2f);
    // Shown while Search is still running, so it has to wait and come out as the third line.
    Dialog::Show("Remark");
    EXPECT_FALSE(GetPlayer().IsLocked(Player::Lock::Move));
    EXPECT_THAT(Listen(), ElementsAre("Nobody in here.", "radio Squad leader: Understood.", "Nobody in here."));
}

TEST_F(Dialogs, ACharacterHoldsThePlayerAndOnlyHisLinesCanBeSkipped) {
    Begin<Storyteller>("- {name: SquadLeader, prefab: people/squad_leader, at: [2, 0, 1]}");
    Dialog::Show("Remark");
    Run(0.1f);
    // Nobody in particular is speaking, so the skip is ignored and the line can still be heard
    // below.
    Dialog::Skip();
    Run(0.1f);
    EXPECT_THAT(Listen(), ElementsAre("Nobody in here."));

    Dialog::Show("Orders", Get<NPC>("SquadLeader"));
    Run(0.3f);
    EXPECT_TRUE(GetPlayer().IsLocked(Player::Lock::Move));
    EXPECT_THAT(TextOf("Subtitle"), StartsWith("Squad leader: Smoke alarms"));
    TapWidget("SkipLine");
    EXPECT_THAT(TextOf("Subtitle"), StartsWith("Squad leader: Go round"));
    // Skipping the last line ends the dialog, and with it both locks.
    TapWidget("SkipLine");
    Step(3);
    EXPECT_FALSE(Dialog::IsActive());
    EXPECT_FALSE(GetPlayer().IsLocked(Player::Lock::Move));
    EXPECT_FALSE(GetPlayer().IsLocked(Player::Lock::Interact));
}

TEST_F(Dialogs, OnlyAPressMadeWhileACharacterSpeaksSkipsHisLine) {
    Begin<Storyteller>("- {name: SquadLeader, prefab: people/squad_leader, at: [2, 0, 1]}");
    // Held from before the dialog until he speaks, so the release below belongs to an old press
    // and must not skip.
    Press(Action::Interact);
    Step(2);
    Dialog::Show("Orders", Get<NPC>("SquadLeader"));
    Run(0.3f);
    Release(Action::Interact);
    Step(2);
    EXPECT_THAT(TextOf("Subtitle"), StartsWith("Squad leader: Smoke alarms"));

    Tap(Action::Interact);
    Step(2);
    EXPECT_THAT(TextOf("Subtitle"), StartsWith("Squad leader: Go round"));
    Tap(Action::Interact);
    ASSERT_TRUE(RunUntil([] { return !Dialog::IsActive(); }, 5));

    // Pressed while a remark is made, and held after it until he speaks.
    Dialog::Show("Remark");
    Step(2);
    Press(Action::Interact);
    ASSERT_TRUE(RunUntil([] { return !Dialog::IsActive(); }, 5));
    Step(2);
    Dialog::Show("Orders", Get<NPC>("SquadLeader"));
    Run(0.3f);
    Release(Action::Interact);
    Step(2);
    EXPECT_THAT(TextOf("Subtitle"), StartsWith("Squad leader: Smoke alarms"));
}

TEST_F(Dialogs, AHeldLineStaysUntilItIsHidden) {
    Begin<Storyteller>();
    Dialog::Show("Remark", {}, true);
    // Far longer than a remark stays up by itself.
    Run(20);
    EXPECT_EQ(TextOf("Subtitle"), "Nobody in here.");
    Dialog::Hide();
    // Hide takes effect at once, without a step in between.
    EXPECT_FALSE(Dialog::IsActive());
}

TEST_F(Dialogs, WhatIsMissingIsWarnedOfAndBlocksNothing) {
    Begin<Storyteller>();
    Dialog::Show("Unheard");
    Dialog::Show("Silence");
    EXPECT_FALSE(Dialog::IsActive());
    EXPECT_EQ(TakeLog("Dialog Unheard not found"), 1);
    EXPECT_EQ(TakeLog("No dialog lines in Silence"), 1);

    Restart();
    // A dialog can be added after the mission has begun. Its key has no text, so the key itself is
    // shown as the line.
    Begin().AddDialog("Late", {"Nowhere.Line"});
    Dialog::Show("Late");
    EXPECT_THAT(Listen(), ElementsAre("Nowhere.Line"));
    EXPECT_EQ(TakeLog("Nowhere.Line has no text"), 1);
}

}  // namespace
}  // namespace com::brantov::vorlune
