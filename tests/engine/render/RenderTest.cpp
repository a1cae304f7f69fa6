/*
 * Checks the parts of rendering that can be judged by numbers: camera projection, textures,
 * terrain heights, light probes, baked light and the choice of resolution. Tests that need a
 * scene, files or the log run on the engine fixture, while the light grid and the resolution
 * governor are built directly and fed by hand. Expected values come from simple geometry or from
 * pictures whose colours are known.
 */
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/LightGrid.h"
#include "engine/render/LightProbes.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ResolutionGovernor.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using RenderTest = EngineTest;

TEST_F(RenderTest, CameraPointsRaysAndMatricesAgree) {
    // The screen is twice as wide as high, which gives the camera an aspect of 2.
    Global<Device>().screenSize = {200, 100};
    Load("- {name: Eye, at: [1, 2, 3], rotate: 90, Camera: {fieldOfView: 90}}");
    const Camera& camera = Get<Camera>("Eye");
    // Turned by 90 degrees, the eye looks along +x and its right is -z. At depth 4, a 90 degree
    // view reaches 4 up and 8 to the right, so the top right corner is (1 + 4, 2 + 4, 3 - 8).
    const Vec3 topRight{5, 6, -5};
    EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint({200, 100, 4}), topRight));
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint(topRight), {200, 100, 4}));
    EXPECT_TRUE(IsNear(camera.ViewportPointToRay({1, 1}).direction, glm::normalize(Vec3(1, 1, -2))));
    // This point lies one unit behind the eye, which must show as a negative depth.
    EXPECT_LT(camera.WorldToViewportPoint({0, 2, 3}).z, 0);
    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(topRight, 1);
    // In the corner of the view x / w and y / w are both 1, and w is the depth of 4, so all three
    // are 4.
    EXPECT_TRUE(IsNear({clip.x, clip.y, clip.w}, Vec3(4)));
}

TEST_F(RenderTest, TheMainCameraIsTheLatestOfTheHighestPriority) {
    Load("[{name: Intro, Camera: {priority: 1}}, {name: Menu, Camera: {}}, {name: Head, Camera: {}}]");
    // Each pass switches off the current main camera to uncover the next. Intro wins by priority,
    // then Head beats Menu because it comes later in the file.
    for (const char* name : {"Intro", "Head", "Menu"}) {
        EXPECT_EQ(Camera::Main()->Name(), name);
        Object(name).SetActive(false);
    }
    EXPECT_FALSE(Camera::Main());
}

TEST_F(RenderTest, PicturesLoadFromTheBottomUpAndDamagedOnesAreReported) {
    AddFile("flag.svg", R"(<svg width="8" height="4"><rect width="8" height="2" fill="#f00"/></svg>)");
    const Asset<Texture> flag = LoadAsset<Texture>("flag.svg");
    EXPECT_EQ(flag->NominalSize(), Vec2(8, 4));
    // Row 0 is the bottom row, so the red band at the top of the drawing is found in the last row.
    EXPECT_EQ(flag->Texel(0, flag->Height() - 1), Color(1, 0, 0, 1)) << "drawn when first asked for";
    // Without a stated size, a vector picture is drawn on loading to learn it.
    AddFile("pennant.svg", R"(<svg viewBox="0 0 6 3"><rect width="6" height="3" fill="#00f"/></svg>)");
    const Asset<Texture> pennant = LoadAsset<Texture>("pennant.svg");
    EXPECT_EQ(pennant->NominalSize(), Vec2(6, 3));
    EXPECT_EQ(pennant->Texel(0, 0), Color(0, 0, 1, 1));
    ASSERT_TRUE(flag->AtSize({16, 8}).Save(TempFolder() / "flag.png"));
    // The pictures saved below can be loaded by name only once their folder belongs to the
    // content.
    Global<Content>().AddFolder(TempFolder());
    const Asset<Texture> saved = LoadAsset<Texture>("flag.png");
    // At 16 by 8 the red band fills rows 4 to 7, and the rows below were left undrawn and so stay
    // transparent.
    EXPECT_EQ(saved->Texel(15, 7), Color(1, 0, 0, 1));
    EXPECT_EQ(saved->Texel(15, 0).a, 0);
    // A tile's picture is a JPEG, which keeps no alpha.
    ASSERT_TRUE(flag->AtSize({16, 8}).Save(TempFolder() / "flag.jpg"));
    const Asset<Texture> tile = LoadAsset<Texture>("flag.jpg");
    // JPEG loses some detail, so red is only nearly 1 here.
    EXPECT_NEAR(tile->Texel(8, 6).r, 1, 0.05);
    EXPECT_EQ(tile->Texel(8, 1).a, 1);
    // A picture from a file reads its texels again after letting them go, but not once it has been painted over.
    Texture painted = *saved;
    saved->LetTexelsGo();
    EXPECT_EQ(saved->Texel(15, 7), Color(1, 0, 0, 1));
    // This sets the red byte of the bottom left texel, where the file holds no red band. Reading 1
    // after LetTexelsGo shows that the paint was kept and the file not read again.
    painted.EditTexels()[0] = 255;
    painted.LetTexelsGo();
    EXPECT_EQ(painted.Texel(0, 0).r, 1);

    AddFile("torn.png", "no picture");
    Load("- Model: {parts: {quad: [1, 1]}, material: {texture: torn.png}}");
    // A damaged picture costs one log entry, but the scene that uses it still loads.
    EXPECT_EQ(TakeLog("torn.png"), 1);
}

TEST_F(RenderTest, TerrainHeightsLieOnItsMesh) {
    Load("- {name: Hill, at: [10, 1, 0], Terrain: {size: [4, 2], heights: [[0, 0, 2], [0, 4, 2]]}}");
    const Terrain& hill = Get<Terrain>("Hill");
    const Mesh& mesh = *hill.GetMesh();
    // Two rows of three heights span two cells, each cut into two triangles.
    ASSERT_EQ(mesh.TriangleCount(), 4);
    for (int i = 0; i < 12; i += 3) {
        // Starting at the terrain's own position turns the average of three local corners into a
        // world point. The middle of a triangle also shows whether SampleHeight cuts a cell along
        // the same diagonal as the mesh.
        Vec3 middle(10, 1, 0);
        for (const std::uint32_t index : mesh.Indices().subspan(i, 3)) middle += mesh.Vertices()[index].position / 3.0f;
        EXPECT_NEAR(hill.SampleHeight(middle), middle.y, 1e-4f);
    }
    // Points beyond the edge take the height of the nearest edge: the last corner is 2 high and
    // the terrain stands at 1.
    EXPECT_EQ(hill.SampleHeight({99, 0, 99}), 3);
    EXPECT_NE(LoadError("- Terrain: {heights: [[0, 0], [0]]}"), "");
}

TEST_F(RenderTest, LightProbesReportAtOnceOrInTheNextFrame) {
    const Tracked listener;
    int reports = 0;
    Global<LightProbes>().onRebuilt.Subscribe(&listener, [&] { ++reports; });
    Global<LightProbes>().Rebuild();
    Global<LightProbes>().RebuildAsync();
    // Only Rebuild has reported by now. RebuildAsync leaves its report to a later frame.
    EXPECT_EQ(reports, 1);
    Step(2);
    EXPECT_EQ(reports, 2);
}

TEST(LightGrid, ThinWallsKeepTheSkyOutAndCornersAreDark) {
    MeshBuilder builder;
    builder.BoxBetween({-50, -1, -50}, {50, 0, 50});
    // The hut is turned by 20 degrees so that its walls run aslant to the world axes. It reaches 3
    // units from its middle and is 3 high.
    builder.Place({0, 1.5f, 0}, FromEuler({0, 20, 0})).Box({6, 3, 6});
    const std::shared_ptr<const Mesh> hut = builder.Build();
    const LightGrid grid = LightGrid::Bake(std::array{PlacedMesh{hut.get()}}, {{0, 2, 0}, {8, 3, 8}});
    // Turns each sample point with the hut, so that x counts straight towards a wall.
    const auto at = [&](float x, float y) { return grid.At(FromEuler({0, 20, 0}) * Vec3(x, y, 0)); };

    // The first two points lie 0.3 inside and 0.3 outside the same wall, so light leaking through
    // would show at once.
    EXPECT_LT(at(2.7f, 2.7f).sky, 5);
    EXPECT_GT(at(3.3f, 1).sky, 90);
    EXPECT_GT(at(0, 3.3f).sky, 240);
    // The foot of the wall must be clearly darker than the middle of the floor, while open ground
    // away from the hut has almost no occlusion.
    EXPECT_GT(at(2.8f, 0.2f).occlusion[1], at(0, 0.2f).occlusion[1] + 80);
    EXPECT_LT(at(6, 0.2f).occlusion[1], 5);
}

TEST(ResolutionGovernor, IgnoresHitchesButFollowsLastingLoad) {
    ResolutionGovernor governor;
    // Every tenth frame is a hitch of 300 among frames of 16, and the scale must not react.
    for (int i = 0; i < 200; ++i) governor.NoteFrame(i % 10 == 0 ? 300 : 16);
    EXPECT_EQ(governor.Scale(), 1);
    // The cost follows the number of pixels, which goes with the square of the scale. At 0.72 a
    // frame costs 50 × 0.5184, about 26, and there the governor settles.
    for (int i = 0; i < 200; ++i) governor.NoteFrame(50 * governor.Scale() * governor.Scale());
    EXPECT_FLOAT_EQ(governor.Scale(), 0.72f);
    // The same governor goes on from 0.72, so this shows that it climbs all the way back once the
    // load is gone.
    for (int i = 0; i < 200; ++i) governor.NoteFrame(5);
    EXPECT_EQ(governor.Scale(), 1);
}

}  // namespace
}  // namespace engine
