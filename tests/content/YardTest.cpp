#include <fmt/format.h>

#include "engine/navigation/Navigation.h"
#include "game/support/RigTest.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/Switch.h"

namespace com::brantov::vorlune {
namespace {

class Yard : public RigTest {
protected:
    float LeafOffset() { return Object("Leaf").GetTransform().LocalPosition().x; }
};

// The gate stands across z = 4 with its street side towards the player, whose start is beside the button post.
constexpr std::string_view GATE = R"(
- {{prefab: yard/sliding_gate, static: true, at: [0, 0, 4], rotate: 180, with: {{open: {0}}}}}
- {{tag: PlayerStart, at: [{1}, 0, {2}]}}
)";

TEST_F(Yard, TheButtonPostSlidesTheGateAsideAndBack) {
    Begin(fmt::format(GATE, "false", 4.9f, 1.9f));
    EXPECT_TRUE(Object("Shut").IsActive());
    for (const bool open : {true, false}) {
        LookAt("Gate");
        Hold(Action::Interact, 0.8f);
        Run(9);
        EXPECT_EQ(Get<Switch>("Gate").IsOn(), open);
        EXPECT_NEAR(LeafOffset(), open ? 8.1f : 0, 0.01f);
        // Walkers may only plan through it while it is open.
        EXPECT_EQ(Object("Shut").IsActive(), !open);
    }
}

TEST_F(Yard, OnlyAnOpenGateLetsThePlayerThrough) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        Restart();
        Begin(fmt::format(GATE, open, 0, 2));
        Walk({0, 1}, 3);
        EXPECT_EQ(GetPlayer().Position().z > 4.5f, open);
    }
}

TEST_F(Yard, EitherCargoDoorOpensTheContainerAndThePlayerWalksIn) {
    for (const char* leaf : {"ContainerDoor", "OtherLeaf"}) {
        SCOPED_TRACE(leaf);
        Restart();
        Begin(
            "[{prefab: yard/container, static: true, at: [0, 0, 5], rotate: 180}, {tag: PlayerStart, at: [0, 0, "
            "0.8]}]");
        LookAt(leaf);
        Hold(Action::Interact, 1.5f);
        Run(3);
        ASSERT_TRUE(Get<Door>("ContainerDoor").IsOpen());
        // Both leaves lie back beside the walls, out of the opening, which ends at z = 1.94.
        for (const auto& [name, edge] : {std::pair("ContainerDoor", 1.17f), {"OtherLeaf", -1.17f}}) {
            const Vec3 free = Object(name).GetTransform().TransformPoint({edge, 1, 0});
            EXPECT_GT(free.z, 2.9f) << name;
            EXPECT_GT(std::abs(free.x), 1.22f) << name;
        }
        // Walkers find their way in too, to somebody lying at the far end.
        const NavPath path = Navigation::FindPath({0, 0, 0}, {0, 0.16f, 7.5f});
        EXPECT_TRUE(path.reachesGoal);
        EXPECT_NEAR(path.corners.back().y, 0.16f, 0.1f);
        Walk({0, 1}, 2);
        EXPECT_GT(GetPlayer().Position().z, 3);
        EXPECT_NEAR(GetPlayer().Position().y, 0.16f, 0.05f);
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
