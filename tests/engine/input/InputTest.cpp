/*
 * Feeds raw device events into the input system and checks the state that games read from it.
 * Frame queues events and then steps the engine, which applies them, so the assertions after it
 * see the state of exactly that frame. The later tests cover what happens when events are missing,
 * the window loses focus or a device goes away.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum TouchEvent::Phase;

class InputTest : public EngineTest {
protected:
    void Frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input.Queue(event);
        Step();
    }

    // Gives the phases in the order in which this frame's touches are reported, so a test can
    // compare a finger's whole story at once.
    std::vector<TouchEvent::Phase> Phases() const {
        std::vector<TouchEvent::Phase> phases;
        for (const TouchEvent& touch : input.Touches()) phases.push_back(touch.phase);
        return phases;
    }

    Input& input = Global<Input>();
};

TEST_F(InputTest, EdgesAndMouseMovementLastOneFrame) {
    Frame({KeyEvent{Key::E, true}, MouseMoveEvent{{5, 5}, {2, 0}}, MouseMoveEvent{{8, 6}, {3, 1}}});
    EXPECT_TRUE(input.keyboard[Key::E].WasPressedThisFrame());
    // Movements within a frame add up: (2, 0) + (3, 1) = (5, 1). The positions play no part in it.
    EXPECT_EQ(input.mouse.Delta().Value(), Vec2(5, 1));

    Frame({KeyEvent{Key::E, true}, KeyEvent{Key::R, true}, KeyEvent{Key::R, false}});
    EXPECT_TRUE(input.keyboard[Key::E].IsPressed());
    // A repeated press of a held key is not a new edge.
    EXPECT_FALSE(input.keyboard[Key::E].WasPressedThisFrame());
    // A press and release within one frame leaves both edges visible, so a quick tap isn't lost
    // between frames.
    EXPECT_TRUE(input.keyboard[Key::R].WasPressedThisFrame() && input.keyboard[Key::R].WasReleasedThisFrame());
    EXPECT_EQ(input.mouse.Delta().Value(), Vec2(0));
}

TEST_F(InputTest, ShiftIsHeldWhileEitherKeyIs) {
    Frame({KeyEvent{Key::LeftShift, true}, KeyEvent{Key::RightShift, true}, KeyEvent{Key::LeftShift, false}});
    // Shift is a combined key: letting go of the left one must not release it while the right one
    // is down.
    EXPECT_TRUE(input.keyboard[Key::Shift].IsPressed());
    Frame({KeyEvent{Key::RightShift, false}});
    EXPECT_FALSE(input.keyboard[Key::Shift].IsPressed());
}

TEST_F(InputTest, MendsAFingersBrokenStory) {
    Frame({TouchEvent{1, Moved}, TouchEvent{1, Ended}, TouchEvent{1, Began}, TouchEvent{1, Began}});
    // The move and the end have no beginning and leave no trace. The second Began lacks an end for
    // the first, so a Canceled is put between them and the finger is counted once.
    EXPECT_THAT(Phases(), ElementsAre(Began, Canceled, Began));
    EXPECT_EQ(input.Fingers().size(), 1);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    Frame({TouchEvent{1, Began}, TouchEvent{2, Began}, KeyEvent{Key::W, true},
           GamepadStickEvent{GamepadStick::Left, {0, 1}}});
    Global<Device>().SetFocus(false);
    Step();
    // The fingers and the key get no closing events of their own here, so the system ends them
    // itself: touches as canceled rather than ended, and the key with a normal release edge.
    EXPECT_THAT(Phases(), ElementsAre(Canceled, Canceled));
    EXPECT_TRUE(input.keyboard[Key::W].WasReleasedThisFrame());
    EXPECT_EQ(input.gamepad.Stick(GamepadStick::Left).Value(), Vec2(0));
}

TEST_F(InputTest, AnAbsentOrDisabledDeviceRests) {
    std::vector<DeviceChange> changes;
    input.onDeviceChanged.Subscribe(&input, [&](DeviceKind, DeviceChange change) { changes.push_back(change); });
    const GamepadButtonEvent press{GamepadButton::South, true};

    Frame({press});
    EXPECT_TRUE(input.gamepad[GamepadButton::South].IsPressed());
    Frame({DeviceEvent{DeviceKind::Gamepad, false}});
    EXPECT_FALSE(input.gamepad[GamepadButton::South].IsPressed());
    input.SetDeviceEnabled(DeviceKind::Gamepad, false);
    Frame({press});
    EXPECT_FALSE(input.gamepad[GamepadButton::South].IsPressed());
    // A press from an absent gamepad announces it, which explains both Added entries. The second
    // comes while the gamepad is disabled: being present and being enabled are kept apart, and the
    // button still reads as released.
    EXPECT_THAT(changes, ElementsAre(DeviceChange::Added, DeviceChange::Disconnected, DeviceChange::Disabled,
                                     DeviceChange::Added));
}

}  // namespace
}  // namespace engine
