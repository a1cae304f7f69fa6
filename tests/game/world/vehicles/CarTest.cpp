/*
 * Tests the vehicles of a level: what their gates hide, how they open for the level's exit, and
 * how a cabin's animation reports to the mission. Scenes are written as text, with names that tie
 * a vehicle to its models, its locker and its animation. Gates and crane are switched separately,
 * and items count as equipment even while they are inactive.
 */
#include <fmt/format.h>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/world/WorldTest.h"
#include "game/world/interaction/LevelExit.h"
#include "game/world/vehicles/Crane.h"

namespace com::brantov::vorlune {
namespace {

using CarTest = WorldTest;

TEST_F(CarTest, EquipmentIsOutOfReachAndSightUntilTheGatesOpen) {
    Load(R"(
- name: DLK
  Crane: {closedGatesModel: Shut, openGatesModel: Open, parentItems: Locker, craneClose: Stowed, craneOpen: Raised}
  children:
    - copies: [{name: Shut}, {name: Open}, {name: Stowed}, {name: Raised}]
    - name: Locker
      children:
        - {BoxCollider: {}, Item: {}, Model: {parts: {quad: [1, 1]}}, copies: [{name: Axe}, {name: Spare, active: false}]}
        - {name: Decal, Model: {parts: {quad: [1, 1]}}}
)");
    // Switched off before the first step, so the vehicle finds it that way. Opening the gates must
    // restore what the closing hid and not switch on everything in the locker.
    Get<Renderer>("Decal").SetEnabled(false);
    Step();
    EXPECT_TRUE(IsActive("Shut") && IsActive("Stowed"));
    EXPECT_FALSE(IsActive("Open") || IsActive("Raised"));
    // Spare is inactive, so a search among active objects alone would miss it, and it could be
    // seen and grabbed as soon as something activated it.
    EXPECT_FALSE(Get<Collider>("Axe").Enabled() || Get<Collider>("Spare").Enabled());
    EXPECT_FALSE(Get<Renderer>("Axe").Enabled() || Get<Renderer>("Spare").Enabled());

    // A crane is registered among the cars, which is why it is found there and why a plain car
    // with its name is refused below.
    const Ref<Crane> crane = Car::Instances().Find("DLK").As<Crane>();
    crane->SetState(true);
    crane->SetCraneOpen(true);
    EXPECT_FALSE(IsActive("Shut") || IsActive("Stowed"));
    EXPECT_TRUE(IsActive("Open") && IsActive("Raised"));
    EXPECT_TRUE(Get<Collider>("Axe").Enabled() && Get<Collider>("Spare").Enabled());
    EXPECT_TRUE(Get<Renderer>("Axe").Enabled() && Get<Renderer>("Spare").Enabled());
    EXPECT_FALSE(Get<Renderer>("Decal").Enabled());

    EXPECT_THAT(LoadError("- {name: DLK, Car: {}}"), HasSubstr("Another vehicle"));
}

TEST_F(CarTest, AStockedEngineKeepsItsToolsUnderTheirSignsOnEitherSide) {
    for (const int side : {1, -1}) {
        SCOPED_TRACE(side);
        Restart();
        Load(fmt::format("- {{prefab: vehicles/stocked_engine, with: {{side: {0}}}}}", side));
        // Multiplying by the side turns both cases into one check: for -1, x has to be below -0.5.
        EXPECT_GT(Object("Equipment").GetTransform().Position().x * side, 0.5f);
        EXPECT_GT(Object("LockerSigns").GetTransform().Position().x * side, 0.5f);
        EXPECT_GT(Object("Hohlstrahlrohr").GetTransform().Position().x * side, 0.5f);
    }
}

TEST_F(CarTest, OnlyAVehicleWithMovingDoorsOpensUpForTheExit) {
    Load(R"(
- {name: RTW, Car: {}}
- {name: LF24, Car: {doorAnimation: .}, Animation: {clips: {doors: {length: 1}}}}
- {name: Cab, BoxCollider: {}, LevelExit: {}}
)");
    Step();
    // A car without a door animation still enables the exit, but its gates stay shut.
    Get<Car>("RTW").EnableLevelExit();
    EXPECT_TRUE(Get<LevelExit>("Cab").IsEnabled());
    EXPECT_FALSE(Get<Car>("RTW").GatesOpen());

    // The exit is already on by now, so this part looks at the gates and the animation alone.
    Get<Car>("LF24").EnableLevelExit();
    EXPECT_TRUE(Get<Car>("LF24").GatesOpen());
    EXPECT_TRUE(Get<Animation>("LF24").IsPlaying());
}

TEST_F(CarTest, TheCabinsRideReachesTheMission) {
    BeginLevel(R"(
- name: Cabin
  CraneCabinEvent: {}
  Animation:
    clips:
      ride:
        length: 1
        events:
          0.1: CraneCabinEvent.OnStartMovingUp
          0.3: CraneCabinEvent.OnReachedTop
          0.5: CraneCabinEvent.OnStartMovingDown
          0.7: CraneCabinEvent.OnReachedGround
)");
    // The clip calls the component's methods by name at four moments. Running its whole second
    // passes them all, and the hooks must arrive in the order of the ride.
    Get<Animation>("Cabin").Play();
    Run(1);
    EXPECT_THAT(TakeHooks(), ElementsAre("CraneMovingUp", "CraneReachedTop", "CraneMovingDown", "CraneReachedGround"));
}

}  // namespace
}  // namespace com::brantov::vorlune
