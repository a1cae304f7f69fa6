/*
 * Checks what the interface paints by measuring the triangles it puts into an overlay list. Show
 * starts a fresh scene with the given components in a 200 by 200 square and draws it; Draw can be
 * called again after a change or a step. The tests then compare the painted area or its bounds
 * with plain geometry, so they need no reference pictures.
 */
#include "engine/device/Device.h"
#include "engine/render/DrawLists.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class PainterTest : public EngineTest {
protected:
    /// Shows the components in the square from (0, 0) to (200, 200) of the screen.
    void Show(std::string_view components) {
        Restart();
        Global<Device>().screenSize = {1920, 1080};
        AddFile("frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)");
        Load(fmt::format("- {{Canvas: {{}}, children: [{{UiRect: {{anchor: BottomLeft, size: 200}}, {}}}]}}",
                         components));
        Draw();
    }

    void Draw() {
        // Without this a second Draw would measure the triangles of the first one too.
        list.Clear();
        Global<DrawLists>().onOverlay.Raise(list);
    }

    /// In square pixels, weighted by alpha.
    float InkedArea() const {
        const auto vertices = list.Vertices();
        float area = 0;
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const auto [a, b, c] = std::tie(vertices[i], vertices[i + 1], vertices[i + 2]);
            // The determinant is twice the signed area; its sign depends on the winding, hence the
            // abs. Triangles that overlap are both counted, so anything painted twice shows up as
            // too large an area.
            const float twice = glm::determinant(glm::mat2(b.position - a.position, c.position - a.position));
            area += std::abs(twice) / 2 * (a.color.a + b.color.a + c.color.a) / 3;
        }
        return area;
    }

    Rect InkedBounds() const {
        // Starts inside out, so that the first vertex sets both corners. With nothing drawn it
        // stays that way, and min lies beyond max.
        Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
        for (const OverlayVertex& vertex : list.Vertices()) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }

    OverlayList list;
};

TEST_F(PainterTest, ShapesAndPicturesCoverWhatTheyShouldAndNothingTwice) {
    constexpr float SQUARE = 200 * 200;
    constexpr float DISC = PI * 100 * 100;
    // Rounding by 50 cuts (4 - PI) * 50 * 50 off the corners. A ring 50 thick leaves a hole of
    // half the radius, a quarter of the disc. The picture is twice as wide as high, so unscaled by
    // Cover it fills half the square.
    const std::pair<const char*, float> cases[] = {
        {"Image: {}", SQUARE},
        {"Image: {alpha: 0.5}, CanvasGroup: {alpha: 0.5}", SQUARE / 4},
        {"Image: {radius: 50}", SQUARE - (4 - PI) * 50 * 50},
        {"Image: {circle: true}", DISC},
        {"Image: {circle: true, thickness: 50}", DISC * 0.75f},
        {"Image: {circle: true, fillMode: Radial, fill: 0.1}", DISC * 0.1f},
        {"Image: {circle: true, fillMode: Radial, fill: 0.8}", DISC * 0.8f},
        {"Image: {fillMode: FromTop, fill: 0.3}", SQUARE * 0.3f},
        {"Image: {picture: frame.svg}", SQUARE / 2},
        {"Image: {picture: frame.svg, scaling: Cover, fill: 0.25}", SQUARE / 4},
        {"Image: {picture: frame.svg, slice: 8, pixelsPerUnit: 0.01}", SQUARE},
        {"Image: {enabled: false}", 0},
    };
    for (const auto& [yaml, area] : cases) {
        Show(yaml);
        // The tolerance is one per cent of the area, so where 0 is expected nothing visible may be
        // painted.
        EXPECT_NEAR(InkedArea(), area, area * 0.01f) << yaml;
    }
}

TEST_F(PainterTest, ARadialFillRunsClockwiseFromTheTop) {
    Show("Image: {fillMode: Radial, fill: 0.25}");
    // A clockwise quarter from the top is the upper right one, whose lower left corner is the
    // centre. Run the other way, it would begin at x = 0.
    EXPECT_TRUE(IsNear(Vec3(InkedBounds().min, 0), {100, 100, 0}));
}

TEST_F(PainterTest, CapitalsStandInTheMiddleOfTheirLine) {
    Show("Label: {text: HÖHE, size: 40}");
    const float withUmlaut = InkedBounds().min.y;
    Show("Label: {text: HOHE, size: 40}");
    EXPECT_NEAR(InkedBounds().Center().x, 100, 1.5f);
    EXPECT_NEAR(InkedBounds().Center().y, 100, 1);
    // The dots add ink above the letters. An equal lower edge shows that they do not push the word
    // down.
    EXPECT_NEAR(InkedBounds().min.y, withUmlaut, 0.1f);
}

TEST_F(PainterTest, ADebugLabelCountsFromTheTopAndLastsOneFrame) {
    Global<Ui>().DebugLabel({{100, 0}, {600, 50}}, "60 fps", 20, {});
    Draw();
    // The label is placed from the top while vertices count from the bottom, so its 50 units end
    // up in the topmost 50 pixels.
    EXPECT_GT(InkedBounds().min.y, static_cast<float>(Global<Device>().screenSize.y) - 50);
    EXPECT_NEAR(InkedBounds().min.x, 100, 3);
    Step();
    Draw();
    EXPECT_TRUE(list.Vertices().empty());
}

}  // namespace
}  // namespace engine
