/*
 * Checks ray and sphere casts, the questions that colliders answer about themselves, and the
 * distance between convex shapes. The cast tests load colliders from scene text and share one hit
 * buffer, which RaycastAll and SphereCastAll fill from the nearest hit on while returning the
 * count. They change objects and cast again without a step between, so the answers must follow the
 * scene at once. The geometry test needs no scene: it compares the computed distance with one
 * found by trying many spheres.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/MeshCollider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Casts : public EngineTest {
protected:
    std::vector<std::string> Names(int count) const {
        std::vector<std::string> names;
        // Entries from count on may be left from an earlier cast and must not be read.
        for (int i = 0; i < count; ++i) names.push_back(hits[i].collider->Name());
        return names;
    }

    Physics::Hits hits;
};

TEST_F(Casts, HitEveryShapeWhereItsTransformPutsIt) {
    // The default ray starts at the origin and looks forward. In the second row scale doubles the
    // box's offset to 1 and its half length to 1, and the turn lays both along z: 5 - 1 - 1 = 3. A
    // sphere takes the largest axis of its scale, 0.5 * 3 = 1.5. The lowered trigger sphere is met
    // where its surface crosses the ray, at 5 - sqrt(1 - 0.36) = 4.2.
    const struct {
        const char* object;
        float distance;
        Vec3 normal;
    } rows[] = {
        {"{at: [0, 0, 5], BoxCollider: {}}", 4.5f, -FORWARD},
        {"{at: [0, 0, 5], rotate: 90, scale: [2, 1, 1], BoxCollider: {center: [0.5, 0, 0]}}", 3, -FORWARD},
        {"{at: [0, 0, 5], scale: [1, 3, 1], SphereCollider: {radius: 0.5}}", 3.5f, -FORWARD},
        {"{at: [0, -0.6, 5], SphereCollider: {radius: 1, isTrigger: true}}", 4.2f, {0, 0.6f, -0.8f}},
        {"{at: [0, 1, 5], CapsuleCollider: {radius: 0.3, height: 3}}", 4.7f, -FORWARD},
        {"{at: [0, 0, 5], rotate: [90, 0, 0], CapsuleCollider: {radius: 0.3, height: 3}}", 3.5f, -FORWARD},
        {"{at: [300, 0, 6], BoxCollider: {size: [2000, 2000, 2]}}", 5, -FORWARD},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.object);
        Restart();
        Load(fmt::format("- {}", row.object));
        const std::optional<RaycastHit> hit = Physics::Raycast({}, 30);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(IsNear(hit->point, FORWARD * row.distance));
        EXPECT_NEAR(hit->distance, row.distance, 1e-3f);
        EXPECT_TRUE(IsNear(hit->normal, row.normal));
        // A ray that ends a centimetre short must miss, so the length is a true limit.
        EXPECT_FALSE(Physics::Raycast({}, row.distance - 0.01f));
        EXPECT_FALSE(Physics::Raycast({Vec3(0), -FORWARD}, 30));
    }
}

TEST_F(Casts, KeepTheNearestSixteenInOrder) {
    // The panes are made from the farthest, at 25, to the nearest, at 2. With 24 on the ray and
    // room for 16, near ones have to displace far ones whatever order they are found in.
    Load("- {name: Pane, at: [0, 0, 25], repeat: {count: 24, step: [0, 0, -1]}, BoxCollider: {size: [1, 1, 0]}}");
    ASSERT_EQ(Physics::RaycastAll({}, 30, hits), 16);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(hits[i].distance, 2 + i, 1e-4f);
}

TEST_F(Casts, SeeTheWorldAsItIsNowThroughTheirMask) {
    Load(R"(
- {name: Shelf, children: [{name: Box, at: [0, 0, 2], BoxCollider: {}}]}
- {name: Key, at: [0, 0, 4], layer: Interaction, BoxCollider: {}}
- {name: Wall, at: [0, 0, 6], BoxCollider: {}}
)");
    // The cast is an argument of Names, so the buffer is filled before the names are read from it.
    EXPECT_THAT(Names(Physics::RaycastAll({}, 30, hits, LayerMask::Of({"Default"}))), ElementsAre("Box", "Wall"));

    // Only the parent moves; Box has to follow it to z = 9, behind Key.
    Object("Shelf").GetTransform().SetPosition({0, 0, 7});
    Get<Collider>("Wall").SetEnabled(false);
    EXPECT_THAT(Names(Physics::RaycastAll({}, 30, hits)), ElementsAre("Key", "Box"));

    Object("Shelf").SetActive(false);
    // Moved while switched off, Box must turn up at its new place once it is active again.
    Object("Shelf").GetTransform().SetPosition(Vec3(0));
    Object("Shelf").SetActive(true);
    Get<BoxCollider>("Key").SetCenter({3, 0, 0});
    EXPECT_THAT(Names(Physics::RaycastAll({}, 30, hits)), ElementsAre("Box"));
}

TEST_F(Casts, ARayIgnoresWhatItStartsInAndASphereHitsItAtOnce) {
    Load(R"(
- {name: Room, BoxCollider: {size: [4, 4, 4]}}
- {name: Body, CapsuleCollider: {}}
- {name: Beside, at: [0.6, 0, 5], BoxCollider: {}}
)");
    // The ray runs at x = 0 and Beside begins at 0.1, so it is missed; leaving Room through its
    // far wall is no hit either.
    EXPECT_EQ(Physics::RaycastAll({}, 30, hits), 0);

    EXPECT_THAT(Names(Physics::SphereCastAll({}, 0.15f, 30, hits)), ElementsAre("Room", "Body", "Beside"));
    EXPECT_EQ(hits[1].distance, 0);
    EXPECT_TRUE(IsNear(hits[2].point, {0.1f, 0, 4.5f}));
    // The sphere touches the box's edge 0.1 to its side, so its centre is still sqrt(0.15² -
    // 0.1²), about 0.112, short of it.
    EXPECT_NEAR(hits[2].distance, 4.5f - std::sqrt(0.15f * 0.15f - 0.1f * 0.1f), 1e-3f);
}

TEST_F(Casts, HitAMeshFromBothSidesAndOnItsSeamsAndInItsCopies) {
    Load("- {name: Roof, at: [10, 0, 0], scale: 2, MeshCollider: {}}");
    auto& roof = Get<MeshCollider>("Roof");
    // The two triangles wind in opposite ways, and the third has no area and must do no harm.
    // Their shared diagonal passes through the middle, just where the first ray comes down.
    roof.SetTriangles({{-1, 0, -1}, {1, 0, -1}, {1, 1, 1}, {-1, 1, 1}}, {0, 1, 2, 0, 3, 2, 1, 1, 1});
    EXPECT_TRUE(IsNear(Physics::Raycast({{10, 5, 0}, -UP}, 10).value().point, {10, 1, 0}));
    // The normal faces the side the ray comes from, so from below it points down.
    EXPECT_LT(Physics::Raycast({{10, -5, 1}, UP}, 10).value().normal.y, 0);
    EXPECT_FALSE(Physics::Raycast({{12.1f, 5, 0}, -UP}, 10));
    EXPECT_TRUE(IsNear(roof.ClosestPoint({20, 2, 5}), {12, 2, 2}));

    Object("Roof").Clone().GetTransform().SetPosition(Vec3(0));
    EXPECT_TRUE(Physics::Raycast({{0, 5, 0}, -UP}, 10));
    // Indices 1 and 2 lie beyond the single vertex.
    EXPECT_THROW(roof.SetTriangles({{0, 0, 0}}, {0, 1, 2}), std::invalid_argument);
}

using Colliders = EngineTest;

TEST_F(Colliders, AnswerWhileSwitchedOff) {
    Load(R"(
- {name: Crate, active: false, at: [5, 0, 0], rotate: 90, BoxCollider: {size: [4, 2, 1]}}
- {name: Ball, at: [0, 3, 0], SphereCollider: {radius: 1, enabled: false}}
)");
    EXPECT_TRUE(IsNear(Get<Collider>("Crate").WorldBounds().Size(), {1, 2, 4}));
    // Turned by 90 degrees the crate spans x from 4.5 to 5.5 and z from -2 to 2. A point outside
    // is clamped to that, and one inside is returned as it is.
    EXPECT_TRUE(IsNear(Get<Collider>("Crate").ClosestPoint({0, 5, 1}), {4.5f, 1, 1}));
    EXPECT_TRUE(IsNear(Get<Collider>("Crate").ClosestPoint({5.2f, 0, 1}), {5.2f, 0, 1}));
    EXPECT_TRUE(IsNear(Get<Collider>("Ball").ClosestPoint(Vec3(0)), {0, 2, 0}));
}

TEST_F(Colliders, RefuseImpossibleShapes) {
    EXPECT_THAT(LoadError("- {BoxCollider: {size: [1, -1, 1]}}"), HasSubstr("size"));
    EXPECT_THAT(LoadError("- {SphereCollider: {radius: 0}}"), HasSubstr("radius"));
    EXPECT_THAT(LoadError("- {MeshCollider: {isTrigger: true}}"), HasSubstr("isTrigger"));
}

TEST(Geometry, ACapsuleIsAsFarFromAShapeAsItsNearestSphere) {
    Random random;
    const auto point = [&] { return random.InsideUnitSphere() * 3.0f; };
    for (int i = 0; i < 300; ++i) {
        // Taking the absolute value keeps the box's extents from being negative.
        const Convex shapes[] = {OrientedBox{point(), glm::mat3_cast(FromEuler(point() * 60.0f)), abs(point()) / 2.0f},
                                 Capsule{point(), point(), 0.4f}, Triangle{point(), point(), point()}};
        const Capsule capsule{point(), point(), 0.3f};
        for (const Convex& shape : shapes) {
            float nearest = 100;
            // The ends lie within 3 of the origin, so the capsule's axis is at most 6 long and
            // samples are at most 0.02 apart. The nearest sample is then within 0.01 of the best
            // place, which is the tolerance below.
            for (int step = 0; step <= 300; ++step) {
                const Vec3 center = Lerp(capsule.a, capsule.b, static_cast<float>(step) / 300);
                // A capsule whose two ends coincide serves as the sphere.
                nearest = std::min(nearest, Separation({center, center, capsule.radius}, shape).distance);
            }
            // How deep a pierced shape is entered is another question.
            EXPECT_NEAR(std::max(Separation(capsule, shape).distance, -capsule.radius),
                        std::max(nearest, -capsule.radius), 0.01f)
                << "round " << i << ", shape " << shape.index();
        }
    }
}

}  // namespace
}  // namespace engine
