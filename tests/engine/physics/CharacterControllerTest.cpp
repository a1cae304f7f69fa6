/*
 * Walks a character through small worlds built from scene text and compares where its feet end
 * with places worked out by hand. Build starts afresh with the ground and the walker and then adds
 * the obstacles; Walk turns a velocity into one Move per frame and feeds the ground flag of each
 * move into the next. The flags of the last move stay in the fixture for the test to read. The
 * expected places rest on a walker of radius 0.3 whose feet are at its transform's position.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Walking : public EngineTest {
protected:
    /// A walker at the origin, on ground that reaches to the horizon.
    void Build(std::string_view obstacles = "[]") {
        Restart();
        // The ground's box is centred half a metre down and one metre high, so its top is at y =
        // 0. The Backpack's collider sits on the walker itself and must not hinder its moves.
        Load(R"(
- {name: Ground, static: true, at: [0, -0.5, 0], BoxCollider: {size: [2000, 1, 2000]}}
- {name: Walker, layer: Player, CharacterController: {}, children: [{name: Backpack, BoxCollider: {}}]}
)");
        Load(obstacles);
    }

    CharacterController& Walker() { return Get<CharacterController>("Walker"); }
    Vec3 Feet() { return Walker().GetTransform().Position(); }

    /// Falls at 5 m/s after a frame without ground. Returns how many such frames there were.
    int Walk(Vec3 velocity, float seconds) {
        int framesInTheAir = 0;
        for (int i = 0; i < RoundToInt(seconds / frameTime); ++i) {
            // The downward part is added only after a move that found no ground, so level walking,
            // stairs and slopes have to keep contact without being pushed down.
            flags = Walker().Move((velocity - UP * (flags.below ? 0.0f : 5.0f)) * frameTime);
            framesInTheAir += flags.below ? 0 : 1;
        }
        return framesInTheAir;
    }

    // Carries over from one Walk to the next, and Build does not clear it.
    CollisionFlags flags;
};

TEST_F(Walking, ClimbsWhatIsLowOrGentleEnough) {
    // Two metres a second for two seconds end at z = 4 unless something stops the walker. A box
    // front at z = 1 stops it at 1 - 0.3 = 0.7, and another character at 2 - 0.3 - 0.3 = 1.4. Tops
    // at 0.3 are climbed, those at 0.35 are not. On the 40 degree slope the round foot touches
    // ahead of its centre, so it stands at 3 * tan 40 + 0.3 * (1 / cos 40 - 1) = 2.609.
    const struct {
        const char* obstacle;
        Vec3 end;
    } rows[] = {
        {"{at: [0, 0, 6], BoxCollider: {size: [9, 0.04, 10]}}", {0, 0.02f, 4}},
        {"{at: [0, 0, 6], BoxCollider: {size: [9, 0.6, 10]}}", {0, 0.3f, 4}},
        {"{at: [0, 0, 6], BoxCollider: {size: [9, 0.7, 10]}}", {0, 0, 0.7f}},
        {"{at: [0, 0, 1], BoxCollider: {size: [9, 0.5, 0.05]}}", {0, 0, 4}},
        {"{at: [0, 0, 1], rotate: [-40, 0, 0], BoxCollider: {size: [9, 0, 20]}}", {0, 2.609f, 4}},
        {"{at: [0, 0, 1], rotate: [-60, 0, 0], BoxCollider: {size: [9, 0, 20]}}", {0, 0, 0.827f}},
        {"{at: [0, 1.5, 6], BoxCollider: {size: [9, 0.1, 10]}}", {0, 0, 0.7f}},
        {"{at: [0, 0, 1], BoxCollider: {size: [9, 9, 1], isTrigger: true}}", {0, 0, 4}},
        {"{at: [0, 0, 1], layer: Interaction, BoxCollider: {size: [9, 9, 1]}}", {0, 0, 4}},
        {"{at: [0, 0, 2], layer: Character, CharacterController: {}}", {0, 0, 1.4f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.obstacle);
        Build(fmt::format("- {}", row.obstacle));
        EXPECT_EQ(Walk(FORWARD * 2.0f, 2), 0);
        EXPECT_TRUE(IsNear(Feet(), row.end, 0.01f));
        EXPECT_EQ(flags.sides, row.end.z < 4);
    }
}

TEST_F(Walking, TakesStairsBothWaysWithoutLosingPaceOrGround) {
    // The last pair moves 0.8 m in a frame, more than three treads of 0.25 m at once, while the
    // first moves about 4 mm. Each walks for 8 / speed seconds and so ends at the same place, on
    // top of 15 * 0.18 = 2.7 m.
    for (const auto [speed, seconds] : {std::pair{0.5f, 1 / 120.0f}, {2.0f, 1 / 60.0f}, {8.0f, 0.1f}}) {
        SCOPED_TRACE(speed);
        frameTime = seconds;
        Build("- {at: [0, 0.09, 6], repeat: {count: 15, step: [0, 0.18, 0.25]}, BoxCollider: {size: [9, 0.18, 10]}}");
        const Vec3 velocity = Vec3(0.3f, 0, 1) * speed;
        EXPECT_EQ(Walk(velocity, 8 / speed), 0);
        EXPECT_TRUE(IsNear(Feet(), {2.4f, 2.7f, 8}, 0.02f));
        EXPECT_EQ(Walk(-velocity, 8 / speed), 0);
        EXPECT_TRUE(IsNear(Feet(), Vec3(0), 0.02f));
    }
}

TEST_F(Walking, TakesStairsMadeOfTriangles) {
    Build("- {name: Stairs, at: [0, 0, 1], MeshCollider: {}}");
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    // Each edge is a line across the stairs, and they alternate between going up and going
    // forward: edge 1 is at height 0.18 and depth 0, edge 2 at 0.18 and 0.27. The last one is
    // drawn out to 9 to make a landing.
    for (std::uint32_t edge = 0; edge <= 20; ++edge) {
        const std::uint32_t risers = (edge + 1) / 2;
        const std::uint32_t treads = edge / 2;
        const Vec3 middle(0, risers * 0.18, edge == 20 ? 9 : treads * 0.27);
        vertices.insert(vertices.end(), {middle - RIGHT, middle + RIGHT});
        // Two triangles join this edge's pair of vertices to the pair before; the first edge has
        // none before it and is skipped.
        if (const std::uint32_t i = edge * 2; i > 0) indices.insert(indices.end(), {i - 2, i - 1, i, i - 1, i, i + 1});
    }
    Get<MeshCollider>("Stairs").SetTriangles(vertices, indices);
    EXPECT_EQ(Walk(FORWARD * 2.0f, 3), 0);
    EXPECT_TRUE(IsNear(Feet(), {0, 1.8f, 6}, 0.02f));
}

TEST_F(Walking, SlidesOverTheSeamsOfAWallAndComesToRestInACorner) {
    Build(R"(
- {at: [1, 1, 0], repeat: {count: 8, step: [0, 0, 1]}, BoxCollider: {size: [1, 2, 1]}}
- {at: [0, 1, 6], rotate: 30, BoxCollider: {size: [6, 2, 0.1]}}
)");
    Walk({2, 0, 2}, 2);
    // The wall's face is at x = 0.5, so the walker slides along at 0.2. It reaches z = 4 at its
    // full forward speed, which catching on a seam between the boxes would cost it.
    EXPECT_TRUE(IsNear(Feet(), {0.2f, 0, 4}, 0.01f));

    Walk({2, 0, 2}, 2);
    const Vec3 corner = Feet();
    // Each single frame is compared, so that trembling between the two walls would show as well as
    // drifting.
    for (int i = 0; i < 10; ++i) {
        Walk({2, 0, 2}, frameTime);
        EXPECT_TRUE(IsNear(Feet(), corner));
    }
}

TEST_F(Walking, FindsItsWayThroughADoorWithAThresholdAndALowLintel) {
    // The opening runs from x = -0.25 to 0.65. Walking straight ahead at x = 0 the walker overlaps
    // the left side by 0.05 and has to be turned aside, while it also climbs the 0.05 m threshold.
    Build(R"(
- {at: [-2.25, 1.5, 2], BoxCollider: {size: [4, 3, 0.2]}}
- {at: [2.65, 1.5, 2], BoxCollider: {size: [4, 3, 0.2]}}
- {at: [0, 2.5, 2], BoxCollider: {size: [4, 1, 0.2]}}
- {at: [0, 0, 2], BoxCollider: {size: [4, 0.1, 0.2]}}
)");
    Walk(FORWARD * 2.0f, 2);
    EXPECT_GT(Feet().z, 3.8f);
}

TEST_F(Walking, FallsOffALedgeAndReportsWhatItTouchesWithTheGroundLast) {
    Build(R"(
- {name: Ledge, at: [0, 1, 0], BoxCollider: {size: [2, 2, 2]}}
- {name: Wall, at: [0, 1, 4], BoxCollider: {size: [9, 9, 1]}}
- {name: Ceiling, at: [0, 2.5, 3.5], BoxCollider: {size: [9, 0.2, 1]}}
)");
    Walker().GetTransform().SetPosition({0, 2, 0});
    // Falling 2 m at 5 m/s takes 0.4 s, some 24 frames.
    EXPECT_GT(Walk(FORWARD * 2.0f, 2), 15);
    EXPECT_TRUE(IsNear(Feet(), {0, 0, 3.2f}, 0.01f));

    std::string touched;
    // Subscribed after the walk, so that the text holds just the contacts of the two moves below.
    Walker().onHit.Subscribe(&Walker(), [&](const ControllerHit& hit) { touched += hit.collider->Name() + " "; });
    // The move is level, yet the ground is reported too, after the wall.
    EXPECT_EQ(Walker().Move(FORWARD), (CollisionFlags{.sides = true, .below = true}));
    EXPECT_EQ(Walker().Move(UP), (CollisionFlags{.above = true}));
    EXPECT_EQ(touched, "Wall Ground Ceiling ");
}

TEST_F(Walking, CrouchesUnderABeamAndIsNotPressedIntoTheFloorByStandingUp) {
    Build("- {at: [0, 1.35, 2], BoxCollider: {size: [9, 0.1, 2]}}");
    const auto setHeight = [&](float height) {
        Walker().SetHeight(height);
        // The centre follows at half the height, which keeps the capsule's lower end at the feet.
        Walker().SetCenter(UP * height / 2.0f);
    };
    setHeight(1.1f);
    Walk(FORWARD * 2.0f, 1);
    EXPECT_TRUE(IsNear(Feet(), {0, 0, 2}, 0.01f));

    // The beam's underside is at 1.3 m, so standing up here puts the walker's upper part into it.
    // It must come out by going on, not by being pushed down.
    setHeight(1.8f);
    Walk(FORWARD * 2.0f, 1);
    EXPECT_NEAR(Feet().y, 0, 0.001f);
    EXPECT_GT(Feet().z, 3.9f);
}

TEST_F(Walking, GivesWayToWhatMovesIntoIt) {
    Build("- {name: Leaf, at: [0.2, 1, 0], BoxCollider: {size: [0.05, 2, 1]}}");
    Walker().GetTransform().SetPosition({0, -0.1f, 0});
    // A move of zero length still resolves overlaps: the leaf's face at 0.175 pushes the walker to
    // 0.175 - 0.3 = -0.125, and the ground lifts it by 0.1.
    Walker().Move(Vec3(0));
    EXPECT_TRUE(IsNear(Feet(), {-0.125f, 0, 0}, 0.005f));
}

TEST_F(Walking, RidesAPlatformOnceWhetherParentedOrNot) {
    for (const bool isParented : {false, true}) {
        Build("- {name: Lift, BoxCollider: {size: [3, 0.2, 3]}}");
        Transform& lift = Object("Lift").GetTransform();
        if (isParented) Walker().GetTransform().SetParent(lift);
        Walker().Move(Vec3(0));
        for (int i = 0; i < 100; ++i) {
            lift.SetPosition(lift.Position() + Vec3(0.02f, 0.05f, 0));
            // For the first 50 frames the walker is carried without a call to Move. A parented
            // walker already gets the lift's motion through its transform, so adding it again
            // would bring it to x = 4 instead of 2.
            if (i >= 50) Walker().Move(FORWARD * 0.01f);
            Step();
        }
        EXPECT_TRUE(IsNear(Feet(), {2, 5.1f, 0.5f}, 0.01f)) << isParented;
    }
}

TEST_F(Walking, NeverLeavesAClutteredRoomWithPaperWalls) {
    Build(R"(
- {repeat: {count: 4, turn: 90}, children: [{at: [0, 5, 3], BoxCollider: {size: [7, 10, 0.001]}}]}
- {at: [2, 0, 2], rotate: [20, 30, 0], BoxCollider: {size: [2, 0.5, 3]}}
- {at: [-2.2, 0, 0], rotate: [0, 10, 55], BoxCollider: {size: [3, 0.3, 2]}}
- {at: [0, 1.9, -2], rotate: [-25, 0, 0], BoxCollider: {size: [3, 0.1, 3]}}
- {at: [-1, 0, 2.3], SphereCollider: {radius: 0.6}}
)");
    frameTime = 0.1f;
    Random random;
    Bounds roamed;
    for (int i = 0; i < 1500; ++i) {
        // At 8 m/s and a tenth of a second a frame covers 0.8 m, far more than the walls'
        // thickness of 1 mm.
        Walk(Normalized(Flattened(random.InsideUnitSphere())) * 8.0f, 0.3f);
        roamed.Encapsulate(Feet());
    }
    // The walls' inner faces are at about 3, less the radius 2.7. The full 5.4 shows that the
    // walker reached every wall and passed none.
    EXPECT_TRUE(IsNear(Flattened(roamed.Size()), {5.4f, 0, 5.4f}, 0.01f));
    EXPECT_GT(roamed.Min().y, -0.001f);
}

}  // namespace
}  // namespace engine
