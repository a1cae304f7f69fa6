/*
 * Builds small scenes from text and measures the result, mostly by shooting rays at the solid
 * geometry and comparing distances. Distance and GroundAt turn a ray into one number, and
 * ExpectRays checks a table of them. Two tests ask EnclosedSight instead, which takes an eye and a
 * camera's frustum and tells whether a box may be in view. The last test loads scenes that cannot
 * be built and checks the error's message.
 */
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Enclosure.h"
#include "scenery/Finish.h"
#include "support/EngineTest.h"

namespace scenery {
namespace {

class Scenery : public EngineTest {
protected:
    /// To the nearest solid thing; 99 without any.
    static float Distance(Vec3 from, Vec3 direction) {
        // Rays end at 50, so 99 cannot be mistaken for a measured distance. A wall further off
        // than 50 counts as nothing, too.
        const auto hit = Physics::Raycast({from, direction}, 50, LayerMask::Of({"Default"}));
        return hit ? hit->distance : 99;
    }

    // Looks down from height 20 and so finds the topmost surface below it; over a hole the result
    // is -79.
    static float GroundAt(float x, float z) { return 20 - Distance({x, 20, z}, -UP); }

    /// A ray that should meet something solid after `distance`.
    struct Ray {
        Vec3 from;
        Vec3 direction;
        float distance;
    };

    static void ExpectRays(std::span<const Ray> rays, float tolerance) {
        for (const Ray& ray : rays) {
            EXPECT_NEAR(Distance(ray.from, ray.direction), ray.distance, tolerance) << "ray " << &ray - rays.data();
        }
    }
};

TEST_F(Scenery, WallsFollowTheRoomsAndOpeningsPierceThem) {
    Load(R"(
- name: Floor
  Storey: {}
  children:
    - {name: Hall, Room: {area: [0, 0, 3, 6]}}
    - {name: Ell, layer: Trigger, BoxCollider: {isTrigger: true}, Room: {area: [[3, 0, 7, 6], [7, 0, 10, 2]]}}
    - {name: Inner, at: [3.2, 0, 4], rotate: 180, Opening: {}}
    - {name: Window, at: [0, 1, 2], Opening: {size: [1, 1]}}
)");
    const Ray rays[] = {
        {{1, 1, 1}, RIGHT, 1.94f},    {{1, 1, 4}, RIGHT, 5.94f},      // beside the door, and through it
        {{1, 2.3f, 4}, RIGHT, 1.94f}, {{4, 1, 1}, RIGHT, 5.94f},      // its lintel; into the wing
        {{1, 1.5f, 2}, -RIGHT, 99},   {{1, 0.5f, 2}, -RIGHT, 0.94f},  // through the window, and under it
        {{1, 1, -2}, FORWARD, 1.76f}, {{1, 1, 1}, UP, 1.6f},         {{1, 1, 1}, -UP, 1},
    };
    ExpectRays(rays, 0.005f);

    // Written at x 3.2, this opening is drawn onto the wall's line at 3. The window comes to rest
    // at -0.09, halfway between the outer wall's faces at 0.06 and -0.24.
    EXPECT_TRUE(IsNear(Object("Inner").GetTransform().Position(), {3, 0, 4}));
    EXPECT_TRUE(IsNear(Object("Inner").GetTransform().Forward(), -RIGHT));
    EXPECT_TRUE(IsNear(Object("Window").GetTransform().Position(), {-0.09f, 1, 2}));
    EXPECT_TRUE(IsNear(Object("Window").GetTransform().Forward(), -RIGHT));

    // An area of two rectangles needs two boxes, so the single collider in the text becomes two,
    // both triggers. They meet at x 6.94 and leave no gap where the parts of the room join.
    const auto volumes = Object("Ell").GetComponents<BoxCollider>();
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_TRUE(IsNear(volumes[0]->WorldBounds().Max(), {6.94f, 2.6f, 5.94f}));
    EXPECT_TRUE(IsNear(volumes[1]->WorldBounds().Min(), {6.94f, 0, 0.06f}));
    EXPECT_TRUE(volumes[1]->IsTrigger());
}

TEST_F(Scenery, StairsCutTheirWellAndLeadUpstairs) {
    for (const char* stairs : {"{run: 4}", "{run: 2.2, turn: Left}", "{run: 2.2, turn: Right}"}) {
        // A fresh start for each shape, so that the stairs of the pass before cannot offer the
        // path.
        Restart();
        Load(fmt::format(R"(
- name: House
  static: true
  children:
    - {{name: Floor, repeat: {{count: 2, step: [0, 2.8, 0]}}, Storey: {{}}, children: [{{Room: {{area: [-4, -3, 4, 8]}}}}]}}
    - {{name: Stairs, Stairs: {0}}}
)",
                         stairs));
        // Leads from the lower floor to the upper one, 2.8 higher. The stairs are the one link
        // between them, so a path shows that the floor above is cut open and the steps can be
        // walked.
        const NavPath path = Navigation::FindPath({3, 0, -2}, {3, 2.8f, 7});
        ASSERT_TRUE(path.reachesGoal) << stairs;
        EXPECT_NEAR(path.corners.back().y, 2.8f, 0.2f) << stairs;
    }
}

TEST_F(Scenery, ARoofHasItsPitchItsHolesAndItsGableWindow) {
    Load(R"(
- name: House
  children:
    - {name: Roof, Roof: {area: [-5, -4, 5, 4], pitch: 45}, children: [{at: [5, 0.5, 0], Opening: {size: [1, 1]}}]}
    - {at: [2, 0, 2], Cutout: {size: [1, 6, 1]}}
)");
    // At 45 degrees the roof rises a metre for each metre inwards, which makes 2 metres from z -3
    // to z -1.
    EXPECT_NEAR(GroundAt(0, -1) - GroundAt(0, -3), 2, 0.01f);
    EXPECT_NEAR(GroundAt(0, 2), GroundAt(0, -2), 0.01f);
    // The cutout stands at 2, 2 and goes right through the roof. The gable's window spans the
    // heights 0.5 to 1.5, so a ray at height 1 leaves through it and one at 2 meets the wall. The
    // other gable has no window and stops the ray at height 1.
    EXPECT_EQ(Distance({2, 0, 2}, UP), 99);
    EXPECT_EQ(Distance({0, 1, 0.1f}, RIGHT), 99);
    EXPECT_NEAR(Distance({0, 2, 0.1f}, RIGHT), 4.7f, 0.01f);
    EXPECT_NEAR(Distance({0, 1, 0.1f}, -RIGHT), 4.7f, 0.01f);
}

TEST_F(Scenery, AFlatRoofsParapetRunsOnlyRoundTheOutside) {
    Load("[{FlatRoof: {area: [[0, 0, 6, 6], [6, 0, 10, 3]]}}]");
    // This ray crosses the seam at x 6 and stops at the parapet's inner face, 0.3 inside the edge:
    // 10 - 0.3 - 1 = 8.7. At z 4.5 the roof ends at x 6, which gives 4.7.
    EXPECT_NEAR(Distance({1, 0.2f, 1.5f}, RIGHT), 8.7f, 0.01f);
    EXPECT_NEAR(Distance({1, 0.2f, 4.5f}, RIGHT), 4.7f, 0.01f);
}

TEST_F(Scenery, LandStaysUnderItsRoadAndCarriesWhatIsScatteredOnIt) {
    AddFile("prefabs/peg.yaml", "name: Peg");
    Load(R"(
- {name: Pegs, Scatter: {prefabs: peg, area: [-20, -20, 20, 20], count: 30, spacing: 2, ground: Land}}
- {name: Road, Road: {points: [[-90, 1, 0], [90, 1, 0]], width: 6}}
- name: Land
  Landscape: {area: [-24, -24, 24, 24], cell: 1, hills: 6, reach: 60, roads: Road, ditches: {road: Road, offset: 6},
              holes: [30, 4, 40, 14]}
)");
    // Just within the road's edge at z 3. The land has hills of 6 and must not rise through the
    // surface there.
    for (float x = -80; x < 80; x += 3.3f) EXPECT_NEAR(GroundAt(x, 2.9f), 1, 0.01f) << x;
    // The ditch runs on one side of the road and lies about a metre below it; at the same offset
    // on the other side the land keeps the road's height.
    EXPECT_NEAR(GroundAt(0.3f, -6), 0, 0.2f);
    EXPECT_NEAR(GroundAt(0.3f, 6), 1, 0.2f);
    EXPECT_EQ(Distance({35, 20, 9}, -UP), 99);

    // Pegs comes before Land in the scene and still has to stand on it. The count is asserted
    // first, since the loop would pass without a single peg.
    ASSERT_EQ(Object("Pegs").GetTransform().Children().size(), 30u);
    for (const Transform* peg : Object("Pegs").GetTransform().Children()) {
        const Vec3 at = peg->Position();
        EXPECT_NEAR(at.y, GroundAt(at.x, at.z), 0.01f);
        EXPECT_GT(std::abs(at.z), 3);
    }
}

TEST_F(Scenery, LaterPatchesOfAYardReplaceEarlierOnes) {
    Load(R"(
- Yard:
    patches:
      - {area: [0, 0, 10, 10], finish: [white, Grass]}
      - {area: [2, 0, 4, 8], finish: [white, Paving], toZ: -2}
      - {area: [6, 6, 8, 8]}
)");
    // The second patch falls from 0 at z 0 to -2 at z 8, so at z 2, a quarter of the way, it lies
    // at -0.5. The third has no finish and leaves a hole.
    EXPECT_NEAR(GroundAt(3, 2), -0.5f, 0.01f);
    EXPECT_EQ(Distance({7, 1, 7}, -UP), 99);
    EXPECT_EQ(Physics::Raycast({{1, 1, 1}, -UP}, 5)->collider->Object().Tag(), "Soft");
    EXPECT_EQ(Physics::Raycast({{3, 1, 1}, -UP}, 5)->collider->Object().Tag(), "");
}

TEST_F(Scenery, ATunnelBendsWithItsCurveAndItsWallsStandBackAtNichesAndPassages) {
    Load(R"(
- name: Tube
  Tunnel: {length: 120, straight: 40, curve: 100, walkways: [1, 1.5], kerb: 0.2, wallHeight: 4, vault: 2,
           niches: [[20, 1]], niche: [2, 2.4, 1]}
  children:
    - {name: Passage, at: [-4.5, 0.2, 30], Opening: {size: [1, 2]}}
)");
    // Walkways of 1 and 1.5 beside a road of 3.5 to each side put the walls at 4.5 on the left and
    // 5 on the right. The crown is at 4 + 2 = 6. In the bend the left wall has the radius 104.5,
    // so a ray along x 0 meets it 30.33 beyond z 40, the root of 104.5² - 100², which is 29.33
    // from z 41. From z 0.5 it lies beyond the ray's 50.
    const Ray rays[] = {
        {{0, 1, 10}, RIGHT, 5},      {{0, 1, 10}, -RIGHT, 4.5f},     // the walls, beyond the walkways
        {{0, 1, 20}, RIGHT, 6},      {{0, 2.8f, 20}, RIGHT, 5},      // the niche, and the wall above it
        {{0, 1, 30}, -RIGHT, 99},    {{0, 1, 10}, UP, 5},            // through the passage; up to the vault's crown
        {{2, 1, 10}, -UP, 1},        {{4.5f, 1, 10}, -UP, 0.8f},     // the road, and the walkway 0.2 higher
        {{0, 1, 0.5f}, FORWARD, 99}, {{0, 1, 41}, FORWARD, 29.33f},  // into the bend, to the wall outside it
    };
    ExpectRays(rays, 0.05f);

    // A quarter of the way round the bend, the tube runs 45 degrees to the right.
    const Vec3 middle{100 * (1 - std::cos(glm::quarter_pi<float>())), 1, 40 + 100 * std::sin(glm::quarter_pi<float>())};
    // Points to the centre of the bend, at right angles to the tube. The place is 40 + 78.5 =
    // 118.5 along the tunnel, just inside its length of 120.
    const Vec3 across = Normalized(Vec3(1, 0, -1));
    EXPECT_NEAR(Distance(middle, across), 5, 0.05f);
    EXPECT_NEAR(Distance(middle, -across), 4.5f, 0.05f);
    EXPECT_TRUE(IsNear(Object("Passage").GetTransform().Forward(), RIGHT));
}

TEST_F(Scenery, FromWithinATunnelTheWorldOutsideShowsOnlyThroughItsPortalAndPassages) {
    Load(R"(
- {name: Eye, Camera: {}}
- Tunnel: {length: 120, straight: 40, curve: 100, niches: [[20, 1]], niche: [2, 2.4, 1.2]}
  children:
    - {at: [-4.5, 0.2, 30], Opening: {size: [1, 2]}}
)");
    const Vec3 bend{100 * (1 - std::cos(0.4f)), 1.7f, 40 + 100 * std::sin(0.4f)};
    const Bounds above{{0, 14, 60}, Vec3(3)};
    const Bounds approach{{0, 2, -40}, Vec3(1)};
    const Bounds gallery{{-7, 1.2f, 30}, {1, 1, 3}};
    const Bounds inNiche{{5.6f, 1, 20}, Vec3(0.2f)};
    // For the gallery seen from z 50, the line of sight crosses the left wall near z 36, while the
    // passage spans 29.5 to 30.5.
    const struct {
        Vec3 eye;
        Vec3 towards;
        const Bounds& box;
        bool mayShow;
    } cases[] = {
        {{0, 1.7f, 60}, {0, 1.7f, 0}, approach, true},     // out of the portal
        {{0, 1.7f, 60}, {0, 20, 90}, above, false},        // the hill above the vault
        {{0, 1.7f, 60}, {0, 1.7f, 100}, approach, false},  // behind the eye
        {{1, 1.7f, 24}, {-7, 1.2f, 32}, gallery, true},    // through the passage
        {{1, 1.7f, 50}, {-7, 1.2f, 30}, gallery, false},   // its wall stands between
        {{0, 1.7f, 10}, {6, 1, 20}, inNiche, true},        // within the walls
        {bend, bend + Vec3(1, 0, 0.2f), above, false},     // in the bend
        {{0, 1.7f, 0.5f}, {0, 20, 60}, above, true},       // in the portal, the eye may see out any way
        {{0, 1.7f, -20}, {0, 14, 60}, above, true},        // outside, all is in sight
    };
    Transform& eye = Object("Eye").GetTransform();
    for (const auto& view : cases) {
        // The camera is placed before its matrices are read, as the frustum has to match this
        // view.
        eye.SetPosition(view.eye);
        eye.LookAt(view.towards);
        const Camera& camera = Get<Camera>("Eye");
        const EnclosedSight sight(view.eye, Frustum(camera.ProjectionMatrix() * camera.ViewMatrix()));
        EXPECT_EQ(sight.MayShow(view.box), view.mayShow) << &view - cases;
    }
}

TEST_F(Scenery, FromWithinARoomOfAnEnclosedStoreyTheRestShowsOnlyThroughItsOpenDoorsWindowsAndShafts) {
    Load(R"(
- {name: Eye, Camera: {}}
- name: Building
  children:
    - name: Floor
      Storey: {enclosed: true}
      children:
        - {name: Hall, Room: {area: [0, 0, 4, 4]}}
        - {name: Study, Room: {area: [4, 0, 8, 4]}}
        - {name: Window, at: [2, 1, 0], Opening: {size: [1, 1]}}
        - {name: StudyWindow, at: [8, 1, 2], Opening: {size: [1, 1]}}
        - name: StudyDoor
          at: [4, 0, 2]
          Opening: {}
          children: [{name: Leaf, Model: {parts: {box: [0.9, 2.05, 0.04], on: [0, 0, 0]}}}]
    - {at: [0, 2.8, 0], Storey: {enclosed: true}, children: [{Room: {area: [0, 0, 8, 4]}}]}
    - {name: Shaft, at: [1, 0, 3], Cutout: {size: [0.8, 6, 0.8]}}
)");
    const Bounds inHall{{3, 0.5f, 3}, Vec3(0.3f)};
    const Bounds inStudy{{6, 1, 2}, Vec3(0.3f)};
    const Bounds street{{2, 1.5f, -6}, Vec3(1)};
    const Bounds garden{{-6, 1.5f, 2}, Vec3(1)};
    const Bounds upstairs{{1, 4.5f, 3}, Vec3(0.2f)};
    const Bounds yard{{12, 1.5f, 2}, Vec3(0.5f)};
    const Bounds shed{{12, 1.5f, 3.5f}, Vec3(0.3f)};
    const Vec3 hall{2, 1.6f, 2};
    // The line to the shed crosses the wall at x 8 near z 3, but the study's window ends at 2.5.
    // From 3, 1.6, 1 the line upstairs reaches the ceiling at 2.6 near x 2.3, outside the shaft,
    // which spans 0.6 to 1.4.
    const struct {
        Vec3 eye;
        Vec3 towards;
        bool isDoorOpen;
        const Bounds& box;
        bool mayShow;
    } cases[] = {
        {hall, {6, 1, 2}, false, inHall, true},
        {hall, {6, 1, 2}, false, inStudy, false},                // the door is shut
        {hall, {6, 1, 2}, true, inStudy, true},                  // and open
        {{3.9f, 1.6f, 2}, {6, 1, 2}, true, street, true},        // in the doorway, the eye may see out any way
        {hall, {2, 1.5f, -6}, false, street, true},              // through the window
        {hall, {-6, 1.5f, 2}, false, garden, false},             // a wall without one
        {hall, {12, 1.5f, 2}, true, yard, true},                 // through the door and the study's window
        {{2, 1.6f, 2.2f}, {12, 1.5f, 3.5f}, true, shed, false},  // through the door, but past the window
        {{1, 1.6f, 3}, {1, 5, 3.1f}, false, upstairs, true},     // up the shaft
        {{3, 1.6f, 1}, {1, 4.5f, 3}, false, upstairs, false},    // the ceiling hides it
        {{-3, 1.6f, 2}, {6, 1, 2}, false, inStudy, true},        // outside, all is in sight
    };
    Transform& eye = Object("Eye").GetTransform();
    for (const auto& view : cases) {
        // Set anew for each view, as the leaf would keep the turn of the one before. At 0 degrees
        // it closes the doorway, at 90 it stands across the wall.
        Object("Leaf").GetTransform().SetLocalEuler({0, view.isDoorOpen ? 90.0f : 0.0f, 0});
        eye.SetPosition(view.eye);
        eye.LookAt(view.towards);
        const Camera& camera = Get<Camera>("Eye");
        const EnclosedSight sight(view.eye, Frustum(camera.ProjectionMatrix() * camera.ViewMatrix()));
        EXPECT_EQ(sight.MayShow(view.box), view.mayShow) << &view - cases;
    }
}

TEST_F(Scenery, RefusesWhatCannotBeBuilt) {
    // Some scenes have parts that do not fit, like the two rooms that share x 2 to 3 or the niches
    // a metre apart. Others have sizes or counts far out of range, which must end in a message
    // instead of being built.
    const std::pair<const char*, const char*> cases[] = {
        {"[{Storey: {}, children: [{name: A, Room: {area: [0, 0, 3, 3]}}, {Room: {area: [2, 0, 5, 3]}}]}]",
         "overlaps the room 'A'"},
        {"[{Storey: {}, children: [{Room: {area: [0, 0, 4, 4]}}, {at: [2, 0, 2], Opening: {}}]}]", "no wall"},
        {"[{Roof: {area: [0, 0, 8, 8]}, children: [{at: [0, 0, 1], Opening: {}}]}]", "does not fit into the gable"},
        {"[{Stairs: {rise: 3, run: 2}}]", "longer run"},
        {"[{Road: {points: [[0, 0, 0]]}}]", "two points"},
        {"[{Road: {points: [[0, 0, 0], [0, 0, 90]], width: 0.00001}}]", "too long"},
        {"[{Fence: {points: [[0, 0, 0], [900000, 0, 0]]}}]", "too long"},
        {"[{Roof: {area: [0, 0, 900000, 8], rafters: true}}]", "too long"},
        {"[{Stairs: {rise: 100000, run: 200000}}]", "too long"},
        {"[{Landscape: {hillWidth: 1e-30}}]", "a metre wide"},
        {"[{Meadow: {area: [[0, 0, 1, 1]], count: -2000000000}}]", "count"},
        {"[{Tunnel: {curve: 8}}]", "tighter"},
        {"[{Tunnel: {niches: [[10, 1], [11, 1]]}}]", "overlap"},
        {"[{Tunnel: {length: 50, niches: [[49.5, -1]]}}]", "not in the tunnel"},
        {"[{Tunnel: {}, children: [{at: [0, 0, 10], Opening: {}}]}]", "no wall"},
        {"[{Storey: {enclosed: true, hasCeiling: false}, children: [{Room: {area: [0, 0, 4, 4]}}]}]", "enclosed"},
    };
    for (const auto& [scene, fault] : cases) EXPECT_THAT(LoadError(scene), testing::HasSubstr(fault));
}

}  // namespace
}  // namespace scenery
