/*
 * Draws small scenes into an offscreen picture and checks colours at chosen points along with the
 * renderer's counts. Seen draws one picture and reads one point of it; Shows compares that with a
 * colour. Every such call therefore moves on whatever counts pictures, and Stats and Capture refer
 * to the picture drawn last. Several tests prove that something was left out by comparing triangle
 * counts before and after a change, while a colour check makes sure that what can be seen is still
 * there. The order of these calls is part of each test.
 */
#include "engine/render/Display.h"

#include "engine/device/Device.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DrawLists.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/RestingCasters.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int SIZE = 64;
constexpr Vec3 RED{1, 0, 0};
constexpr Vec3 GREEN{0, 1, 0};
constexpr Vec3 BLUE{0, 0, 1};

class DisplayTest : public EngineTest {
protected:
    /// Draws a picture, and returns the colour at that point of the viewport.
    Vec3 Seen(Vec2 point = Vec2(0.5f)) {
        display.Draw();
        // The point runs from 0 up to but not including 1, since 1 would fall on texel 64 of 64.
        return display.Capture().Texel(static_cast<int>(point.x * SIZE), static_cast<int>(point.y * SIZE)).ToVec4();
    }

    testing::AssertionResult Shows(Vec3 color, Vec2 point = Vec2(0.5f)) { return IsNear(Seen(point), color, 0.1f); }

    Display display{{.size = {SIZE, SIZE}, .isOffscreen = true}};
};

TEST_F(DisplayTest, SolidThingsHideEachOtherAndWhatIsHeldHidesAll) {
    // With no camera loaded the picture is black.
    EXPECT_TRUE(Shows(Vec3(0)));
    // Hand stands behind the wall's front and still shows, because its layer is drawn over the
    // rest. Behind is mirrored by a negative scale, which turns its winding round, and must not
    // vanish for it. Red #f00000 is about 0.94, within the tolerance of 0.1.
    Load(R"(
- Camera: {}
- {name: Wall, static: true, at: [0, 0, 2], Model: {surface: Emissive, color: "#f00000", parts: {box: [9, 9, 1]}}}
- {name: Behind, at: [0, 0, 4], scale: [-1, 1, 1], Model: {surface: Emissive, parts: {quad: [9, 9]}}}
- name: Hand
  layer: FirstPerson
  at: [1, 1, 3]
  Model: {surface: Emissive, color: "#00ff00", parts: {box: [1, 1, 1]}}
)");
    PropertyBlock block;
    block.SetColor("_Tint", {0, 0, 1});
    // The block tints this one renderer blue without touching its material.
    Get<Renderer>("Behind").SetPropertyBlock(block);
    EXPECT_TRUE(Shows(RED));
    EXPECT_TRUE(Shows(GREEN, {0.8f, 0.8f}));
    Object("Wall").SetActive(false);
    EXPECT_TRUE(Shows(BLUE));

    Fog& fog = Global<Fog>();
    fog.enabled = true;
    fog.density = 5;
    fog.color = {0, 1, 0};
    EXPECT_TRUE(Shows(GREEN));
}

TEST_F(DisplayTest, StaticAndMovingThingsCastShadowsWhileTheyAreOn) {
    // The camera looks straight down at the floor below it. The block stands 5.8 to the side and 8
    // up, on the line to the sun, so that its shadow falls on the very point Seen reads and its
    // body stays out of the way.
    Load(R"(
- Environment: {sky: {time: 13, sunYaw: 90}}
- {at: [0, 2, 0], rotate: [90, 0, 0], Camera: {}}
- {static: true, Model: {color: "#999999", parts: {box: [20, 0.1, 20]}}}
- {name: Static, static: true, at: [5.8, 8, 0], Model: {parts: {box: [1, 1, 1]}}}
- {name: Moving, active: false, at: [5.8, 8, 0], Model: {parts: {box: [1, 1, 1]}}}
- {name: Lamp, active: false, at: [0, 1, 0], Light: {}}
)");
    const float shaded = Seen().r;
    Object("Static").SetActive(false);
    EXPECT_GT(Seen().r, shaded + 0.15f);
    // The moving block takes the static one's place, so both ways of casting must give the same
    // shade.
    Object("Moving").SetActive(true);
    EXPECT_NEAR(Seen().r, shaded, 0.01f);
    Object("Lamp").SetActive(true);
    EXPECT_GT(Seen().r, shaded + 0.15f);
}

TEST_F(DisplayTest, WhatKeepsStillCastsFromTheStaticMapUntilItMovesOrGoes) {
    Load(R"(
- Environment: {sky: {time: 13, sunYaw: 90}}
- {at: [0, 2, 0], rotate: [90, 0, 0], Camera: {}}
- {static: true, Model: {color: "#999999", parts: {box: [20, 0.1, 20]}}}
- {name: Block, at: [5.8, 8, 0], Model: {parts: {box: [1, 1, 1]}}}
)");
    const float shaded = Seen().r;
    Transform& block = Object("Block").GetTransform();
    // Moved 8 m along z the block shades another spot, which gives the lit value for the end of
    // the test.
    block.SetPosition({5.8f, 8, 8});
    const float lit = Seen().r;
    EXPECT_GT(lit, shaded + 0.15f);

    block.SetPosition({5.8f, 8, 0});
    EXPECT_NEAR(Seen().r, shaded, 0.02f);
    // Counted while the block has just moved and is drawn into a shadow map for this picture.
    const int whileMoving = display.Stats().triangles;
    // After this many pictures without motion the block counts as resting. The shade stays the
    // same while fewer triangles are drawn, as the static map now holds its shadow.
    for (int picture = 0; picture < gl::RestingCasters::STILL_PICTURES; ++picture) display.Draw();
    EXPECT_NEAR(Seen().r, shaded, 0.02f);
    EXPECT_LT(display.Stats().triangles, whileMoving);

    // The static map has to be renewed too, or the shadow of the missing block would remain.
    Object("Block").SetActive(false);
    EXPECT_NEAR(Seen().r, lit, 0.02f);
}

TEST_F(DisplayTest, APaintedPictureLeavesTheGpuWhileItIsNotShownButOneFromAFileStays) {
    AddFile("red.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#f00"/></svg>)");
    Load(R"(
- Camera: {}
- {name: Sign, at: [0, 0, 2], Model: {surface: Emissive, parts: {quad: [9, 9]}, material: {texture: red.svg}}}
)");
    EXPECT_TRUE(Shows(RED));
    const std::int64_t whileShown = Global<Device>().graphicsMemory;
    Object("Sign").SetActive(false);
    Run(30);
    // This check also draws a picture after the wait, so the memory is read when the display has
    // had its chance to let go.
    EXPECT_FALSE(Shows(RED));
    EXPECT_EQ(Global<Device>().graphicsMemory, whileShown) << "the GPU holds the only copy";

    Object("Sign").SetActive(true);
    // Once edited, the texture has texels of its own to upload again, so its copy on the GPU can
    // be given up while the sign is hidden.
    std::ranges::fill(LoadAsset<Texture>("red.svg")->EditTexels(), 255);
    EXPECT_TRUE(Shows(Vec3(1)));
    Object("Sign").SetActive(false);
    Run(30);
    EXPECT_FALSE(Shows(Vec3(1)));
    EXPECT_LT(Global<Device>().graphicsMemory, whileShown);
    Object("Sign").SetActive(true);
    EXPECT_TRUE(Shows(Vec3(1)));
    // Shown again, it takes exactly the memory it took before.
    EXPECT_EQ(Global<Device>().graphicsMemory, whileShown);
}

TEST_F(DisplayTest, APictureDrawnAnewLargerTakesThePlaceOfItsSmallerCopyOnTheGpu) {
    AddFile("red.svg", R"(<svg width="200" height="200"><rect width="200" height="200" fill="#f00"/></svg>)");
    Load(R"(
- Camera: {}
- {name: Sign, at: [0, 0, 2], Model: {surface: Emissive, parts: {quad: [9, 9]}, material: {texture: red.svg}}}
)");
    const Asset<Texture> small = LoadAsset<Texture>("red.svg");
    // A reference into the material, so assigning to it below changes what the sign shows.
    Asset<Texture>& shown = Get<Renderer>("Sign").GetMaterial()->texture;
    EXPECT_TRUE(Shows(RED));
    // Both textures stay owned by the test. What frees memory on the GPU is therefore that one is
    // no longer drawn, not that its object is gone.
    const Asset<Texture> large = std::make_shared<Texture>(small->AtSize({400, 400}));
    shown = large;
    EXPECT_TRUE(Shows(RED));
    // Right after the change both copies are still there, which makes this the upper mark.
    const std::int64_t both = Global<Device>().graphicsMemory;
    for (int i = 0; i < 3; ++i) {
        // Drawing goes on between the waits, so the larger copy stays in use while the smaller one
        // goes unused.
        Run(10);
        EXPECT_TRUE(Shows(RED));
    }
    EXPECT_LT(Global<Device>().graphicsMemory, both) << "only the larger copy is left";

    // Wanted again, the smaller one is drawn from its file anew.
    shown = small;
    EXPECT_TRUE(Shows(RED));
    // The larger copy has only just gone out of use, so the two are held together again.
    EXPECT_EQ(Global<Device>().graphicsMemory, both);
}

TEST_F(DisplayTest, WhatNearThingsHideIsLeftOutAndWhatShowsThroughAGapStaysIn) {
    // The boxes end at x = -0.6 and 0.6. Through that gap, past the back of the wall at z = 6.5,
    // the eye sees about 3.7 to either side at z = 40, enough for a sphere of radius 3 in the
    // middle.
    Load(R"(
- Camera: {}
- name: Wall
  static: true
  at: [0, 0, 6]
  Model: {surface: Emissive, color: "#f00000", parts: [{box: [20, 40, 1], at: [-10.6, 0, 0]}, {box: [20, 40, 1], at: [10.6, 0, 0]}]}
- {name: Far, at: [0, 0, 40], Model: {surface: Emissive, color: "#00ff00", faceted: true, parts: {sphere: 3, sides: 96, copies: [[0, 0, 0], [0, 0, 0.5]]}}}
)");
    const auto isGreen = [](Vec3 color) { return color.g > 0.8f && color.r < 0.3f; };
    EXPECT_TRUE(isGreen(Seen()));
    EXPECT_TRUE(Shows(RED, {0.2f, 0.5f}));
    const int throughTheGap = display.Stats().triangles;

    // Having found nothing to leave out, it asks again within a few pictures.
    Object("Far").GetTransform().SetPosition({8, 0, 40});
    for (int picture = 0; picture < 12; ++picture) display.Draw();
    EXPECT_TRUE(Shows(RED, {0.67f, 0.5f}));
    // Nearly all triangles belong to the two sphere copies, so less than half remain once they are
    // left out.
    EXPECT_LT(display.Stats().triangles, throughTheGap / 2);

    Object("Wall").SetActive(false);
    // The first picture without the wall must show the sphere, without waiting for a later test of
    // what is hidden. The tenth allowed below covers the triangles of the wall itself.
    EXPECT_TRUE(isGreen(Seen({0.67f, 0.5f})));
    EXPECT_GT(display.Stats().triangles, throughTheGap * 9 / 10);
}

TEST_F(DisplayTest, WhatComesIntoViewBehindAWallIsLeftOutAtOnceWhileTheTestRests) {
    Load(R"(
- Camera: {}
- name: Wall
  static: true
  at: [0, 0, 6]
  Model: {surface: Emissive, color: "#f00000", parts: [{box: [20, 40, 1], at: [-10.6, 0, 0]}, {box: [20, 40, 1], at: [10.6, 0, 0]}]}
- {name: Far, at: [0, 0, 40], Model: {surface: Emissive, color: "#00ff00", faceted: true, parts: {sphere: 3, sides: 96, copies: [[0, 0, 0], [0, 0, 0.5]]}}}
- {name: Behind, active: false, at: [-8, 0, 40], Model: {surface: Emissive, color: "#0000ff", faceted: true, parts: {sphere: 3, sides: 96, copies: [[0, 0, 0], [0, 0, 0.5]]}}}
)");
    // Nothing was left out, so the test rests; the eye turning to far more than it let through wakes it.
    EXPECT_TRUE(Shows(RED, {0.2f, 0.5f}));
    const int throughTheGap = display.Stats().triangles;
    // Behind has as many triangles as Far and is covered by the left box. Drawing it would nearly
    // double the count, so a rise below a tenth shows that it was left out in the very next
    // picture.
    Object("Behind").SetActive(true);
    EXPECT_TRUE(Shows(RED, {0.2f, 0.5f}));
    EXPECT_LT(display.Stats().triangles, throughTheGap * 11 / 10);
}

TEST_F(DisplayTest, TheNextRoomIsLeftOutWhereTheWallsOfThisOneHideIt) {
    // Both spheres lie behind a wall that fills the view, so with it hardly more than the wall's
    // own few triangles should be drawn.
    Load(R"(
- Camera: {}
- {name: Wall, static: true, at: [0, 0, 2], Model: {surface: Emissive, color: "#f00000", parts: {box: [20, 20, 0.2]}}}
- static: true
  Model: {surface: Emissive, color: "#00ff00", parts: {sphere: 1, sides: 96}}
  copies: [{at: [0, 0, 7]}, {at: [2.5, 0, 7]}]
)");
    EXPECT_TRUE(Shows(RED));
    const int hidden = display.Stats().triangles;
    Object("Wall").SetActive(false);
    EXPECT_TRUE(Shows(GREEN));
    // Multiplying the hidden count avoids a rounded division.
    EXPECT_LT(hidden * 4, display.Stats().triangles);
}

TEST_F(DisplayTest, SmallThingsBehindAWallAreLeftOutTogetherAndThoseInSightAreDrawn) {
    // The wall ends at x = -0.3, so the small boxes at x = -2.2 lie behind it and those at 1.6
    // show beside it.
    Load(R"(
- Camera: {}
- {name: Wall, static: true, at: [-10.3, 0, 2], Model: {surface: Emissive, color: "#f00000", parts: {box: [20, 20, 0.2]}}}
- static: true
  Model: {surface: Emissive, color: "#f00000", parts: {sphere: 1, sides: 96}}
  copies: [{at: [-3, 0, 8]}, {at: [-5, 0, 8]}]
# A handle, a hinge and a latch behind the wall, and three more in sight.
- name: Hidden
  children:
    - Model: {surface: Emissive, color: "#00ff00", shadows: Off, parts: {box: [0.3, 0.3, 0.3]}}
      copies: [{at: [-2.2, 0, 6]}, {at: [-2.2, 0, 6.4]}, {at: [-2.2, 0, 6.8]}]
- Model: {surface: Emissive, color: "#0000ff", shadows: Off, parts: {box: [0.3, 0.3, 0.3]}}
  copies: [{at: [1.6, 0, 6]}, {at: [1.6, 0, 6.4]}, {at: [1.6, 0, 6.8]}]
)");
    EXPECT_TRUE(Shows(RED, {0.2f, 0.5f}));
    EXPECT_TRUE(Shows(BLUE, {0.73f, 0.5f}));
    const int withHidden = display.Stats().triangles;
    Object("Hidden").SetActive(false);
    EXPECT_TRUE(Shows(BLUE, {0.73f, 0.5f}));
    // An exact match: the hidden boxes added no triangle even while they were active.
    EXPECT_EQ(display.Stats().triangles, withHidden);
}

TEST_F(DisplayTest, AChunkLeavesOutWhatOfItIsOutOfSight) {
    // Both spheres are static and stand on the line of sight. From z = -6 both are ahead; from z =
    // 7 the one at 2 is behind the eye.
    Load(R"(
- {name: Eye, at: [7, 0, -6], Camera: {}}
- static: true
  Model: {surface: Emissive, color: "#00ff00", parts: {sphere: 1.6, sides: 64}}
  copies: [{name: Ahead, at: [7, 0, 12]}, {name: Behind, at: [7, 0, 2]}]
)");
    EXPECT_TRUE(Shows(GREEN));
    const int both = display.Stats().triangles;
    Object("Eye").GetTransform().SetPosition({7, 0, 7});
    EXPECT_TRUE(Shows(GREEN));
    // The spheres are equal, so dropping one halves the count, and six tenths leaves a margin.
    EXPECT_LT(display.Stats().triangles, both * 6 / 10);
}

TEST_F(DisplayTest, AThingFarOffIsDrawnCoarseWhereTheDifferenceWouldNotShow) {
    // Shadows are off so that the count holds the wheel's mesh in the picture alone.
    Load(R"(
- Camera: {}
- {name: Wheel, at: [0, 0, 1.5], Model: {surface: Emissive, shadows: Off, parts: {cylinder: [0.33, 0.2], sides: 48, axis: z}}}
)");
    EXPECT_TRUE(Shows(Vec3(1)));
    // Replaced after each distance, so every step away must be coarser than the one before, not
    // just coarser than the nearest.
    int finer = display.Stats().triangles;
    const int near = finer;
    for (const float distance : {3.5f, 8.0f}) {
        Object("Wheel").GetTransform().SetPosition({0, 0, distance});
        EXPECT_TRUE(Shows(Vec3(1)));
        EXPECT_LT(display.Stats().triangles, finer) << "coarser still at " << distance << " m";
        finer = display.Stats().triangles;
    }
    EXPECT_LT(finer * 2, near);
}

TEST_F(DisplayTest, AWireFarOffStaysAPixelWideAndDoesNotBreakIntoDashes) {
    // Two millimetres thick, 40 m off, where a pixel is some 70 cm wide: slanting, so that it crosses rows too.
    Load(R"(
- Camera: {}
- {name: Wire, static: true, Model: {surface: Emissive, color: "#ff0000", parts: {tube: [[-60, -6, 40], [60, 9, 40]], radius: 0.001, sides: 4}}}
)");
    display.Draw();
    const auto picture = display.Capture();
    int gaps = 0;
    // The middle half is 32 columns, over which the wire, rising one in eight, crosses about four
    // rows. Changing rows is where a line thinner than a pixel would break up.
    for (int x = SIZE / 4; x < SIZE * 3 / 4; ++x) {
        bool shows = false;
        for (int y = 0; y < SIZE; ++y) {
            const Vec4 seen = picture.Texel(x, y).ToVec4();
            // Red is compared with the other two channels, so a bright background does not count
            // as wire.
            shows = shows || seen.r > std::max(seen.g, seen.b) + 0.2f;
        }
        gaps += !shows;
    }
    EXPECT_EQ(gaps, 0);
}

TEST_F(DisplayTest, AMovingThingCastsItsCoarseMeshIntoTheSmallShadowMap) {
    // The narrow field of view keeps the pole itself out of the picture, so whatever it adds to
    // the count is its shadow.
    Load(R"(
- Environment: {sky: {time: 13, sunYaw: 90}}
- {at: [0, 2, 0], rotate: [90, 0, 0], Camera: {fieldOfView: 5}}
- {static: true, Model: {color: "#999999", parts: {box: [20, 0.1, 20]}}}
- {name: Pole, at: [5.8, 8, 0], Model: {parts: {cylinder: [0.33, 1], sides: 48}}}
)");
    Seen();
    // A centimetre is enough to make the pole a moving caster again, and leaves the shadow on the
    // point that is read.
    Object("Pole").GetTransform().SetPosition({5.8f, 8, 0.01f});
    const float shaded = Seen().r;
    const int withPole = display.Stats().triangles;
    Object("Pole").SetActive(false);
    EXPECT_GT(Seen().r, shaded + 0.15f);
    EXPECT_GT(withPole, display.Stats().triangles);
    // With 48 sides, two triangles for the wall and one in each cap make 48 * 4 = 192, so fewer
    // than 96 may be cast.
    EXPECT_LT(withPole - display.Stats().triangles, 48 * 4 / 2) << "the true mesh would cast twice as many";
}

TEST_F(DisplayTest, AFiguresPartsThatLookAlikeAreDrawnAtOnceWithTheSamePixelsAndShowOrHideAlone) {
    // The same parts twice, once under an animator: each stays where its own bone puts it.
    const auto figure = [](std::string_view name, std::string_view component) {
        // Doubled braces come out of the formatting as single ones; {0} is the figure's name and
        // {1} a further line of the object. The hat takes the figure's name as well, so that it
        // can be found on its own.
        return fmt::format(R"(
- name: {0}
  active: false
  {1}
  children:
    - {{at: [0, 0.8, 0], rotate: [0, 30, 10], Model: {{parts: {{box: [0.5, 0.8, 0.3]}}}}}}
    - at: [0.4, 0.9, 0]
      rotate: [40, 0, 0]
      Model: {{color: "#ff0000", parts: {{capsule: [0.08, 0.6]}}}}
      children: [{{name: {0}Hat, at: [0, 0.6, 0], scale: 1.5, Model: {{color: "#00ff00", parts: {{sphere: 0.12}}}}}}]
    - {{at: [-0.5, 1.2, 0], Model: {{surface: Emissive, tint: "#0000ff", parts: {{box: [0.3, 0.3, 0.05]}}}}}}
)",
                           name, component);
    };
    Load(R"(
- Environment: {sky: {time: 10, sunYaw: 60}}
- {at: [0, 1.5, -4], rotate: [15, 0, 0], Camera: {}}
- {static: true, Model: {color: "#999999", parts: {box: [20, 0.1, 20]}}}
)" + figure("Plain", "static: false") +
         figure("Animated", "Animator: {}"));
    // Moving, so that it casts into the small shadow map.
    const auto picture = [&](std::string_view name) {
        Transform& root = Object(name).GetTransform();
        // The figure returns to its place just before the last picture, so both figures are
        // captured at the same spot while still counted as moving.
        root.SetPosition({0, 0, 0.01f});
        Seen();
        root.SetPosition({0, 0, 0});
        Seen();
        return display.Capture();
    };
    Object("Plain").SetActive(true);
    const Texture apart = picture("Plain");
    // Read before anything else is drawn, since the next picture replaces the counts.
    const int drawsApart = display.Stats().drawCalls;
    Object("Plain").SetActive(false);
    Object("Animated").SetActive(true);
    const Texture together = picture("Animated");
    EXPECT_TRUE(std::ranges::equal(apart.Texels(), together.Texels()));
    // In the picture and in the small shadow map, the three plain parts go in one draw each; the sign is tinted.
    EXPECT_EQ(display.Stats().drawCalls, drawsApart - 4);

    // Hiding one part must change the pixels though it shares a draw, and showing it again must
    // bring back the same ones.
    Object("AnimatedHat").SetActive(false);
    EXPECT_FALSE(std::ranges::equal(picture("Animated").Texels(), together.Texels()));
    Object("AnimatedHat").SetActive(true);
    EXPECT_TRUE(std::ranges::equal(picture("Animated").Texels(), together.Texels()));
}

TEST_F(DisplayTest, AStaticThingShowsWhereItsParentStandsAndFollowsItWhenItMoves) {
    // Turned by 90 degrees, the offset of -3 along z becomes -3 along x, which puts Load at (0, 0,
    // 6), straight before the camera.
    Load(R"(
- Camera: {}
- name: Crate
  at: [3, 0, 6]
  rotate: 90
  children:
    - {name: Load, static: true, at: [0, 0, -3], Model: {surface: Emissive, color: "#00ff00", parts: {box: [1, 1, 1]}}}
)");
    EXPECT_TRUE(Shows(GREEN));
    Transform& crate = Object("Crate").GetTransform();
    // The child is marked static, yet it has to leave the view along with its parent.
    crate.SetPosition({3, 9, 6});
    EXPECT_FALSE(Shows(GREEN));
    crate.SetPosition({3, 0, 6});
    EXPECT_TRUE(Shows(GREEN));
}

TEST_F(DisplayTest, EffectsReadTheirBlockAndSortWithBillboardsUnderTheOverlay) {
    // The colour comes from the material's properties and the mask from the property block, so the
    // effect needs both to reach it.
    AddFile("veil.glsl",
            "uniform vec3 _Color; uniform sampler2D _Mask;"
            "vec4 Shade() { return vec4(_Color, texture(_Mask, vUv).r); }");
    AddFile("broken.glsl", "vec4 Shade() { return nonsense; }");
    Load(R"(
- Camera: {}
- {name: Veil, at: [0, 0, 2], Model: {parts: {quad: [9, 9]}, material: {shader: veil.glsl, properties: {_Color: [1, 0, 0]}}}}
- {at: [0, 0, 1], Model: {parts: {quad: [9, 9]}, material: {shader: broken.glsl}}}
)");
    // A single texel that serves as the veil's alpha: at 0 the veil lets the chip behind it
    // through, at 255 it covers it.
    const auto mask = std::make_shared<Texture>(1, 1, TextureFormat::Single);
    PropertyBlock block;
    block.SetTexture("_Mask", mask);
    Get<Renderer>("Veil").SetPropertyBlock(block);
    const Tracked owner;
    Billboard chip{.position = {0, 0, 3}, .color = {0, 1, 0}, .shape = BillboardShape::Chip};
    // The chip is captured by reference, so moving it below changes the next picture without a new
    // subscription.
    Global<DrawLists>().onBillboards.Subscribe(&owner, [&](BillboardList& list) { list.Add(chip); });

    EXPECT_TRUE(Shows(GREEN));
    mask->EditTexels()[0] = 255;
    EXPECT_TRUE(Shows(RED));
    // In front of the veil at z = 2 now, the chip must be drawn after it, which shows that effects
    // and billboards are sorted together by depth.
    chip.position.z = 1.5f;
    EXPECT_TRUE(Shows(GREEN));

    Global<DrawLists>().onOverlay.Subscribe(&owner, [](OverlayList& list) {
        const auto corner = [](float x, float y) { return OverlayVertex{.position = {x, y}, .color = {0, 0, 1}}; };
        // The triangle stands on the edge where y is 0 and reaches to the middle, so it covers the
        // point at 0.1 and leaves the one at 0.95 to the veil.
        list.AddTriangles(std::array{corner(0, 0), corner(SIZE, 0), corner(SIZE / 2.0f, SIZE / 2.0f)});
    });
    EXPECT_TRUE(Shows(BLUE, {0.5f, 0.1f}));
    EXPECT_TRUE(Shows(RED, {0.5f, 0.95f}));
    // The broken shader is reported once although many pictures were drawn, and its quad, nearest
    // to the eye, hid nothing.
    EXPECT_EQ(TakeLog("broken.glsl"), 1);
}

TEST_F(DisplayTest, DebugLinesShowOnlyOnRequestAndForTheirTime) {
    Load(R"(
- Camera: {fieldOfView: 90}
- {at: [0, 0, 4], Model: {surface: Emissive, color: "#f00000", parts: {quad: [9, 9]}}}
)");
    DebugLines& lines = Global<DebugLines>();
    // With a field of view of 90 degrees, 64 rows span 2 m at a distance of 1 m. One row is 2 / 64
    // high, and its middle is 1 / 64 above the centre, so the line fills the row that is read
    // instead of running between two.
    const float middleOfARow = 1.0f / SIZE;
    lines.Draw({-1, middleOfARow, 1}, {1, middleOfARow, 1}, {0, 1, 0}, 0.5f);
    EXPECT_TRUE(Shows(RED));
    // The line was given while lines were hidden and is kept all the same. Its half second runs
    // from that call, so it shows after 0.4 s and is gone after 0.6 s.
    lines.areShown = true;
    Run(0.4f);
    EXPECT_TRUE(Shows(GREEN));
    Run(0.2f);
    EXPECT_TRUE(Shows(RED));
}

}  // namespace
}  // namespace engine
