/*
 * Opens and closes doors in small levels and checks their state, their effect lists, the mission's
 * hooks and the answers that the player gets. LoadDoor builds a door whose leaf takes a second to
 * turn, and the runs are timed around that second: the lists act when the movement starts, while
 * IsOpen changes only when it ends.
 */
#include "game/world/interaction/Door.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/PropertyBlock.h"
#include "game/world/WorldTest.h"

namespace com::brantov::vorlune {
namespace {

using enum InteractionQueryResult;

class DoorTest : public WorldTest {
protected:
    /// Its lists switch "Lamp" on when it opens, and off when it closes. A movement takes a second.
    Door& LoadDoor(std::string_view fields, bool isAnimated = true) {
        // The clips go in as an argument, which fmt doesn't search for braces, so theirs are
        // single.
        const std::string_view clips =
            "{open: {tracks: {Leaf: {0: 0, 1: 90}}}, close: {tracks: {Leaf: {0: 90, 1: 0}}}}";
        // The extra fields come last, so an empty string leaves only a trailing comma, which YAML
        // accepts inside braces.
        BeginLevel(fmt::format(R"(
- {{name: Lamp, active: false}}
- name: Frame
  at: [0, 0, 3]
  children:
    - {{name: SmokeIndicator}}
    - name: Door
      BoxCollider: {{}}
      Animation: {{clips: {1}}}
      Door: {{actionEffectDescriptions: {{actionEffect: Activate, gameObject: Lamp}},
             closeEffectDescriptions: {{actionEffect: Deactivate, gameObject: Lamp}}, {0}}}
      children: [{{name: Leaf}}]
)",
                               fields, isAnimated ? clips : "{}"));
        return Get<Door>("Door");
    }

    float LeafAngle() { return Object("Leaf").GetTransform().LocalEuler().y; }
};

TEST_F(DoorTest, AppliesTheListOfTheStateItLeaves) {
    for (const bool isAnimated : {true, false}) {
        SCOPED_TRACE(isAnimated);
        Restart();
        Door& door = LoadDoor("", isAnimated);
        for (const bool open : {true, false}) {
            // The action names what the next trigger will do, so a closed door offers to open.
            EXPECT_EQ(door.GetCustomAction(), open ? "Action.Open" : "Action.Close");
            door.Trigger();
            // The list has acted before any time has passed, with or without an animation.
            EXPECT_EQ(IsActive("Lamp"), open);
            Run(1.1f);
            EXPECT_EQ(door.IsOpen(), open);
            // Taking the hooks empties them, so each turn sees only its own two.
            EXPECT_THAT(TakeHooks(), ElementsAre("Finished Door", "DoorChanged Door"));
        }
    }
}

TEST_F(DoorTest, IsBusyAndStillClosedUntilItHasSwung) {
    Door& door = LoadDoor("");
    int changes = 0;
    door.OnStateChanged.Subscribe(&door, [&] { ++changes; });
    door.Trigger();
    Run(0.5f);
    EXPECT_EQ(Ask("Door"), Answer(Busy, ""));
    EXPECT_FALSE(door.IsOpen());

    // A trigger in mid-swing has to be dropped and not queued. Otherwise the door would swing back
    // within these 2 seconds and report a second change.
    door.Trigger();
    Run(2);
    EXPECT_TRUE(door.IsOpen());
    EXPECT_NEAR(LeafAngle(), 90, 0.1f);
    EXPECT_EQ(changes, 1);
}

TEST_F(DoorTest, StartsOpenWithoutMoving) {
    Door& door = LoadDoor("startOpen: true");
    EXPECT_TRUE(door.IsOpen());
    EXPECT_NEAR(LeafAngle(), 90, 0.1f);
    EXPECT_FALSE(door.ShouldShowHint());

    Object("Lamp").SetActive(true);
    // As the door is open, this runs the closing list, but it neither moves the door nor changes
    // its state.
    door.TriggerWithoutAnimation();
    EXPECT_FALSE(IsActive("Lamp"));
    EXPECT_TRUE(door.IsOpen());
    EXPECT_FALSE(door.IsMoving());
}

TEST_F(DoorTest, AOneSidedDoorWorksFromThatSideOnly) {
    for (const int direction : {1, -1}) {
        Restart();
        const Door& door = LoadDoor(fmt::format("useDirection: {}", direction));
        // The door is at z = 3. With direction 1 the player stands first at z = 1, the wrong side,
        // and then at 5; with -1 the two places are swapped.
        PlacePlayer({0, 0, 3 - 2 * direction});
        EXPECT_EQ(Ask("Door"), Answer(WrongSide, Text("Action.WrongSide")));
        EXPECT_FALSE(door.ShouldShowHint());
        PlacePlayer({0, 0, 3 + 2 * direction});
        EXPECT_EQ(Ask("Door"), Answer(Ok, ""));
        EXPECT_TRUE(door.ShouldShowHint());
    }
}

TEST_F(DoorTest, ClosesByItselfUnlessThePlayerTakesHold) {
    Door& door = LoadDoor("autoCloseAfter: 2");
    door.Trigger();
    // Opening takes 1 second and the wait of 2 begins after it, so the door starts to close at 3
    // and is shut at 4. The two runs end at 2.9 and 4.2.
    Run(2.9f);
    EXPECT_FALSE(door.IsMoving());
    Run(1.3f);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_FALSE(IsActive("Lamp"));

    door.Trigger();
    Run(2);
    // The player takes hold 1 second into the wait, and that cancels the closing: 3 seconds later
    // the door is still open.
    door.BeginInteraction(nullptr);
    Run(3);
    EXPECT_TRUE(door.IsOpen());
}

TEST_F(DoorTest, ADelayedChangeDoesNotUndoWhatThePlayerDidMeanwhile) {
    Door& door = LoadDoor("");
    door.ChangeDoorDelayed(true, 1);
    // The movement starts at 1 second and ends at 2, so the door is at rest by 2.2.
    Run(0.9f);
    EXPECT_FALSE(door.IsMoving());
    Run(1.3f);
    ASSERT_TRUE(door.IsOpen());

    door.ChangeDoorDelayed(false, 0.5f);
    // The player closes the door before the delayed closing is due. When its time comes, it must
    // not send the door back.
    door.Trigger();
    Run(3);
    EXPECT_FALSE(door.IsOpen());
}

TEST_F(DoorTest, ItsAreaLeavesOutItsThickness) {
    Load(R"(
- {name: Side, scale: [0.1, 2, 1], BoxCollider: {}, Door: {}}
- {name: Hatch, scale: [1.5, 0.1, 2], BoxCollider: {}, Door: {}}
- {name: Front, BoxCollider: {}, Door: {}, children: [{name: Leaf, scale: [2, 2.5, 1], Model: {parts: {quad: [1, 1]}}}]}
)");
    // Leaving out the thin side gives 2 * 1 for the first door and 1.5 * 2 for the hatch. The
    // front door gets its 2 * 2.5 from the model of its leaf.
    EXPECT_FLOAT_EQ(Get<Door>("Side").Area(), 2);
    EXPECT_FLOAT_EQ(Get<Door>("Hatch").Area(), 3);
    EXPECT_FLOAT_EQ(Get<Door>("Front").Area(), 5);
}

TEST_F(DoorTest, SmokeSeepsSteadilyOneWayUntilItIsOpened) {
    // The prefab is added first because the level refers to it by name.
    AddFile("prefabs/wisps.yaml", "ParticleSystem: {rate: 20}");
    Door& door = LoadDoor("smokeIndicator: wisps");
    // Repeated calls have to reuse one indicator and set its rate afresh; halving it three times
    // would give 0.125.
    for (int call = 0; call < 3; ++call) {
        door.ShowSmokeIndicator(0.5f, -FORWARD, PropertyBlock());
        ASSERT_EQ(Object("SmokeIndicator").GetTransform().Children().size(), 1);
        EXPECT_TRUE(IsNear(Object("wisps").GetTransform().Forward(), -FORWARD));
        EXPECT_FLOAT_EQ(Get<ParticleSystem>("wisps").RateMultiplier(), 0.5f);
    }
    EXPECT_TRUE(door.IsSmokeIndicatorOn());
    // The indicator goes off when the door starts to move, not when it has opened.
    door.Trigger();
    EXPECT_FALSE(door.IsSmokeIndicatorOn());
}

}  // namespace
}  // namespace com::brantov::vorlune
