/*
 * Finds paths through a small house and lets agents walk them. The scene text describes flat
 * ground with navigation bounds, and a house whose wall can be passed only by a narrow doorway,
 * with stairs behind it to an upper floor. Paths builds this and queries Navigation directly;
 * Agents adds a NavMeshAgent that is moved by stepping the engine. Expected positions follow from
 * the sizes in the scene text, so changing those means working them out again.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The ground's top lies at y = 0 (center -0.5, height 1). The bounds reach from -12 to 12 in x and
// z, less than the house's walls, so no path leads round their ends.
constexpr std::string_view GROUND = R"(
- {static: true, at: [0, -0.5, 0], BoxCollider: {size: [2000, 1, 2000]}}
- {at: [0, 4, 0], NavMeshBounds: {size: [24, 12, 24]}}
)";

/// A wall across the site at z = 0 with 0.8 m of doorway at x = 3. Behind it, stairs at x = -4 lead to a floor at 2.7
/// m.
constexpr std::string_view HOUSE = R"(
- name: House
  static: true
  children:
    - {at: [-17.4, 1.3, 0], BoxCollider: {size: [40, 2.6, 0.2]}}
    - {at: [23.4, 1.3, 0], BoxCollider: {size: [40, 2.6, 0.2]}}
    - {at: [3, 2.3, 0], BoxCollider: {size: [1, 0.6, 0.2]}}
    - {name: Leaf, static: false, at: [3, 1, 0], BoxCollider: {size: [0.9, 2, 0.05]}}
    - {at: [-4, 0.09, 2.125], repeat: {count: 15, step: [0, 0.18, 0.25]}, BoxCollider: {size: [0.9, 0.18, 0.25]}}
    - {at: [0, 2.6, 7.25], BoxCollider: {size: [10, 0.2, 3]}}
    - {name: Table, at: [4, 0.4, -4], BoxCollider: {size: [2, 0.8, 1.6]}}
)";

class Paths : public EngineTest {
protected:
    // The upper floor's top is at 2.6 + 0.1 = 2.7 m, and so is the last stair's: 0.09 + 14 * 0.18
    // + 0.09. The stairs run from z = 2 to 5.75, where the floor begins.
    void Build() {
        Load(GROUND);
        Load(HOUSE);
    }

    Vec3 InHouse(Vec3 local) { return Object("House").GetTransform().TransformPoint(local); }
};

TEST_F(Paths, LeadThroughDoorsAndUpStairsAtAnyAngleAndAControllerCanFollow) {
    for (float yaw = 0; yaw < 360; yaw += 22.5f) {
        SCOPED_TRACE(yaw);
        Restart();
        Build();
        // The house also slides by up to 0.26 m in x and 0.375 m in z, so its walls and door don't
        // keep one convenient alignment with the world axes.
        Object("House").GetTransform().SetPose({yaw / 1300, 0, yaw / 900}, FromEuler({0, yaw, 0}));
        const NavPath path = Navigation::FindPath(InHouse({-3, 0, -2}), InHouse({3, 2.7f, 7}));
        ASSERT_TRUE(path.reachesGoal);
        // Straight lines from the start to the door, the foot of the stairs, their head and the
        // goal give about 6.3 + 7.3 + 4.6 + 7.1 = 25.3 m; keeping clear of edges adds a little.
        EXPECT_NEAR(path.Length(), 26, 1.5f);

        // The leaf isn't static, so the path went through it, but its collider still stands in the
        // doorway.
        Object("Leaf").SetActive(false);
        auto& walker = SceneObject::Create("Walker").AddComponent<CharacterController>();
        walker.GetTransform().SetPosition(path.corners[0]);
        for (const Vec3 corner : path.corners) {
            for (int i = 0; i < 300; ++i) {
                const Vec3 toCorner = Flattened(corner - walker.GetTransform().Position());
                // The target is flattened, so height comes from the ground alone: the downward
                // part of each move keeps the walker on floor and stairs. 300 moves of 0.05 m
                // allow up to 15 m per corner.
                walker.Move(MoveTowards(Vec3(0), toCorner, 0.05f) - UP * 0.05f);
            }
        }
        EXPECT_TRUE(IsNear(walker.GetTransform().Position(), InHouse({3, 2.7f, 7}), 0.05f));
    }
}

TEST_F(Paths, EndOnTheFloorThatTheGoalStandsFor) {
    Build();
    const struct {
        const char* goalIs;
        Vec3 goal;
        Vec3 end;
        bool isReached;
    } rows[] = {
        {"a lamp just under the upper floor", {0, 2.1f, 7}, {0, 0, 7}, true},
        {"a switch upstairs", {0, 4, 7}, {0, 2.7f, 7}, true},
        {"on the table", {4, 0.8f, -4.2f}, {4, 0, -5.1f}, false},
        {"out of bounds", {-40, 0, -5}, {-12.3f, 0, -5}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.goalIs);
        const NavPath path = Navigation::FindPath({0, 0, -8}, row.goal);
        ASSERT_FALSE(path.corners.empty());
        EXPECT_TRUE(IsNear(path.corners.back(), row.end, 0.4f));
        EXPECT_EQ(path.reachesGoal, row.isReached);
    }
    // A start far above the ground has no floor to stand on, which gives no corners at all, unlike
    // an unreachable goal, which still gives a path.
    EXPECT_TRUE(Navigation::FindPath({0, 30, 0}, Vec3(0)).corners.empty());
    // Open ground needs just the start and the end, without corners in between.
    EXPECT_EQ(Navigation::FindPath({-11, 0, -10}, {10, 0, -7}).corners.size(), 2U);
}

TEST_F(Paths, FollowObstaclesCollidersAndScenesAsTheyComeAndGo) {
    Build();
    const auto isOpen = [] { return Navigation::FindPath({3, 0, -2}, {3, 0, 2}).reachesGoal; };
    EXPECT_TRUE(isOpen());

    // Each blocker is put in the doorway. Triggers and the Barrier layer must leave it open; the
    // others must close it, open it when switched off or unloaded, and close it when switched on
    // again.
    for (const auto [blocker, blocks] : {std::pair{"NavMeshObstacle: {}", true},
                                         {"static: true, BoxCollider: {}", true},
                                         {"static: true, CapsuleCollider: {}", true},
                                         {"static: true, BoxCollider: {isTrigger: true}", false},
                                         {"static: true, layer: Barrier, BoxCollider: {}", false}}) {
        SCOPED_TRACE(blocker);
        // Doubled braces are literal ones for fmt; the last pair takes the blocker's fields.
        Scene& scene = Load(fmt::format("- {{name: Blocker, at: [3, 1, 0], {}}}", blocker));
        EXPECT_EQ(isOpen(), !blocks);
        Object("Blocker").SetActive(false);
        EXPECT_TRUE(isOpen());
        Object("Blocker").SetActive(true);
        EXPECT_EQ(isOpen(), !blocks);
        Global<Scenes>().Unload(scene);
        EXPECT_TRUE(isOpen());
    }
}

class Agents : public Paths {
protected:
    Agents() {
        Build();
        Load("- {name: Agent, at: [3, 0, -2], NavMeshAgent: {speed: 2}}");
    }

    NavMeshAgent& Agent() { return Get<NavMeshAgent>("Agent"); }
    Vec3 Feet() { return Agent().GetTransform().Position(); }
    // Tells only that the path has ended, which also happens when the agent gives up short of its
    // goal, so callers check the position as well.
    bool Arrives() {
        return RunUntil([&] { return !Agent().HasPath(); }, 30);
    }
};

TEST_F(Agents, WalkUpstairsSmoothlyWithTheirFeetOnTheGround) {
    for (const float seconds : {1 / 60.0f, 0.1f}) {
        frameTime = seconds;
        Agent().Warp({3, 0.3f, -2});
        // Warping puts the feet on the mesh: the 0.3 m of height given above is gone.
        EXPECT_TRUE(IsNear(Feet(), {3, 0, -2}));
        Agent().SetDestination({3, 2.7f, 7});
        for (int i = 0; i < 2000 && Agent().HasPath(); ++i) {
            const Vec3 before = Feet();
            Step();
            // At speed 2 a frame covers 2 * seconds; half as much again is allowed, so a jump at a
            // corner or stair shows.
            ASSERT_LT(glm::distance(before, Feet()), 2 * seconds * 1.5f);
            // The stairs rise 0.18 m per 0.25 m, a slope of 0.72. At z = 4 that gives (4 - 1.9) *
            // 0.72, about 1.5 m; before and after the stairs the clamp gives the two floors.
            ASSERT_NEAR(Feet().y, std::clamp((Feet().z - 1.9f) * 0.72f, 0.0f, 2.7f), 0.3f) << Feet().z;
        }
        EXPECT_TRUE(IsNear(Feet(), {3, 2.7f, 7}));
        // The last leg runs from the stairs at x = -4 to x = 3, so the agent ends up facing +X.
        EXPECT_GT(Agent().GetTransform().Forward().x, 0.9f);
    }
}

TEST_F(Agents, KeepTheirSpeedTheirDistanceAndTheirPathWhileStopped) {
    Agent().SetStoppingDistance(1.5f);
    Agent().SetDestination({-7, 0, -2});
    Run(1);
    // One second at speed 2 takes it from x = 3 to x = 1, with no time lost on speeding up.
    EXPECT_TRUE(IsNear(Feet(), {1, 0, -2}, 0.05f));
    EXPECT_TRUE(IsNear(Agent().SteeringTarget(), {-7, 0, -2}, 0.1f));

    Agent().SetIsStopped(true);
    Run(1);
    EXPECT_TRUE(IsNear(Feet(), {1, 0, -2}, 0.05f));
    Agent().SetIsStopped(false);
    ASSERT_TRUE(Arrives());
    // It halts 1.5 m before the goal at x = -7, and the stop in between hasn't cost it the path.
    EXPECT_TRUE(IsNear(Feet(), {-5.5f, 0, -2}, 0.01f));
}

TEST_F(Agents, EndAsNearAsTheyCanWithAWarning) {
    Load("- {at: [3, 1, 0], NavMeshObstacle: {}}");
    Agent().SetDestination({-6, 0, 1});
    ASSERT_TRUE(Arrives());
    // With the doorway closed, the nearest reachable place is in front of the wall, whose face is
    // at z = -0.1, less the room that the agent needs.
    EXPECT_TRUE(IsNear(Feet(), {-6, 0, -0.35f}, 0.15f));
    EXPECT_EQ(TakeLog("Agent can't reach"), 1);

    Agent().Warp({0, 30, 0});
    EXPECT_FALSE(Agent().IsOnNavMesh());
    Agent().SetDestination(Vec3(0));
    EXPECT_FALSE(Agent().HasPath());
    EXPECT_EQ(TakeLog("Agent can't walk"), 1);
}

TEST_F(Agents, FindANewWayWhenTheyAreMovedOrTheOldOneCloses) {
    Agent().SetDestination({-7, 0, -2});
    Run(0.5f);
    // The obstacle covers z = -4 to 0 and so touches the wall; the remaining way is round its far
    // end, beyond z = -4.
    Load("- {at: [-2, 1, -2], NavMeshObstacle: {size: [1, 1, 4]}}");
    ASSERT_TRUE(RunUntil([&] { return Feet().x < -2; }));
    EXPECT_LT(Feet().z, -4);

    // This puts the agent behind the wall with its goal still in front, so the old path is useless
    // and the new one has to cross at the doorway, x = 3.
    Agent().GetTransform().SetPosition({-6, 0, 1});
    ASSERT_TRUE(RunUntil([&] { return Feet().z < 0; }));
    EXPECT_NEAR(Feet().x, 3, 0.3f);
    EXPECT_TRUE(Arrives());
}

}  // namespace
}  // namespace engine
