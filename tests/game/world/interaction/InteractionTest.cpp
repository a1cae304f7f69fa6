/*
 * Takes interactions through their life: the question whether the held item will do, then begin,
 * update, interrupt or finish, and the effects, trophies and failures that follow. Some tests call
 * these stages by hand to look at the state between them, others leave the course to Complete. Ask
 * pairs a result code with the text for the player, and TakeHooks gives the mission's events as
 * strings in the order they came. The last test turns to the checklist that tracks a set of named
 * doors.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "game/mission/Failures.h"
#include "game/shell/LocaMgr.h"
#include "game/world/WorldTest.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelObjectCollection.h"

namespace com::brantov::vorlune {
namespace {

using enum InteractionQueryResult;
using InteractionTest = WorldTest;
using testing::HasSubstr;

TEST_F(InteractionTest, RunsItsCourseAndTellsTheMission) {
    BeginLevel(R"(
- {name: Halligan, BoxCollider: {}, Item: {}}
- {name: Lamp, active: false}
- name: Valve
  BoxCollider: {}
  Animator: {}
  Interaction:
    interactionSetup: {duration: 2, staminaCost: 3, itemName: Halligan, itemUseMode: 4, removeItem: true, animationMode: 5}
    actionEffectDescriptions: {actionEffect: Activate, gameObject: Lamp}
)");
    auto& valve = Get<Interaction>("Valve");
    auto& animator = Get<Animator>("Valve");
    EXPECT_EQ(animator.Speed(), 0);

    // The setup has two modes that must not be mixed up: itemUseMode, 4, is returned here, while
    // animationMode, 5, goes to the valve's own animator as Usemode.
    EXPECT_EQ(valve.BeginInteraction(Get<Item>("Halligan")), 4);
    valve.PostBeginInteraction();
    EXPECT_EQ(animator.GetInteger("Usemode"), 5);
    EXPECT_EQ(animator.Speed(), 1);
    // One second at staminaCost 3 returns 3, and with a duration of 2 the progress is 1 / 2 = 0.5,
    // as the first Update hook below shows.
    EXPECT_EQ(valve.UpdateInteraction(1), 3);
    // Five more seconds overshoot the duration, yet progress stops at 1. Reaching 1 does not apply
    // the effect; the lamp waits for FinishInteraction.
    valve.UpdateInteraction(5);
    EXPECT_FALSE(IsActive("Lamp"));

    EXPECT_TRUE(valve.FinishInteraction());
    EXPECT_TRUE(IsActive("Lamp"));
    // Finishing makes the valve ready for another use: progress returns to 0 and Usemode to -1.
    EXPECT_EQ(valve.Progress(), 0);
    EXPECT_EQ(animator.GetInteger("Usemode"), -1);
    EXPECT_THAT(TakeHooks(),
                ElementsAre("Begin Valve Halligan 2", "Update Valve 0.5", "Update Valve 1", "Finished Valve Halligan"));
}

TEST_F(InteractionTest, KeepsItsProgressOnlyForTheSameSetup) {
    BeginLevel(R"(
- {name: Axe, BoxCollider: {}, Item: {}}
- {name: Hatch, BoxCollider: {}, Interaction: {interactionSetup: [{}, {itemName: Axe}]}}
- {name: Pump, BoxCollider: {}, Interaction: {restartFromScratch: true}}
)");
    // Works for 0.25 s with empty hands, breaks off and begins again with the given item, so the
    // result is the progress that survived. The setups name no duration; 0.25 s giving 0.25 shows
    // that it defaults to 1 s.
    const auto progressOnResuming = [&](std::string_view name, Ref<Item> item) {
        auto& interaction = Get<Interaction>(name);
        interaction.BeginInteraction(nullptr);
        interaction.UpdateInteraction(0.25f);
        interaction.InterruptInteraction();
        interaction.BeginInteraction(item);
        return interaction.Progress();
    };
    // Resuming with empty hands falls under the same setup of Hatch and keeps the progress. The
    // axe selects the second setup and starts from 0, and restartFromScratch makes Pump do so even
    // with the setup unchanged.
    EXPECT_EQ(progressOnResuming("Hatch", nullptr), 0.25f);
    EXPECT_EQ(progressOnResuming("Hatch", Get<Item>("Axe")), 0);
    EXPECT_EQ(progressOnResuming("Pump", nullptr), 0);
    EXPECT_THAT(TakeHooks(), Contains("Interrupt Pump"));
}

TEST_F(InteractionTest, AnInstantOneCompletesEvenInAPausedFrameAndMayBeForOnceOnly) {
    BeginLevel(
        "- {name: Seal, BoxCollider: {}, Interaction: {interactionSetup: {duration: 0}, resetProgressWhenDone: "
        "false}}");
    auto& seal = Get<Interaction>("Seal");
    seal.BeginInteraction(nullptr);
    // With a duration of 0 and a time step of 0, dividing one by the other would give no usable
    // progress, so this case has to come out as 1 by itself.
    seal.UpdateInteraction(0);
    EXPECT_EQ(seal.Progress(), 1);
    seal.FinishInteraction();
    // With resetProgressWhenDone off, finishing does not make the seal ready again, and further
    // queries are turned down.
    EXPECT_EQ(Ask("Seal"), Answer(AlreadyUsed, Text("Action.AlreadyUsed")));
}

TEST_F(InteractionTest, SaysWhyTheHeldItemWontDo) {
    BeginLevel(R"(
- {name: Axe, BoxCollider: {}, Item: {locaKey: Action.Open}}
- {name: Cup, BoxCollider: {}, Item: {}}
- {name: Button, BoxCollider: {}, Interaction: {}}
- {name: Plank, BoxCollider: {}, Interaction: {interactionSetup: [{}, {itemName: Axe}]}}
- {name: Safe, BoxCollider: {}, Interaction: {interactionSetup: [{itemName: Lost}, {itemName: Axe}]}}
- name: Gate
  BoxCollider: {}
  Interaction: {interactionSetup: {itemName: Lost}, responseIfNonInteractive: Action.WrongSide}
)");
    EXPECT_EQ(Ask("Button"), Answer(Ok, ""));
    // An interaction without any setup of its own wants empty hands, so holding anything is
    // already wrong.
    EXPECT_EQ(Ask("Button", "Cup"), Answer(WrongItem, Text("Action.FreeHands")));
    EXPECT_EQ(Ask("Plank", "Axe"), Answer(Ok, ""));
    // The missing item is named by its locaKey. The axe borrows the key Action.Open, hence "Open"
    // in the text.
    EXPECT_EQ(Ask("Plank", "Cup"), Answer(WrongItem, "You need: Open"));
    // Safe lists two items, of which Lost is not in the scene, and its refusal comes without a
    // text.
    EXPECT_EQ(Ask("Safe"), Answer(WrongItem, ""));
    // A responseIfNonInteractive is given as the reason for the refusal.
    EXPECT_EQ(Ask("Gate", "Cup"), Answer(WrongItem, Text("Action.WrongSide")));
}

TEST_F(InteractionTest, ForceCountsAsAFailureAndToolsEarnTrophies) {
    struct Case {
        const char* item;
        bool isForced;
        int latchkey;
        int hooligan;
    };
    // Forced means that the lock would also have opened with empty hands, but a tool was used. A
    // Halligan that is the only way in is no failure; next to an empty setup it is one, and earns
    // Hooligan. A key earns Latchkey Child only where it was needed.
    for (const Case& row : {Case{"Halligan", false, 0, 0}, Case{"Halligan", true, 0, 1}, Case{"Lift_KEY", false, 1, 0},
                            Case{"Lift_KEY", true, 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} forced={}", row.item, row.isForced));
        // Two of the rows expect a failure count of exactly 1, so no row may inherit the count of
        // the one before.
        Restart();
        // Doubled braces come out of fmt as single ones. With {1} set to "{}, " the list reads
        // [{}, {itemName: Halligan}], otherwise it holds the item alone.
        BeginLevel(fmt::format(R"(
- {{name: {0}, BoxCollider: {{}}, Item: {{}}}}
- {{name: Lock, BoxCollider: {{}}, Interaction: {{interactionSetup: [{1}{{itemName: {0}}}]}}}}
)",
                               row.item, row.isForced ? "{}, " : ""));
        Mission::SetIsCampaign(true);
        Complete("Lock", Get<Item>(row.item));
        EXPECT_EQ(TakeLog("Latchkey Child"), row.latchkey);
        EXPECT_EQ(TakeLog("Hooligan"), row.hooligan);
        EXPECT_EQ((*Failures::Instance())[Failures::Type::ViolentInteractions], row.isForced ? 1 : 0);
    }
}

TEST_F(InteractionTest, AKeyOpensTheLocksThatItNamesAndNoOther) {
    BeginLevel(R"(
- {name: Key_Shed, BoxCollider: {}, Item: {}, Key: {locks: [Shed/Lock, Gate]}}
- {name: Halligan, BoxCollider: {}, Item: {}}
- name: Shed
  children: [{name: Lock, BoxCollider: {}, Interaction: {interactionSetup: [{itemName: (key)}, {itemName: Halligan}]}}]
- {name: Gate, BoxCollider: {}, Interaction: {}}
- {name: Hatch, BoxCollider: {}, Interaction: {responseIfNonInteractive: Action.Locked, interactionSetup: {itemName: (key)}}}
)");
    std::string reason;
    // Key_Shed reaches Lock by the path Shed/Lock, where it fills the (key) entry. Gate has no
    // setup in its YAML and is opened by being named in the key's locks.
    for (const std::string_view name : {"Lock", "Gate"}) {
        EXPECT_EQ(Get<Interaction>(name).IsInteractionPossible(Get<Item>("Key_Shed"), reason), Ok) << name;
    }
    // The key takes only the (key) entry; the other tool listed for the same lock still works.
    EXPECT_EQ(Get<Interaction>("Lock").IsInteractionPossible(Get<Item>("Halligan"), reason), Ok);
    // A lock that no key names opens to nothing, and says that it is locked.
    for (const Ref<Item>& held : {Ref<Item>(), Ref<Item>(Get<Item>("Key_Shed"))}) {
        EXPECT_EQ(Get<Interaction>("Hatch").IsInteractionPossible(held, reason), WrongItem);
        EXPECT_EQ(reason, LocaMgr::GetLocaText("Action.Locked"));
    }
    EXPECT_THAT(LoadError("- {name: Key_Gate, BoxCollider: {}, Item: {}, Key: {locks: Gate}}\n"
                          "- {name: Gate, BoxCollider: {}, Interaction: {interactionSetup: {itemName: Axe}}}"),
                HasSubstr("test.yaml:1: 'Gate' opens with 'Axe' already"));

    // A key of a later scene opens a lock of this one.
    Load("- {name: Key_Hatch, BoxCollider: {}, Item: {}, Key: {locks: Hatch}}");
    EXPECT_EQ(Get<Interaction>("Hatch").IsInteractionPossible(Get<Item>("Key_Hatch"), reason), Ok);
}

TEST_F(InteractionTest, HintsOnlyWhileTheHeldItemFitsAndNothingWasTried) {
    BeginLevel(R"(
- {name: Axe, BoxCollider: {}, Item: {}}
- {name: Plank, BoxCollider: {}, Interaction: {interactionSetup: {itemName: Axe}}}
)");
    auto& plank = Get<Interaction>("Plank");
    // The plank takes nothing but the axe, so empty hands get no hint.
    EXPECT_FALSE(plank.ShouldShowHint());
    const Ref<Item> axe = PickUp("Axe");
    EXPECT_TRUE(plank.ShouldShowHint());
    plank.SetCollider(false);
    EXPECT_FALSE(plank.ShouldShowHint());
    plank.SetCollider(true);
    plank.BeginInteraction(axe);
    // Beginning already counts as a try: the hint is gone although the axe still fits and nothing
    // was finished.
    EXPECT_FALSE(plank.ShouldShowHint());
}

TEST_F(InteractionTest, ItsCentreIsThatOfItsColliders) {
    Load(R"(
- name: Pair
  at: [10, 0, 0]
  BoxCollider: {center: [2, 0, 0]}
  SphereCollider: {center: [0, 4, 0]}
  Interaction: {}
- name: Lever
  BoxCollider: {}
  Interaction: {mainCollider: Knob}
  children: [{name: Knob, at: [0, 1, 0], BoxCollider: {center: [0, 0, 1]}}]
)");
    // The box is centred at (12, 0, 0) and the sphere at (10, 4, 0); halfway between them lies
    // (11, 2, 0).
    EXPECT_TRUE(IsNear(Get<LevelObject>("Pair").Center(), {11, 2, 0}));
    // mainCollider replaces the lever's own box at the origin: Knob at (0, 1, 0) plus its collider
    // centre (0, 0, 1) gives (0, 1, 1).
    EXPECT_TRUE(IsNear(Get<LevelObject>("Lever").Center(), {0, 1, 1}));
    EXPECT_EQ(Get<LevelObject>("Lever").ID(), 2);
}

TEST_F(InteractionTest, FaultyContentIsCaughtAtLoad) {
    EXPECT_THAT(LoadError("- {name: A, Interaction: {}}"), HasSubstr("needs a collider"));
    EXPECT_THAT(LoadError("- {name: A, Item: {}}"), HasSubstr("needs a collider"));
    EXPECT_THAT(LoadError("- {name: A, BoxCollider: {}, Item: {onDrop: {actionEffect: Deactivate}}}"),
                HasSubstr("Deactivate needs a gameObject"));

    // Unlike the cases above, an empty setup list does not stop the load. It is logged once, and
    // the object can still be used with empty hands.
    Load("- {name: A, BoxCollider: {}, Interaction: {interactionSetup: []}}");
    EXPECT_EQ(TakeLog("Interaction A must have at least 1 interaction setup"), 1);
    EXPECT_EQ(Ask("A").first, Ok);
}

TEST_F(InteractionTest, AChecklistIsDoneWhenEverySlotIs) {
    Load(R"(
- {name: A, BoxCollider: {}, Door: {}}
- {name: B, BoxCollider: {}, Door: {}}
- {name: C, BoxCollider: {}, Door: {}}
)");
    LevelObjectCollection<Door> doors({"A", "B"});
    EXPECT_EQ(doors["B"], doors[1]);
    // B is handled before A on purpose of the check: slots may be done in any order.
    EXPECT_FALSE(doors.OnHandled(Get<Door>("B")).allDone);
    EXPECT_TRUE(doors.IsDone(1));
    // An index outside the list, such as -1, is answered with false.
    EXPECT_FALSE(doors.IsDone(-1));
    EXPECT_TRUE(doors.OnHandled(Get<Door>("A")).allDone);
    // C is in no slot. allDone still describes the whole list, which A and B have completed, so a
    // caller who wants to know whether this very door counted must look at isMember.
    const auto stranger = doors.OnHandled(Get<Door>("C"));
    EXPECT_FALSE(stranger.isMember);
    EXPECT_TRUE(stranger.allDone);

    // A name without an object is logged but keeps its slot. Nothing can tick that slot off, so
    // the list stays unfinished even after its one real door.
    LevelObjectCollection<Door> withGap({"A", "Missing"});
    EXPECT_EQ(TakeLog("'Missing'"), 1);
    EXPECT_FALSE(withGap.OnHandled(Get<Door>("A")).allDone);
}

}  // namespace
}  // namespace com::brantov::vorlune
