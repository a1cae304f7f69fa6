/*
 * Feeds single-finger touches to a small pad of on-screen controls and checks what each control
 * reports frame by frame. Touches are queued and take effect at the next step, so several queued
 * before one step land in the same frame. The button tests compare a three-digit state, while the
 * stick and swipe tests follow one continuous drag in which each row starts from where the last
 * one ended.
 */
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/input/VirtualJoystick.h"
#include "game/input/VirtualSwiping.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune::virtualTouchGamepad {
namespace {

using enum TouchEvent::Phase;

/// One pixel is one canvas unit.
class TouchControlsTest : public EngineTest {
protected:
    // The points assume the 1440 by 1080 screen set below, with y counting upwards: a 100 unit
    // button at the top left has its centre at (50, 1030).
    static constexpr Vec2 ON_BUTTON{50, 1030};
    static constexpr Vec2 ON_SPRINT{1390, 1030};
    static constexpr Vec2 ON_STICK{256, 256};
    static constexpr Vec2 ON_SWIPE{1024, 128};

    TouchControlsTest() {
        Global<Device>().screenSize = {1440, 1080};
        Load(R"(
- name: Pad
  Canvas: {}
  children:
    - name: Button
      UiRect: {anchor: TopLeft, size: 100}
      Image: {}
      VirtualButton:
        imageComponent: .
        Size: [80, 100]
        onRelease: {call: SceneObject.SetActive, target: Released, value: true}
    - {name: Released, active: false}
    - {name: Sprint, UiRect: {anchor: TopRight, size: 100}, VirtualButtonHoverable: {}}
    - name: Stick
      UiRect: {area: [0, 0, 0.5, 0.5]}
      VirtualJoystick: {joystick: Base, shouldSprint: true, sprintButton: Sprint}
      children: [{name: Base, UiRect: {size: 200}, children: [{name: Knob, UiRect: {size: 60}}]}]
    - name: Swipe
      UiRect: {area: [0.5, 0, 1, 0.5]}
      VirtualSwiping: {AreaTransform: Area, knobTransform: Dot, knobImage: Dot}
      children: [{name: Area, UiRect: {size: 600}}, {name: Dot, UiRect: {size: 60}, Image: {}}])");
    }

    // The finger id is fixed at 0, so successive calls describe the same finger.
    void Touch(TouchEvent::Phase phase, Vec2 pixel) { Global<Input>().Queue(TouchEvent{0, phase, pixel}); }

    /// Pressed, went down and came up, after the next frame.
    std::string NextState(const IInputButton& button) {
        // Stepping first makes the flags belong to the frame that handled the queued touches:
        // "110" is a new press, "100" a held one, "001" a release.
        Step();
        return fmt::format("{:d}{:d}{:d}", button.IsPressed(), button.WasPressedThisFrame(),
                           button.WasReleasedThisFrame());
    }
};

TEST_F(TouchControlsTest, AButtonHasOneFrameOfEachEdgeAndSlidingOffReleasesIt) {
    const VirtualButton& button = Get<VirtualButton>("Button");
    Touch(Began, ON_BUTTON);
    EXPECT_EQ(NextState(button), "110");
    EXPECT_EQ(Get<Image>("Button").GetColor().r, 0.5f);
    EXPECT_EQ(NextState(button), "100");
    // Leaving the button counts as the release although the finger is still down, so lifting it
    // later must not give a second edge.
    Touch(Moved, ON_STICK);
    EXPECT_EQ(NextState(button), "001");
    Touch(Ended, ON_STICK);
    EXPECT_EQ(NextState(button), "000");
}

TEST_F(TouchControlsTest, WithinOneFrameATapGivesNoEdgeAndANewPressHolds) {
    const VirtualButton& button = Get<VirtualButton>("Button");
    Touch(Began, ON_BUTTON);
    Touch(Ended, ON_BUTTON);
    EXPECT_EQ(NextState(button), "000");
    // The tap left no trace in the flags, yet onRelease has run: this object starts inactive and
    // is switched on by that call.
    EXPECT_TRUE(Object("Released").IsActive());

    Touch(Began, ON_BUTTON);
    Touch(Ended, ON_BUTTON);
    Touch(Began, ON_BUTTON);
    // The finger's last touch decides: it is down again, so the button reads as newly pressed
    // without a release edge.
    EXPECT_EQ(NextState(button), "110");
}

TEST_F(TouchControlsTest, AButtonThatIsSwitchedOffUnderTheFingerDoesNotStick) {
    Touch(Began, ON_BUTTON);
    Step();
    Object("Button").SetActive(false);
    // Switching off clears the hold and gives no release edge either.
    EXPECT_EQ(NextState(Get<VirtualButton>("Button")), "000");
}

TEST_F(TouchControlsTest, AHoverableButtonIsPressedByAFingerFromElsewhere) {
    Touch(Began, ON_SWIPE);
    // The finger never begins on the sprint button; sliding onto it is enough to press it.
    Touch(Moved, ON_SPRINT);
    EXPECT_EQ(NextState(Get<VirtualButton>("Sprint")), "110");
    Touch(Moved, ON_SWIPE);
    EXPECT_EQ(NextState(Get<VirtualButton>("Sprint")), "001");
}

TEST_F(TouchControlsTest, TheStickHasADeadZoneAndASprintRim) {
    const VirtualJoystick& stick = Get<VirtualJoystick>("Stick");
    const VirtualButton& sprint = Get<VirtualButton>("Sprint");
    const struct {
        float drag, value, magnitude;
        // Magnitude is drag / 50, held at 1.4 from a drag of 70: 35 gives 0.7 and 600 gives 1.4.
        // The value is drag / 70 in the middle rows, so 42 gives 0.6, but 35 gives 0.25 instead of
        // 0.5. Sprinting is on at magnitude 1 and still off at 0.84.
        bool isSprinting;
    } rows[] = {{35, 0.25f, 0.7f, false}, {42, 0.6f, 0.84f, false}, {50, 5 / 7.0f, 1, true}, {600, 1, 1.4f, true}};

    Touch(Began, ON_STICK);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.drag);
        Touch(Moved, ON_STICK + Vec2(0, row.drag));
        Step();
        EXPECT_NEAR(stick.ReadValue().y, row.value, 1e-4f);
        EXPECT_NEAR(stick.ReadNormalizedMagnitude(), row.magnitude, 1e-4f);
        EXPECT_EQ(sprint.IsPressed(), row.isSprinting);
        EXPECT_TRUE(stick.IsPressed());
    }

    Touch(Ended, ON_STICK);
    Step();
    EXPECT_EQ(stick.ReadValue(), Vec2(0));
    EXPECT_FALSE(sprint.IsPressed());
    // Magnitude keeps its last reading after the finger lifts, so it cannot tell whether the stick
    // is held; the value can.
    EXPECT_NEAR(stick.ReadNormalizedMagnitude(), 1.4f, 1e-4f);
}

TEST_F(TouchControlsTest, TheSwipeAreaStartsAgainWhereTheFingerTurnsBack) {
    const VirtualSwiping& swipe = Get<VirtualSwiping>("Swipe");
    // The first rows follow (drag - 100) / 20: 120 gives 1 and 150 gives 2.5, while 600 is capped
    // at 5. Coming back to 500 reads 0, far from the start as it is. The final -1 lies 120 below
    // 440, mirroring the 1 found 120 above the start.
    const std::pair<float, float> dragAndValue[] = {{120, 1}, {150, 2.5f}, {600, 5}, {500, 0}, {440, 0}, {320, -1}};

    Touch(Began, ON_SWIPE);
    for (const auto& [drag, value] : dragAndValue) {
        Touch(Moved, ON_SWIPE + Vec2(0, drag));
        // A swipe reports movement through its value alone and gives no pressed state or edge,
        // even in the frame where the finger lands.
        EXPECT_EQ(NextState(swipe), "000");
        EXPECT_NEAR(swipe.ReadValue().y, value, 1e-4f) << drag;
    }
    Touch(Ended, ON_SWIPE);
    Step();
    EXPECT_EQ(swipe.ReadValue(), Vec2(0));
}

TEST_F(TouchControlsTest, ASizeThatIsNotListedIsAnError) {
    // The scene lists two sizes, so these are the nearest indices on either side of the valid 0
    // and 1.
    for (const int index : {-1, 2}) {
        Get<VirtualButton>("Button").SetSize(index);
        EXPECT_EQ(TakeLog(fmt::format("Could not find Size with index '{}' of VirtualButton 'Button'", index)), 1);
    }
}

}  // namespace
}  // namespace com::brantov::vorlune::virtualTouchGamepad
