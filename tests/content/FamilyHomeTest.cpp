#include <fmt/format.h>

#include "engine/navigation/Navigation.h"
#include "game/support/RigTest.h"
#include "game/world/interaction/Door.h"

namespace com::brantov::vorlune {
namespace {

class FamilyHome : public RigTest {
protected:
    /// The house stands 2 m up, clear of the fixture's floor.
    void BeginAt(Vec3 start, std::string_view overrides = "{}") {
        Begin(
            fmt::format("[{{prefab: family_home/house, at: [0, 2, 0], overrides: {0}}}, "
                        "{{tag: PlayerStart, at: [{1}, {2}, {3}]}}]",
                        overrides, start.x, start.y + 2, start.z));
    }
};

TEST_F(FamilyHome, EveryRoomAndTheShedCanBeReachedFromTheStreet) {
    Global<Scenes>().Load("sites/family_home.yaml");
    Load("[{prefab: family_home/house}]");
    const Vec3 street{-10, 0, -13};
    const std::pair<const char*, Vec3> places[] = {
        {"Garage", {-3, -1.8f, 4}},     {"BoilerRoom", {3.5f, -1.8f, 3}}, {"Cellar", {4, -1.8f, 7.3f}},
        {"Kitchen", {-3.8f, 1, 6}},     {"Livingroom", {3.3f, 1, 5.5f}},  {"Broomcloset", {-3, 1, 3.7f}},
        {"Bathroom_EG", {-3, 1, 1.5f}}, {"Bedroom", {3.1f, 3.8f, 3.6f}},  {"Childrensroom", {3, 3.8f, 7}},
        {"Office", {-3, 3.8f, 2}},      {"Bathroom_OG", {-3, 3.8f, 7}},   {"Attic", {-2, 6.6f, 4}},
        {"Terrace", {0, 1, 11}},        {"Shed", {7.5f, 0, 21.8f}},
    };
    for (const auto& [name, point] : places) {
        const NavPath path = Navigation::FindPath(street, point);
        ASSERT_TRUE(path.reachesGoal) << name;
        EXPECT_NEAR(path.corners.back().y, point.y, 0.25f) << name;
    }
}

TEST_F(FamilyHome, ThePlayerClimbsTheStairs) {
    BeginAt({0.84f, 1, 1});
    Walk({0, 1}, 2.6f);
    EXPECT_NEAR(GetPlayer().Position().y, 5.8f, 0.1f);
}

TEST_F(FamilyHome, ALockedDoorOpensOnlyFromWithinAndThenStaysUnlocked) {
    for (const auto& [start, opens] : {std::pair(Vec3(-0.3f, 1, 6), false), {Vec3(-0.3f, 1, 7.9f), true}}) {
        Restart();
        BeginAt(start, "{Door_Kitchen/Lock: {active: true}}");
        LookAt(Vec3(-0.3f, 4.3f, 6.8f));
        Hold(Action::Interact, 1);
        Run(1.5f);
        EXPECT_EQ(Get<Door>("Door_Kitchen").IsOpen(), opens);
        EXPECT_EQ(Object("Door_Kitchen").GetTransform().Find("Lock")->Object().IsActive(), !opens);
    }
}

TEST_F(FamilyHome, OpeningTheLockOpensTheDoorAndLeavesItToBareHands) {
    BeginAt({-0.3f, 1, 5.6f}, "{Door_Kitchen/Lock: {name: KitchenLock, active: true}}");
    Get<Interaction>("KitchenLock").Trigger();
    Run(1.5f);
    EXPECT_TRUE(Get<Door>("Door_Kitchen").IsOpen());
    EXPECT_FALSE(Object("KitchenLock").IsActive());
}

}  // namespace
}  // namespace com::brantov::vorlune
