/*
 * Loads the office building on its site and checks that it can be walked: paths are planned from
 * the forecourt to places on five levels, from the lower deck at -5.6 to the top floor at 5.6, and
 * the player climbs the ladder from the terrace.
 */
#include <fmt/format.h>

#include "engine/navigation/Navigation.h"
#include "game/support/RigTest.h"

namespace com::brantov::vorlune {
namespace {

/// The office building on its site, as its incidents load it.
class OfficeBuilding : public RigTest {
protected:
    void BeginAt(Vec3 start, float yaw) {
        Global<Scenes>().Load("sites/office_building.yaml");
        Global<Scenes>().Load("scenes/samples/office_building.yaml");
        Begin(fmt::format("[{{tag: PlayerStart, at: [{}, {}, {}], rotate: {}}}]", start.x, start.y, start.z, yaw));
        Object("Ground").SetActive(false);  // the fixture's floor, which would close the stairwell
        Run(0.5f);
    }
};

constexpr Vec3 FORECOURT{12, 0, -4};

TEST_F(OfficeBuilding, EveryFloorIsReachedOnFootFromTheForecourt) {
    BeginAt(FORECOURT, 0);
    const struct {
        const char* what;
        Vec3 to;
    } destinations[] = {
        {"the fire-alarm panel", {10, 0, 2.6f}},
        {"the canteen's kitchen", {14.1f, 0, 12.6f}},
        {"the conference room", {3.2f, 2.8f, 12.8f}},
        {"the last office upstairs", {7, 5.6f, 11}},
        {"the terrace, through the roof door", {20.5f, 5.6f, 1.2f}},
        {"the lower deck, by the stairs", {16.2f, -5.6f, 19.5f}},
        {"the garage gate, down the driveway", {26.6f, -2.8f, 22}},
    };
    for (const auto& [what, to] : destinations) {
        const NavPath path = Navigation::FindPath(FORECOURT, to);
        ASSERT_TRUE(path.reachesGoal) << what;
        // Levels lie 2.8 apart, so the limit of 0.3 also catches a path that ends at the right
        // spot on the wrong floor.
        EXPECT_LT(glm::distance(path.corners.back(), to), 0.3f) << what;
    }
}

TEST_F(OfficeBuilding, TheLadderClimbsFromTheTerraceToTheMachineRoomsDoor) {
    BeginAt({15.3f, 5.6f, 4.0f}, 0);
    // Walking forwards is the only input: the ladder has to take him from 5.6 up to 8.4 and let
    // him off past z 5.9.
    Walk({0, 1}, 6);
    EXPECT_NEAR(GetPlayer().Position().y, 8.4f, 0.1f);
    EXPECT_GT(GetPlayer().Position().z, 5.9f) << "on the platform";
}

}  // namespace
}  // namespace com::brantov::vorlune
