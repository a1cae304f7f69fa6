/*
 * Checks the geometry, search and navigation helpers in Tools, and with them TransformBackup and
 * SoundFX. The pure functions get inputs whose results can be found by hand, or random rotations
 * for which the answer is known in advance. The others work on small scenes written inline, where
 * decoys such as namesakes, triggers and disabled colliders show what has to be left out.
 */
#include "game/shell/Tools.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/shell/SoundFX.h"
#include "game/shell/TransformBackup.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune {
namespace {

using ToolsTest = EngineTest;

TEST_F(ToolsTest, SteersAndWrapsHeadings) {
    // Height does not count in the last case: x -1 and z 1 alone give -45 degrees. A zero
    // direction must give 0, not NaN, and straight up gives 90.
    const std::pair<Vec3, float> turns[] = {{RIGHT, 90},  {-RIGHT, -90}, {FORWARD, 0},
                                            {Vec3(0), 0}, {UP, 90},      {{-1, 5, 1}, -45}};
    for (const auto& [direction, angle] : turns) {
        EXPECT_NEAR(Tools::CalculateSteeringAngle(FORWARD, direction), angle, 1e-3f);
    }
    // Whole turns are taken off or added: 725 - 720 is 5 and -190 + 360 is 170. Both 180 and -180
    // stay as they are.
    const std::pair<float, float> headings[] = {{540, 180}, {-540, -180}, {-190, 170}, {180, 180}, {725, 5}};
    for (const auto& [heading, wrapped] : headings) EXPECT_EQ(Tools::WrapHeading(heading), wrapped);
}

TEST_F(ToolsTest, FindChildDoesNotLookBelowANamesakeWithoutTheComponent) {
    Load(R"(
- name: Root
  children:
    - {name: Lamp, children: [{name: Lamp, BoxCollider: {size: 1}}]}
    - {name: Arm, active: false, children: [{name: Lamp, BoxCollider: {size: 2}}]})");
    // The first Lamp has no collider and its child of the same name is not looked at, so the
    // search goes on to the one under the inactive Arm, of size 2. FindComponent does go down to
    // the collider of size 1.
    EXPECT_EQ(Tools::FindChild<BoxCollider>(Object("Root").GetTransform(), "Lamp")->Size(), Vec3(2));
    EXPECT_EQ(Tools::FindComponent<BoxCollider>("Root")->Size(), Vec3(1));
    EXPECT_FALSE(Tools::FindComponent<BoxCollider>("Arm"));
}

TEST_F(ToolsTest, TurnedBoxesIntersectExactlyWhenTheyOverlap) {
    Random random;
    const auto turned = [&] { return FromEuler(random.InsideUnitSphere() * 180.0f); };
    for (int i = 0; i < 200; ++i) {
        const Tools::OrientedBox a{Vec3(0), turned(), {1, 2, 3}};
        const Quat rotation = turned();
        // The second box's corner lies just inside the first one's.
        const Vec3 position = a.rotation * (a.size * 0.49f) + rotation * Vec3(0.5f);
        EXPECT_TRUE(Tools::OBBIntersect(a, {position, rotation}));
        // The first box reaches 0.5 along its x axis and a unit box at most half its diagonal,
        // about 0.866, from its centre. Together that is 1.366, so at 1.37 they stay apart however
        // the second one is turned.
        EXPECT_FALSE(Tools::OBBIntersect(a, {a.rotation * Vec3(1.37f, 0, 0), rotation}));
    }
}

TEST_F(ToolsTest, PlanesGiveBackTheCornersTheyCameFrom) {
    // The sizes differ on each axis, so swapped axes would show.
    const Bounds box{{1, 2, 3}, {1, 2, 4}};
    EXPECT_EQ(Tools::GetIntersectionPoints(Tools::GetPlanesFromBounds(box)), Tools::GetBoundsPoints(box));

    Load("- {name: Eye, at: [0, 0, -5], Camera: {}}");
    // The camera stands at z -5 and looks along +z. The origin is 5 ahead of it, the point at
    // height 4 lies above its view, and z -6 is behind it.
    const Tools::Planes frustum = Tools::GetFrustrumFromCamera(Get<Camera>("Eye"));
    EXPECT_TRUE(Tools::IsInside(Vec3(0), frustum));
    EXPECT_FALSE(Tools::IsInside({0, 4, 0}, frustum));
    EXPECT_FALSE(Tools::IsInside({0, 0, -6}, frustum));
}

TEST_F(ToolsTest, MeasuresSpheresBoxesAndHulls) {
    // The near side is at 5 - 2 = 3. A ray that starts inside the sphere gives 0, and a sphere
    // behind it gives no hit.
    EXPECT_EQ(Tools::RaySphereIntersection({}, {0, 0, 5}, 2), 3);
    EXPECT_EQ(Tools::RaySphereIntersection({}, {0, 0, 1}, 2), 0);
    EXPECT_EQ(Tools::RaySphereIntersection({}, {0, 0, -5}, 2), std::nullopt);
    // The result is the direction of the nearest face, with length 1, not a point on it. From the
    // centre all faces are equally near, and +x is expected.
    EXPECT_EQ(Tools::ProjectOnto({0, -0.5f, 0}, {Vec3(0), Vec3(1)}), Vec3(0, -1, 0));
    EXPECT_EQ(Tools::ProjectOnto(Vec3(0), {Vec3(0), Vec3(1)}), RIGHT);

    // Seen from above, the first point lies inside the triangle of the other three, so the hull
    // must leave it out.
    const Vec3 points[] = {{1, 0, 1}, {0, 0, 0}, {3, 0, 0}, {1, 0, 4}};
    EXPECT_THAT(Tools::ConvexHull(points, UP), testing::UnorderedElementsAre(points[1], points[2], points[3]));

    Load(R"(
- name: Cart
  at: [9, 0, 0]
  children:
    - {name: Load, at: [2, 0, 0], BoxCollider: [{size: 2}, {size: 9, isTrigger: true}, {size: 9, enabled: false}]})");
    const Bounds bounds = Tools::CalculateColliderBounds(Object("Cart").GetTransform()).value();
    // The bounds are in the cart's own space, so its x of 9 plays no part. The box spans x 1 to 3,
    // and the minimum of 0 shows that the cart's origin is included. The trigger and the disabled
    // collider would reach 6.5.
    EXPECT_TRUE(IsNear(bounds.Min(), {0, -1, -1}));
    EXPECT_TRUE(IsNear(bounds.Max(), {3, 1, 1}));
}

TEST_F(ToolsTest, ABackupPutsAnObjectBackIntoItsMovedParent) {
    Load("- {name: Shelf, children: [{name: Axe, at: [1, 0, 0]}]}");
    Transform& axe = Object("Axe").GetTransform();
    TransformBackup backup;
    backup.CopyFrom(axe);
    axe.SetParent({});
    // The shelf moves up by 1 while the axe is detached. The backup restores parent and local
    // place, giving (1, 1, 0) and not the old world position.
    Object("Shelf").GetTransform().SetPosition(UP);
    backup.CopyTo(axe);
    EXPECT_TRUE(IsNear(axe.Position(), {1, 1, 0}));
}

TEST_F(ToolsTest, WalkersPlanRoundARelocatedObjectWhereItNowStands) {
    Load(R"(
- {static: true, at: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}
- {at: [0, 4, 0], NavMeshBounds: {size: [40, 12, 40]}}
- {name: DLK, at: [0, 0, 5], children: [{at: [0, 1.5, 0], NavMeshObstacle: {size: [50, 3, 3]}}]}
)");
    // The obstacle is 50 wide in a walkable area of 40, so there is no way round it. Paths run 3
    // to either side of z, which takes them right across its depth of 3.
    const auto isOpen = [](float z) { return Navigation::FindPath({0, 0, z - 3}, {0, 0, z + 3}).reachesGoal; };
    EXPECT_FALSE(isOpen(5));
    EXPECT_TRUE(isOpen(-8));

    // No frame runs between the move and the next paths, so they must already reckon with the new
    // place.
    Tools::Relocate(Object("DLK"), {0, 0, -8}, NO_ROTATION);
    EXPECT_TRUE(isOpen(5));
    EXPECT_FALSE(isOpen(-8));
}

using SoundFXTest = EngineTest;

TEST_F(SoundFXTest, AKnownNameCutsOffTheSoundAndAnUnknownOneDoesNot) {
    // There is no SoundFX in the scene yet, and the call must simply pass.
    SoundFX::Play("denied");
    Load("- {name: Sounds, AudioSource: {}, SoundFX: {audioClips: [sounds/denied.ogg, sounds/notification.ogg]}}");
    const AudioSource& source = Get<AudioSource>("Sounds");
    SoundFX::Play("denied");
    SoundFX::Play("notification");
    // This name is not among the clips, so the notification has to go on playing.
    SoundFX::Play("fanfare");
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip()->Name(), "notification");
}

}  // namespace
}  // namespace com::brantov::vorlune
