/*
 * Checks where rectangles end up on the screen once anchors, margins, scales, layout groups and
 * canvases have had their say. Most tests load a small tree with LoadOnCanvas and compare screen
 * edges through LiesAt, which places the object afresh at each call, so a test can resize or
 * switch objects and ask again at once. The expected numbers follow from the sizes in the scene
 * text, with y counting upwards from the bottom of the screen.
 */
#include "engine/ui/Layout.h"

#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class LayoutTest : public EngineTest {
protected:
    /// On a screen of one pixel to the unit.
    void LoadOnCanvas(std::string_view children) {
        // A canvas is 1920 by 1080 units on a screen of this shape, so expected edges can be
        // written in units and compared with pixels.
        Global<Device>().screenSize = {1920, 1080};
        Load(fmt::format("- {{name: Canvas, Canvas: {{}}, children: [{}]}}", children));
    }

    // Takes the edges as left, bottom, right, top. The length of the difference covers all four at
    // once, and a miss names the edges found.
    testing::AssertionResult LiesAt(std::string_view name, Vec4 expected) {
        const Rect rect = Layout::Place(Object(name)).ScreenBounds();
        if (glm::length(Vec4(rect.min, rect.max) - expected) < 0.05f) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("{} lies at {}, {} to {}, {}", name, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }
};

TEST_F(LayoutTest, AnchorsPlaceARectangleInItsParent) {
    // A margin reads left, right, top, bottom, so [1, 2, 3, 4] gives 1, 4, 1920 - 2 and 1080 - 3.
    // Without an anchor a sized box is centred: 960 + 10 - 100 = 870 on the left and 540 + 20 - 50
    // = 510 below. Turned by 90 degrees, 200 by 100 covers 100 by 200 on the screen.
    const std::pair<const char*, Vec4> cases[] = {
        {"UiRect: {}", {0, 0, 1920, 1080}},
        {"UiRect: {margin: [1, 2, 3, 4]}", {1, 4, 1918, 1077}},
        {"UiRect: {size: [200, 100], offset: [10, 20]}", {870, 510, 1070, 610}},
        {"UiRect: {anchor: TopRight, size: 100, margin: 40}", {1780, 940, 1880, 1040}},
        {"UiRect: {anchor: BottomLeft, size: 100, pivot: 0.5}", {-50, -50, 50, 50}},
        {"UiRect: {anchor: BottomEdge, size: [0, 80], margin: [20, 10]}", {20, 10, 1900, 90}},
        {"UiRect: {area: [0.5, 0, 1, 0.5], pivot: 0}", {960, 0, 1920, 540}},
        {"UiRect: {anchor: Left, size: [200, 100]}, scale: [0.5, 1, 1], at: [30, 0, 0]", {30, 490, 130, 590}},
        {"UiRect: {size: [200, 100]}, rotate: [0, 0, 90]", {910, 440, 1010, 640}},
    };
    for (const auto& [yaml, expected] : cases) {
        // Starts over for each row, so that "Box" finds the object of this row and not the one
        // before.
        Restart();
        LoadOnCanvas(fmt::format("{{name: Box, {}}}", yaml));
        EXPECT_TRUE(LiesAt("Box", expected)) << yaml;
    }
}

TEST_F(LayoutTest, ACanvasKeepsItsHeightOnWideScreensAndItsWidthOnNarrowOnes) {
    LoadOnCanvas("{name: Box, UiRect: {}}");
    // 1680 by 720 keeps 1080 units of height, a factor of 1.5, and becomes 2520 wide. A square
    // screen would get a mere 1080 across, so there the width is held at 1440 and the height grows
    // with it.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{1024, 768}, {1440, 1080}}, {{1680, 720}, {2520, 1080}}, {{720, 720}, {1440, 1440}}};
    for (const auto& [screen, units] : cases) {
        Global<Device>().screenSize = screen;
        EXPECT_TRUE(IsNear(Vec3(Get<UiRect>("Box").Size(), 0), Vec3(units, 0)));
    }
}

TEST_F(LayoutTest, ARectangleMovesToAPixelUnderAScaledParent) {
    LoadOnCanvas(
        "{name: Area, UiRect: {anchor: Right, size: 400}, scale: 2, children: [{name: Knob, UiRect: {size: 50}}]}");
    UiRect& knob = Get<UiRect>("Knob");
    // The parent's scale makes the knob 100 pixels wide, hence 1250 to 1350. The pixel asked for
    // below lies (20, -10) from its centre, which is (10, -5) in the knob's own units.
    knob.SetScreenPosition({1300, 700});
    EXPECT_TRUE(LiesAt("Knob", {1250, 650, 1350, 750}));
    EXPECT_EQ(knob.ScreenToLocal({1320, 690}), Vec2(10, -5));
}

TEST_F(LayoutTest, AColumnClosesUpGrowsAndSqueezes) {
    LoadOnCanvas(R"(
      {name: List, UiRect: {anchor: BottomLeft, size: [220, 420]}, LayoutGroup: {padding: 10, spacing: 20, align: Top},
       children: [{name: A, UiRect: {size: [50, 100]}}, {name: Loose, UiRect: {floating: true}},
                  {name: B, UiRect: {size: [50, 60]}}, {name: Rest, active: false, UiRect: {grow: 1}}]})");
    // From the top: 420 less 10 of padding is 410, A takes 100, the spacing 20 and B 60. The width
    // is stretched to 220 - 20 = 200 whatever the children ask for. The inactive child costs
    // neither room nor spacing, and the floating one fills the list as if there were no group.
    EXPECT_TRUE(LiesAt("A", {10, 310, 210, 410}));
    EXPECT_TRUE(LiesAt("B", {10, 230, 210, 290}));
    EXPECT_TRUE(LiesAt("Loose", {0, 0, 220, 420}));

    // 90 units are left inside the padding for 100 + 20 + 60 = 180, so everything shrinks by half,
    // the spacing included: 50, 10 and 30.
    Get<UiRect>("List").SetSize({220, 110});
    EXPECT_TRUE(LiesAt("A", {10, 50, 210, 100}));
    EXPECT_TRUE(LiesAt("B", {10, 10, 210, 40}));

    Get<UiRect>("List").SetSize({220, 420});
    Object("A").SetActive(false);
    Object("Rest").SetActive(true);
    // With A gone B moves up to the top, and the growing child gets what remains: 420 - 20 - 60 -
    // 20 = 320.
    EXPECT_TRUE(LiesAt("B", {10, 350, 210, 410}));
    EXPECT_TRUE(LiesAt("Rest", {10, 10, 210, 330}));
}

TEST_F(LayoutTest, AGridFillsItsRowsFromTheTopLeft) {
    LoadOnCanvas(R"(
      {name: Grid, UiRect: {anchor: BottomLeft, size: [210, 320]},
       LayoutGroup: {direction: Grid, columns: 2, rows: 3, spacing: 10},
       children: [{name: A, UiRect: {}}, {name: B, UiRect: {}}, {name: C, UiRect: {}}]})");
    // The cells share what the spacing leaves: (210 - 10) / 2 = 100 wide and (320 - 20) / 3 = 100
    // high. B is second in the top row, and C starts the next.
    EXPECT_TRUE(LiesAt("B", {110, 220, 210, 320}));
    EXPECT_TRUE(LiesAt("C", {0, 110, 100, 210}));
}

TEST_F(LayoutTest, ABubbleHugsItsTextAndWrapsWhenTheRoomRunsOut) {
    LoadOnCanvas(R"(
      {name: Bubble, UiRect: {anchor: Bottom, fit: Both, margin: [660, 0]}, LayoutGroup: {direction: Row, padding: 20},
       children: [{name: Icon, UiRect: {size: 40}},
                  {name: Words, UiRect: {fit: Both}, Label: {text: Help, size: 40, lineSpacing: 1.5}}]})");
    Label& words = Get<Label>("Words");
    // The 80 are 40 for the icon and 20 of padding on either side. The height is one line, 40 *
    // 1.5 = 60, plus 40 of padding.
    EXPECT_NEAR(Get<UiRect>("Bubble").Size().x, words.Measure(9999).x + 80, 0.01f);
    EXPECT_FLOAT_EQ(Get<UiRect>("Bubble").Size().y, 100);

    words.SetText("There is smoke coming out of the kitchen window");
    // Margins of 660 leave 1920 - 1320 = 600. The text wraps to two lines, 120 + 40 = 160 high,
    // and keeps its font size instead of shrinking.
    EXPECT_LE(Get<UiRect>("Bubble").Size().x, 600);
    EXPECT_FLOAT_EQ(Get<UiRect>("Bubble").Size().y, 160);
    EXPECT_EQ(words.FittedFontSize(), 40);
}

TEST_F(LayoutTest, ACanvasInTheWorldFollowsTheCamera) {
    Global<Device>().screenSize = {1000, 1000};
    Load(R"(
      - {name: Camera, at: [0, 0, -500], Camera: {fieldOfView: 90}}
      - {name: Map, Canvas: {space: World}, UiRect: {size: 1000},
         children: [{name: Pin, UiRect: {size: 20, offset: [100, 50]}}]})");
    // At 90 degrees and a distance of 500 the view spans 1000 units over 1000 pixels, so the pin's
    // centre is at 500 + 100 and 500 + 50. Half as far away, and straight ahead, it appears twice
    // as large around the middle of the screen.
    EXPECT_TRUE(LiesAt("Pin", {590, 540, 610, 560}));
    EXPECT_TRUE(IsNear(Get<UiRect>("Pin").WorldPosition(), {100, 50, 0}));

    Object("Camera").GetTransform().SetPosition({100, 50, -250});
    EXPECT_TRUE(LiesAt("Pin", {480, 480, 520, 520}));
}

TEST_F(LayoutTest, RefusesWhatCannotBeLaidOut) {
    // One, two or four numbers are accepted as a margin; three are refused, and the message gives
    // the order to write them in.
    EXPECT_THAT(LoadError("- {UiRect: {margin: [1, 2, 3]}}"), testing::HasSubstr("[left, right, top, bottom]"));
    EXPECT_THAT(LoadError("- {LayoutGroup: {columns: 0}}"), testing::HasSubstr("at least one column"));
}

}  // namespace
}  // namespace engine
