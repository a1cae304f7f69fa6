/*
 * Builds a shaft with two landings from prefabs and moves the lift by the car's button, the call
 * button upstairs and the drive, both in and out of service. A test fills in the service state
 * through Shaft, completes a button by name, runs enough seconds for the ride and then reads the
 * stop, the landing doors and their guards. Stop is the index of the landing where the car stands,
 * or -1 between two. The taped doorway at the end needs no shaft.
 */
#include "game/world/interaction/Lift.h"

#include <fmt/format.h>

#include "game/world/WorldTest.h"
#include "game/world/interaction/Door.h"

namespace com::brantov::vorlune {
namespace {

// Two landings 3 m apart, a car that waits at the lower one, a call button upstairs and the drive in the machine room.
constexpr std::string_view SHAFT = R"(
- {name: Floor, static: true, BoxCollider: {center: [0, -0.1, 4], size: [6, 0.2, 4]}}
- {name: Upper, static: true, BoxCollider: {center: [0, 2.9, 4], size: [6, 0.2, 4]}}
- {name: Porter, prefab: people/human, at: [0.3, 0, 0.2]}
- {prefab: lift/landing_door, at: [0, 0, 1.1], rotate: 180, with: {name: Door_0}}
- {prefab: lift/landing_door, at: [0, 3, 1.1], rotate: 180, with: {name: Door_1}}
- {prefab: lift/car, with: {name: Car, stops: [0, 3], doors: [Door_0, Door_1], inService: $service}}
- {prefab: lift/call_button, at: [0.8, 3, 1.2], rotate: 180, with: {name: Call_1, lift: Car, stop: 1}}
- {prefab: lift/control_panel, at: [3, 3, 5], with: {lift: Car, stop: 0}}
)";

class LiftTest : public WorldTest {
protected:
    // Goes through the door's frame, Frame_Door_1 for Door_1, to its ShaftGuard child, so the name
    // must be that of a landing door in the scene.
    bool IsGuarded(std::string_view door) {
        return Object(fmt::format("Frame_{}", door)).GetTransform().Find("ShaftGuard")->Object().IsActive();
    }
};

std::string Shaft(bool inService) {
    std::string yaml(SHAFT);
    // The 8 is the length of "$service" and has to change with it. The placeholder must stay in
    // SHAFT: without it find returns npos and replace throws.
    yaml.replace(yaml.find("$service"), 8, inService ? "true" : "false");
    return yaml;
}

TEST_F(LiftTest, CarriesThePlayerAndACharacterUpAndOpensTheDoorsThere) {
    BeginLevel(Shaft(true));
    // Puts the player into the car beside the porter, so that one ride has to carry both.
    PlacePlayer({-0.2f, 0, -0.2f});
    const Lift& car = Get<Lift>("Car");
    EXPECT_EQ(car.Stop(), 0);
    EXPECT_TRUE(IsGuarded("Door_1"));

    Complete("CarButton_1");
    // The waits follow the phases of a ride: after 2 s the car is on its way, after 10 s it stands
    // upstairs with its door open, and 8 s later that door has closed again.
    Run(2);
    EXPECT_TRUE(car.IsMoving());
    EXPECT_TRUE(GetPlayer().IsLocked(Player::Lock::Move));
    Run(8);
    EXPECT_EQ(car.Stop(), 1);
    EXPECT_NEAR(GetPlayer().Position().y, 3, 0.05f);
    EXPECT_NEAR(Object("Porter").GetTransform().Position().y, 3, 0.05f);
    EXPECT_FALSE(GetPlayer().IsLocked(Player::Lock::Move));
    EXPECT_TRUE(Get<Door>("Door_1").IsOpen());
    EXPECT_FALSE(Get<Door>("Door_0").IsOpen());
    // Only the doorway with the car behind its open door loses its guard; the one left behind has
    // an empty shaft.
    EXPECT_FALSE(IsGuarded("Door_1"));
    EXPECT_TRUE(IsGuarded("Door_0"));

    Run(8);  // it closes its doors and stays
    EXPECT_FALSE(Get<Door>("Door_1").IsOpen());
    EXPECT_EQ(car.Stop(), 1);
}

TEST_F(LiftTest, OutOfServiceOnlyTheDriveInTheMachineRoomMovesIt) {
    BeginLevel(Shaft(false));
    PlacePlayer({0.8f, 3, 2});
    Complete("Call_1");
    Run(10);
    EXPECT_EQ(Get<Lift>("Car").Stop(), 0);
    // The press itself went through, so the car stayed below because the lift ignored the call and
    // not because the button failed.
    EXPECT_THAT(TakeHooks(), Contains("Finished Call_1"));

    Complete("CarButton_1");
    Run(10);
    EXPECT_EQ(Get<Lift>("Car").Stop(), 0);
    // Out of service, even the landing door at which the car stands is locked.
    EXPECT_EQ(Ask("Door_0").second, Text("Action.LiftDoorLocked"));

    Get<Lift>("Car").SetIsInService(false);
    Object("Car").GetTransform().SetLocalPosition({0, 1.4f, 0});  // stuck between the two
    // A height of 1.4 is neither of the stops 0 and 3, so there is no landing to report.
    EXPECT_EQ(Get<Lift>("Car").Stop(), -1);
    // The control panel is set to stop 0, so the drive brings the car down from 1.4 and opens that
    // door although the lift is out of service.
    Complete("LiftDrive");
    Run(10);
    EXPECT_EQ(Get<Lift>("Car").Stop(), 0);
    EXPECT_TRUE(Get<Door>("Door_0").IsOpen());
}

TEST_F(LiftTest, ATapedDoorwayStaysDoneAndKeepsThePlayerOut) {
    BeginLevel("[{prefab: lift/taped_area, with: {name: TapedArea_EG}}, {prefab: items/barrier_tape, at: [3, 0, 0]}]");
    PlacePlayer({0, 0, 1.5f});
    const Ref<Item> tape = PickUp("Absperrband");
    // Asked without naming the tape, the doorway wants its item even while the tape is in the
    // player's hand.
    EXPECT_EQ(Ask("TapedArea_EG").first, InteractionQueryResult::WrongItem);
    Complete("TapedArea_EG", tape);
    EXPECT_TRUE(IsActive("Tape"));
    // Progress stays at 1 after completion, and a second strip of tape is refused as AlreadyUsed.
    EXPECT_EQ(Get<Interaction>("TapedArea_EG").Progress(), 1);
    EXPECT_EQ(Ask("TapedArea_EG", "Absperrband"),
              Answer(InteractionQueryResult::AlreadyUsed, Text("Action.AlreadyUsed")));
}

}  // namespace
}  // namespace com::brantov::vorlune
