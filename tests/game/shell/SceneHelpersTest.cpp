/*
 * Loads small scenes from inline YAML, runs them for a set number of frames or seconds and checks
 * what the helper components did to their objects. Simulated time is exact, so delays, turning
 * speeds and frame rates can be worked out beforehand. The later tests set frameTime or terrain
 * data to numbers whose results are easy to follow by hand.
 */
#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Terrain.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "game/shell/helpers/ManipulateLayoutGroup.h"
#include "game/shell/helpers/SceneObjectSwitcher.h"
#include "game/shell/overlays/MasterDebugger.h"
#include "game/shell/overlays/TerrainDetailCopier.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune {
namespace {

using testing::HasSubstr;
using SceneHelpersTest = EngineTest;

TEST_F(SceneHelpersTest, AnEnabledSwitcherAnswersADirectorInAnotherScene) {
    Load("[{name: Director, CutsceneScriptDirector: }]");
    // The empty entry among the targets must be passed over. With the timer at 1, the lamp is
    // still off after 0.9 seconds and on after 1.1.
    Load("[{name: Switcher, SceneObjectSwitcher: {targetObjects: [Lamp, ~], timer: 1}}, {name: Lamp}]");
    auto& director = Get<CutsceneScriptDirector>("Director");
    director.TriggerFalse();
    director.TriggerTrueDelayed();
    Run(0.9f);
    EXPECT_FALSE(Object("Lamp").IsActive());
    Run(0.2f);
    EXPECT_TRUE(Object("Lamp").IsActive());

    Get<SceneObjectSwitcher>("Switcher").SetEnabled(false);
    director.TriggerFalse();
    EXPECT_TRUE(Object("Lamp").IsActive());
}

TEST_F(SceneHelpersTest, MaskAndCanvasFitTheScreen) {
    // The map is 108 units high on 1080 pixels, so ten pixels make one unit and widths of 1920,
    // 2400 and 600 must give 192, 240 and 60.
    for (const auto& [width, scale] : {std::pair(1920, 2.0f), std::pair(2400, 1.5f), std::pair(600, 2.0f)}) {
        Restart();
        // Set after Restart and before Load, so that the components meet this screen from their
        // first frame.
        Global<Device>().screenSize = {width, 1080};
        Load(R"(
- {name: Map, Canvas: {space: World}, UiRect: {size: [1, 108]}, FitWorldCanvasToCamera: }
- {name: Eye, Camera: , children: [{name: Right}, {name: Left}, {name: Nose}]}
- {name: Mask, SCBAScaler: {rightCorner: Right, leftCorner: Left, nose: Nose}}
)");
        Step();
        EXPECT_EQ(Object("Mask").GetTransform().LocalScale(), Vec3(scale));
        EXPECT_TRUE(IsNear(Get<Camera>("Eye").WorldToScreenPoint(Object("Nose").GetTransform().Position()),
                           Vec3(width / 2, 0, 0.07f), 0.1f));
        EXPECT_NEAR(Get<UiRect>("Map").Size().x, width / 10.0, 0.01);
    }
}

TEST_F(SceneHelpersTest, SmallHelpersDoTheirOneThing) {
    Load(R"(
- {name: List, LayoutGroup: {padding: [1, 2, 3, 4]}, ManipulateLayoutGroup: {layoutGroup: .}}
- {name: Fan, SimpleRotationAnimator: {AnimObject: ., Rotation: [0, 90, 0]}}
- {name: Idle, SimpleRotationAnimator: }
- {name: Cheats, AchievementCheater: }
- {name: Rate, Label: , FPSDisplay: {text: .}}
)");
    // Only the right inset may change, from 2 to 10; the others show that the rest of the padding
    // is kept.
    Get<ManipulateLayoutGroup>("List").SetRightPadding(10);
    const Insets padding = Get<LayoutGroup>("List").Padding();
    EXPECT_EQ(Vec4(padding.left, padding.right, padding.top, padding.bottom), Vec4(1, 10, 3, 4));
    // The rate display starts out hidden and has to be switched on before it can show anything.
    ASSERT_FALSE(Object("Rate").IsActive());
    Object("Rate").SetActive(true);
    Run(1);
    // A quarter turn about the y axis within one second takes the forward direction from +z to +x.
    EXPECT_TRUE(IsNear(Object("Fan").GetTransform().Forward(), RIGHT));
    // Inactive objects are searched too, so the object must be gone and not merely hidden.
    EXPECT_FALSE(FindObject("Cheats", Inactive::Include));
    EXPECT_EQ(Get<Label>("Rate").Text(), "60 fps");
}

TEST_F(SceneHelpersTest, TheOverlayShowsRecentRatesAndLinesWithoutLeftovers) {
    Load("[{MasterDebugger: {ShowDebugs: true}, copies: [{name: First}, {name: Second}]}]");
    MasterDebugger& overlay = Get<MasterDebugger>("First");
    frameTime = 0.007f;
    // 1 / 0.007 is 142.857, and the expected 142.8 shows that the digits are cut off, not rounded.
    Step(10);
    EXPECT_THAT(overlay.InfoText(), HasSubstr("FPS:_______________142.8\n"));
    frameTime = 0.0625f;
    // Enough frames at 1/16 second to push the ten faster ones out of the average, which must then
    // be exactly 16.
    Step(600);
    for (int i = 1; i <= 16; ++i) overlay.Log(fmt::format("line {0}.", i));
    EXPECT_THAT(overlay.InfoText(), HasSubstr("FPS:_______________16\nAVG FPS:___________16\n"));
    EXPECT_THAT(overlay.InfoText(), testing::AllOf(HasSubstr("line 2."), testing::Not(HasSubstr("line 1."))));
    EXPECT_FALSE(FindObject("Second"));
}

TEST_F(SceneHelpersTest, CopiedDetailsLieOnATerrainThatIsNotSquare) {
    AddFile("prefabs/bush.yaml", "name: Bush");
    Load(R"(
- name: Ground
  at: [100, 1, 0]
  Terrain: {size: [40, 4], detailWidth: 4, detailHeight: 2, detailPrototypes: {prototype: bush, layer: [[1, 0, 1, 1], [0, 0, 0, 2]]}}
- {name: Copier, TerrainDetailCopier: {copy: true, instanceSkips: 1, terrain: Ground}}
)");
    // Cells are 40 / 4 = 10 wide and 4 / 2 = 2 deep. Skipping one detail before each one placed
    // picks column 2 of row 0, at x 100 + 20, and column 3 of row 1, at x 100 + 30 and z 2. Mixing
    // up width and depth would move both.
    const auto& placed = Object("Copier").GetTransform().Children();
    ASSERT_EQ(placed.size(), 2);
    EXPECT_TRUE(IsNear(placed[0]->Position(), {120, 1, 0}));
    EXPECT_TRUE(IsNear(placed[1]->Position(), {130, 1, 2}));
    EXPECT_EQ(CountLog("Bush placed!"), 2);

    // The layer's numbers add up to five details; at half density two are exported.
    Get<Terrain>("Ground").detailDensity = 0.5f;
    EXPECT_EQ(DetailedObjectInstance::ExportObjects(Get<Terrain>("Ground")).size(), 2);
}

}  // namespace
}  // namespace com::brantov::vorlune
