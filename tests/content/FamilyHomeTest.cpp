/*
 * Checks the family home for ways through it, for its doors and locks, and for the course of its
 * smoke. Navigation paths cover the rooms, while a player walks the stairs and the side gate,
 * where the body's width and the item in hand count. Tests that play several cases call Restart
 * before each, so that no door, lock or smoke carries over. The smoke is played in full at several
 * frame rates and compared second by second with the run at 60 frames.
 */
#include <numeric>

#include <fmt/format.h>

#include "engine/navigation/Navigation.h"
#include "game/support/RigTest.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Door.h"
#include "game/world/smoke/FloorManager.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {
namespace {

class FamilyHome : public RigTest {
protected:
    /// The house stands 2 m up, clear of the fixture's floor.
    void BeginAt(Vec3 start, std::string_view overrides = "{}") {
        // The doubled braces are literal ones for fmt. `start` is given in the house's own space,
        // so the lift of 2 m is added to its height here.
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
    // The start at 1 m, one storey of 2.8 m and the house's lift of 2 m make 5.8.
    EXPECT_NEAR(GetPlayer().Position().y, 5.8f, 0.1f);
}

TEST_F(FamilyHome, ALockedDoorOpensOnlyFromWithinAndThenStaysUnlocked) {
    // The door stands near z = 6.8, so the two starts lie on either side of it; only the one at
    // 7.9 is within.
    for (const auto& [start, opens] : {std::pair(Vec3(-0.3f, 1, 6), false), {Vec3(-0.3f, 1, 7.9f), true}}) {
        Restart();
        BeginAt(start, "{Door_Kitchen/Lock: {active: true}}");
        LookAt(Vec3(-0.3f, 4.3f, 6.8f));
        Hold(Action::Interact, 1);
        Run(1.5f);
        EXPECT_EQ(Get<Door>("Door_Kitchen").IsOpen(), opens);
        // The lock is looked up through its parent and must be inactive once the door has been
        // opened from within.
        EXPECT_EQ(Object("Door_Kitchen").GetTransform().Find("Lock")->Object().IsActive(), !opens);
    }
}

TEST_F(FamilyHome, OpeningTheLockOpensTheDoorAndLeavesItToBareHands) {
    // The lock is renamed so that it can be addressed by a name of its own.
    BeginAt({-0.3f, 1, 5.6f}, "{Door_Kitchen/Lock: {name: KitchenLock, active: true}}");
    Get<Interaction>("KitchenLock").Trigger();
    Run(1.5f);
    EXPECT_TRUE(Get<Door>("Door_Kitchen").IsOpen());
    EXPECT_FALSE(Object("KitchenLock").IsActive());
}

TEST_F(FamilyHome, TheSmokeTakesTheSameCourseAtAnyFrameRate) {
    // Fat burns in the kitchen with its door open, is put out after 40 s, and 5 s later the windows are opened.
    constexpr std::string_view SMOKED = R"({
        Kitchen: {SmokeRoom: {smokeStartValue: 0.7, flammableObjectsRef: 1}},
        Hall: {SmokeRoom: {smokeStartValue: 0.35}},
        Landing: {SmokeRoom: {smokeStartValue: 0.18}},
        Door_Kitchen: {Door: {startOpen: true}}})";
    // Plays the whole scenario at one frame rate and returns 150 samples, each taken at the end of
    // its second.
    const auto play = [&](float framesPerSecond) {
        Restart();
        frameTime = 1 / framesPerSecond;
        BeginAt({-8, 0, -8}, SMOKED);
        // The hash of 1 is what the kitchen's `flammableObjectsRef` refers to, so this fire feeds
        // that room.
        Load("[{name: Pan, prefab: fire/fire, at: [-3.9, 4, 5.1], FlammableObject: {hash: 1, ignitionCountdown: 0}}]");
        std::vector<std::vector<float>> course;  // each second, the smoke and heat of every room
        for (int second = 0; second < 150; ++second) {
            // Checked before the second is run, so exactly 40 s have passed when the fire goes
            // out.
            if (second == 40) Object("Pan").SetActive(false);
            if (second == 45) {
                for (const char* window :
                     {"Window_Kitchen_L", "Window_Kitchen_R", "Window_Landing", "Door_FrontEntry"}) {
                    Get<Door>(window).Trigger();
                }
            }
            Run(1);
            std::vector<float>& now = course.emplace_back();
            // Each room adds two values, smoke at the even index and heat at the odd one; the
            // failure message below relies on it to name the room.
            for (const Ref<SmokeRoom>& room : FloorManager::Instance()->Rooms()) {
                now.push_back(room->Smoke());
                now.push_back(room->Heat());
            }
        }
        return course;
    };

    const std::vector<std::vector<float>> expected = play(60);
    // Sample 40 is taken after 41 s, just after the fire went out. Without smoke at that point,
    // the comparisons and the final clearing would prove nothing.
    EXPECT_GT(std::accumulate(expected[40].begin(), expected[40].end(), 0.0f), 1) << "there was smoke to clear";
    for (const float framesPerSecond : {10.0f, 15.0f, 30.0f, 144.0f}) {
        SCOPED_TRACE(framesPerSecond);
        const std::vector<std::vector<float>> course = play(framesPerSecond);
        for (std::size_t second = 0; second < course.size(); ++second) {
            // The sizes must match before the values are compared index by index.
            ASSERT_EQ(course[second].size(), expected[second].size());
            for (std::size_t i = 0; i < course[second].size(); ++i) {
                ASSERT_NEAR(course[second][i], expected[second][i], 0.01f)
                    << "room " << FloorManager::Instance()->Rooms()[i / 2]->Name() << (i % 2 ? " heat" : " smoke")
                    << " after " << second + 1 << " s";
            }
        }
        // Compared exactly: the 105 s after the windows open must bring smoke and heat down to 0,
        // not merely near it.
        EXPECT_EQ(course.back(), std::vector<float>(course.back().size(), 0)) << "every room has cleared";
    }
}

TEST_F(FamilyHome, TheOpenSideGateLetsThePlayerThroughAtAnAngleWithTheNozzleInHand) {
    const Vec3 gate(-7.9f, 0, 2);
    for (const bool out : {false, true}) {
        for (const float yaw : {-45.0f, 0.0f, 45.0f}) {
            for (const float offset : {-0.3f, 0.0f, 0.3f}) {
                SCOPED_TRACE(fmt::format("{} at {} degrees, {} m beside the middle", out ? "out" : "in", yaw, offset));
                Restart();
                Global<Scenes>().Load("sites/family_home.yaml");
                // Going in is towards +z; going out adds half a turn. `yaw` then slants the
                // approach to either side.
                const float heading = glm::radians((out ? 180 : 0) + yaw);
                const Vec3 ahead(std::sin(heading), 0, std::cos(heading));
                // Set back along the heading, so that the straight way crosses the gate's line at
                // `offset`. Inwards at 45 degrees with 0.3, the start is about x -9.37, z 0.23.
                const Vec3 start = gate + Vec3(offset, 0, 0) - ahead * 2.5f;
                // The nozzle lies 1 m ahead on the same line, so picking it up does not change the
                // approach.
                Begin(fmt::format(
                    "[{{prefab: family_home/house, overrides: {{GardenDoor: {{Door: {{startOpen: true}}}}}}}}, "
                    "{{tag: PlayerStart, at: [{0}, 0, {1}]}}, {{prefab: items/nozzle, at: [{2}, 0.5, {3}]}}]",
                    start.x, start.z, start.x + ahead.x, start.z + ahead.z));
                Take("Hohlstrahlrohr");
                // A far point at 1.6 m height keeps the view close to level while walking.
                LookAt(start + ahead * 8.0f + Vec3(0, 1.6f, 0));
                Walk({0, 1}, 1.6f);
                // The sign is turned for the way out, so that beyond the gate is positive in both
                // directions.
                const float beyond = (GetPlayer().Position().z - gate.z) * (out ? -1 : 1);
                EXPECT_GT(beyond, 0.5f) << fmt::format("caught at x {:.2f}, z {:.2f}", GetPlayer().Position().x,
                                                       GetPlayer().Position().z);
            }
        }
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
