/*
 * Checks which object a finger reaches and which events that object hears from touch to lift. A
 * PointerProbe on the objects of interest writes down its events, and Heard returns them in order
 * as one string. The fixture loads overlapping canvases, so that hits can be tested against draw
 * order, blockers, hidden canvases and destroyed objects.
 */
#include "engine/device/Device.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Ui.h"
#include "support/FingerTest.h"

namespace engine {
namespace {

using enum TouchEvent::Phase;

class PointerProbe final : public Component, public IPointerHandler {
public:
    // Words are added in the order of the calls, each with a blank after it, so one comparison
    // checks both which events came and in what order.
    std::string heard;

private:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
};

REGISTER_COMPONENT(PointerProbe);

class PointerTest : public FingerTest {
protected:
    // Below fills the screen at the bottom and catches what Pad, one order higher, lets through.
    // Scrim would cover both and stays inactive until a test needs it.
    PointerTest() {
        Load(R"(
          - name: Pad
            Canvas: {order: 1}
            CanvasGroup: {}
            children:
              - {name: Left, UiRect: {anchor: Left, size: 300, reach: 30}, PointerProbe: {}}
              - {name: Right, UiRect: {anchor: Right, size: 300}, PointerProbe: {}, children: [{name: Icon, Image: {}}]}
          - {name: Below, Canvas: {}, PointerProbe: {}}
          - {name: Scrim, active: false, Canvas: {order: 2}, Image: {blocksPointer: true}})");
    }

    // Empties the record as well, so the next call returns only what came since.
    std::string Heard(std::string_view name) { return std::exchange(Get<PointerProbe>(name).heard, ""); }
    std::string HitAt(Vec2 pixel) { return fmt::format("{}", Global<Ui>().HitTest(pixel)); }
};

TEST_F(PointerTest, TheTopmostHandlerOrBlockerIsHit) {
    // Icon has an image but no handler, so the hit goes to its parent.
    EXPECT_EQ(HitAt(PointIn("Icon")), "Right");
    // 1.05 of a width of 300 is 15 units past the edge, inside the reach of 30; 1.15 is 45 past
    // it.
    EXPECT_EQ(HitAt(PointIn("Left", {1.05f, 0.5f})), "Left");
    EXPECT_EQ(HitAt(PointIn("Left", {1.15f, 0.5f})), "Below");

    Get<CanvasGroup>("Pad").SetBlocksPointer(false);
    EXPECT_EQ(HitAt(PointIn("Left")), "Below");
    Get<CanvasGroup>("Pad").SetBlocksPointer(true);
    Object("Scrim").SetActive(true);
    EXPECT_EQ(HitAt(PointIn("Left")), "Scrim");
    EXPECT_FALSE(CanTap("Left"));
}

TEST_F(PointerTest, EachFingerStaysWithWhatItCameDownOn) {
    Touch(Began, PointIn("Left"), 1);
    Touch(Began, PointIn("Right"), 2);
    Touch(Ended, PointIn("Right"), 2);
    EXPECT_EQ(Heard("Right"), "enter down up click exit ");

    // Left goes on hearing the drag and the lift, but gets no click because the finger ends
    // elsewhere. Right merely hears it come and go.
    Touch(Moved, PointIn("Right"), 1);
    Touch(Ended, PointIn("Right"), 1);
    EXPECT_EQ(Heard("Left"), "enter down exit drag up ");
    EXPECT_EQ(Heard("Right"), "enter exit ");
}

TEST_F(PointerTest, AHiddenCanvasKeepsItsFingersAndTakesNoNewOnes) {
    Touch(Began, PointIn("Left"), 1);
    Get<Canvas>("Pad").SetEnabled(false);
    // Drops the enter and down heard so far, leaving the events that follow the hiding.
    Heard("Left");
    Tap("Below");
    Touch(Moved, PointIn("Left", {0.2f, 0.2f}), 1);
    Touch(Ended, PointIn("Left", {0.2f, 0.2f}), 1);
    EXPECT_EQ(Heard("Left"), "exit drag up ");
    EXPECT_FALSE(Ui::IsShown(Object("Left")));
}

TEST_F(PointerTest, LosingFocusLiftsWithoutAClick) {
    Touch(Began, PointIn("Left"));
    Global<Device>().SetFocus(false);
    Step();
    EXPECT_EQ(Heard("Left"), "enter down up exit ");
}

TEST_F(PointerTest, AFingerOutlivesItsObject) {
    // Taken beforehand, since the object is gone when the finger lifts.
    const Vec2 pixel = PointIn("Left");
    Touch(Began, pixel);
    Object("Left").Destroy();
    Step();
    Touch(Ended, pixel);
    // Below now lies uncovered under the finger, but did not receive the touch and so hears
    // nothing of its end.
    EXPECT_EQ(Heard("Below"), "");
}

}  // namespace
}  // namespace engine
