/*
 * Loads the sample office block and goes through it on foot and by lift. One test plans paths both
 * ways between the two decks, sends an NPC up the ramp and then walks the player up it; the other
 * rides from height 0 to the lower deck at -5.6. Both begin through BeginAt, which loads the scene
 * and places the player.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/navigation/Navigation.h"
#include "game/characters/NPC.h"
#include "game/support/RigTest.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/Lift.h"

namespace com::brantov::vorlune {
namespace {

/// The sample office block over its two parking decks, as a site author copies it.
class OfficeBlock : public RigTest {
protected:
    /// The fixture's floor would cut through the upper deck's headroom, so it goes once the sample stands.
    void BeginAt(Vec3 start, float yaw, std::string_view level = "") {
        Global<Scenes>().Load("scenes/samples/office_block.yaml");
        // The extra level text lands inside the YAML list, right behind the player's entry, so it
        // must be empty or begin with a comma.
        Begin(fmt::format("[{{tag: PlayerStart, at: [{}, {}, {}], rotate: {}}}{}]", start.x, start.y, start.z, yaw,
                          level));
        Object("Ground").SetActive(false);
        Run(0.5f);
    }

    Vec3 PlayerFeet() const { return GetPlayer().Position(); }
};

constexpr Vec3 LOWER_DECK{3, -5.6f, 10};
constexpr Vec3 UPPER_DECK{3, -2.8f, 22};

TEST_F(OfficeBlock, TheRampJoinsTheTwoDecksForWalkersAndThePlayer) {
    BeginAt({11.6f, -5.6f, 2.6f}, 0,
            ", {name: Walker, prefab: people/man, at: [3, -5.6, 10]}, {name: DeckTop, at: [3, -2.8, 22]}");
    for (const auto& [from, to] : {std::pair(LOWER_DECK, UPPER_DECK), std::pair(UPPER_DECK, LOWER_DECK)}) {
        const NavPath path = Navigation::FindPath(from, to);
        ASSERT_TRUE(path.reachesGoal) << from.y;
        EXPECT_NEAR(path.corners.back().y, to.y, 0.25f);
        // Both ends lie at x 3, so only a detour can bring a corner beyond 9.7.
        EXPECT_TRUE(std::ranges::any_of(path.corners, [](Vec3 corner) { return corner.x > 9.7f; })) << "by the ramp";
    }

    NPC& walker = *NPC::Table().Find("Walker");
    walker.Goto(Object("DeckTop"));
    // The wait shows only that the walker has stopped following a path; the distance below shows
    // that he got there.
    ASSERT_TRUE(RunUntil([&] { return !walker.IsFollowingPath(); }, 60));
    EXPECT_LT(glm::distance(walker.GetTransform().Position(), UPPER_DECK), 0.5f);

    Walk({0, 1}, 14);
    EXPECT_NEAR(PlayerFeet().y, -2.8f, 0.1f);
    EXPECT_GT(PlayerFeet().z, 20);
}

TEST_F(OfficeBlock, TheLiftTakesThePlayerFromTheLobbyDownToTheLowerDeck) {
    BeginAt({4.81f, 0, 3.4f}, 180);
    LookAt("LiftCall_EG");
    Hold(Action::Interact, 0.5f);
    ASSERT_TRUE(RunUntil([this] { return Get<Door>("LiftDoor_EG").IsOpen(); }, 5));
    LookAt(Vec3(4.81f, 1.4f, 0.3f));
    Walk({0, 1}, 1.4f);
    EXPECT_LT(PlayerFeet().z, 1.7f) << "in the car";

    LookAt("CarButton_UG2");
    Hold(Action::Interact, 0.5f);
    ASSERT_TRUE(RunUntil([this] { return Get<Door>("LiftDoor_UG2").IsOpen(); }, 20));
    EXPECT_NEAR(PlayerFeet().y, -5.6f, 0.05f);
    // The lobby's door must have shut again, or the shaft would stand open above the car.
    EXPECT_FALSE(Get<Door>("LiftDoor_EG").IsOpen());
    LookAt(Vec3(4.81f, -4.2f, 5));
    Walk({0, 1}, 2);
    EXPECT_GT(PlayerFeet().z, 2.5f) << "out on the deck";
}

}  // namespace
}  // namespace com::brantov::vorlune
