/*
 * Plays device events into the full touch pad and checks what the game reads through GameInput,
 * along with what the pad shows. Events handed to Frame reach the virtual controls, the active
 * ControlSet binds those controls to actions, and GameInput answers from that set. The tests also
 * change layouts, menus, pads and devices while input is running, since bindings and held actions
 * have to follow. The last two select the keyboard and gamepad presets in place of touch.
 */
#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "game/input/PointerMenuResponder.h"
#include "game/input/TouchButtonActivator.h"
#include "game/input/VirtualJoystick.h"
#include "game/support/TouchPadTest.h"

namespace com::brantov::vorlune {
namespace {

using virtualTouchGamepad::VirtualButton;
using enum TouchEvent::Phase;
using Preset = ControlSet::Preset;

class VirtualGamepadTest : public TouchPadTest {
protected:
    // Reads the position from the current layout, so touches still land on the button when the
    // layout changes.
    Vec2 PixelOf(std::string_view name) { return Get<UiRect>(name).ScreenPosition(); }
};

TEST_F(VirtualGamepadTest, ThreeFingersWorkBothSticksAndAButtonAtOnce) {
    const Vec2 left(200, 200);
    const Vec2 right(900, 200);
    // The three ids keep the fingers apart: 0 drags the left stick up, 1 drags the right stick
    // left, and 2 presses the button, all within one frame.
    Frame({TouchEvent{0, Began, left}, TouchEvent{1, Began, right}, TouchEvent{0, Moved, left + Vec2(0, 200)},
           TouchEvent{1, Moved, right - Vec2(200, 0)}, TouchEvent{2, Began, PixelOf("InteractButton")}});
    ASSERT_TRUE(GameInput::IsValid());
    EXPECT_NEAR(GameInput::Move().y, 1, 1e-3f);
    // Look is not confined to the unit range, unlike Move, which reads 1 for a drag of the same
    // length.
    EXPECT_LT(GameInput::Look().x, -1);
    EXPECT_TRUE(GameInput::RunMode() && GameInput::BeginInteract() && GameInput::InteractHold());
    // Interact belongs to the release; while the finger is down there are just the begin and hold
    // readings.
    EXPECT_FALSE(GameInput::Interact());

    Frame({TouchEvent{1, Ended, right}, TouchEvent{2, Ended, PixelOf("InteractButton")}});
    // Finger 0 sent nothing new and is still down, so movement carries on while the other two
    // lift.
    EXPECT_NEAR(GameInput::Move().y, 1, 1e-3f);
    EXPECT_EQ(GameInput::Look(), Vec2(0));
    EXPECT_TRUE(GameInput::Interact() && GameInput::Ok());
}

TEST_F(VirtualGamepadTest, AChangeOfStyleMovesBindingsSizeAndPromptToTheOtherLayout) {
    // Offered and resized while the stick layout is active, so the swipe layout can only match if
    // the change of style carries both over.
    Get<TouchButtonActivator>("TouchPad").ShowButton(TouchButtonActivator::ButtonType::Interact, true);
    Config().SetButtonSize(0);
    Config().SetControlStyleSwiping_Right(true);

    // Compares addresses: the action must be bound to the other layout's own button, not to one
    // that merely reads the same.
    EXPECT_EQ(&GameInput::GetControlSet().Interact(), &Get<VirtualButton>("SwipeInteractButton"));
    EXPECT_EQ(&GameInput::GetControlSet().Look(), Object("LookSwipe").GetComponent<IInputAxis>().Get());
    EXPECT_EQ(Get<UiRect>("SwipeInteractButton").Size(), Get<UiRect>("InteractButton").Size());
    EXPECT_TRUE(Get<VirtualButton>("SwipeInteractButton").IsOffered());
    // Pickup was never offered, so it shows that the switch copies each button's state instead of
    // offering them all.
    EXPECT_FALSE(Get<VirtualButton>("SwipePickupButton").IsOffered());
    EXPECT_FALSE(Object("InteractButton").IsActive());
}

TEST_F(VirtualGamepadTest, AnItemButtonIsOnlyThereWhileItHasAnIcon) {
    const SceneObject& button = Object("PrimaryActionButton");
    EXPECT_FALSE(Global<Ui>().FindPressPoint(button));
    // A single-pixel texture is enough, as having an icon is what counts and not what it shows.
    Pad().SetPrimaryActionButton(std::make_shared<Texture>(1, 1));
    EXPECT_TRUE(Global<Ui>().FindPressPoint(button));
    Pad().SetPrimaryActionButton({});
    EXPECT_FALSE(Global<Ui>().FindPressPoint(button));
}

TEST_F(VirtualGamepadTest, ButtonsStayOnTheScreenAndApartInEveryShapeStyleAndSize) {
    for (const int width : {960, 1280, 1680}) {
        for (int variant = 0; variant < 2 * GameConfig::BUTTON_SIZE_COUNT; ++variant) {
            Global<Device>().screenSize = {width, 720};
            // The lowest bit of the variant picks the look style and the rest picks the size:
            // variant 0 is size 0 with the stick, variant 1 is size 0 with swiping.
            Config().SetControlStyleSwiping_Right(variant % 2 == 1);
            Config().SetButtonSize(variant / 2);

            std::vector<Rect> taken;
            for (const Ref<VirtualButton>& control : FindAllOfType<VirtualButton>()) {
                // Without a background there is no rectangle to measure.
                if (!control->GetBackgroundComponent()) continue;
                SCOPED_TRACE(fmt::format("{} at width {} in variant {}", control, width, variant));
                const Rect rect = control->GetBackgroundComponent()->GetRect().ScreenRect();
                EXPECT_TRUE(rect.min.x > 0 && rect.min.y > 0 && rect.max.x < width && rect.max.y < 720);
                for (const Rect& other : taken) {
                    // Buttons are treated as circles as wide as their rectangles: widths of 100
                    // and 60 need centres more than 80 apart.
                    EXPECT_GT(glm::distance(rect.Center(), other.Center()), (rect.Size().x + other.Size().x) / 2);
                }
                // Added after the comparison, so a button is not measured against itself and each
                // pair is checked once.
                taken.push_back(rect);
            }
        }
    }
}

TEST_F(VirtualGamepadTest, HidesUntilTheLastMenuHasClosed) {
    // Closing with nothing open must not count below zero, or the first opening would only bring
    // the count back to zero and leave the pad visible. After two openings it takes two closings
    // to bring it back.
    const std::pair<bool, bool> opensAndLeavesVisible[] = {
        {false, true}, {true, false}, {true, false}, {false, false}, {false, true}};
    for (const auto& [opens, isVisible] : opensAndLeavesVisible) {
        PointerMenuResponder::Instance()->ChangePointerMenuActivity(opens);
        Step();
        EXPECT_EQ(Pad().IsVisible(), isVisible);
    }
}

TEST_F(VirtualGamepadTest, TheNewestPadWinsAndWithoutOneEveryActionRests) {
    // Held as a Ref because it can be tested later, when the second pad has replaced this one.
    const Ref<VirtualGamepad> first = Pad();
    Load("- prefab: ui/touch_pad");
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(GameInput::IsValid());

    Frame({TouchEvent{0, Began, PixelOf("InteractButton")}});
    EXPECT_TRUE(GameInput::InteractHold());
    // The finger is still on the button, so the hold has to end because the pad is gone and not
    // because of a touch.
    Pad().Object().Destroy();
    Step();
    EXPECT_FALSE(GameInput::InteractHold());
    EXPECT_FALSE(GameInput::IsValid());
    EXPECT_EQ(GameInput::GetControlSet().ActivePreset(), Preset::None);
    // Actions can still be read without a pad; they give their resting values.
    EXPECT_EQ(GameInput::Move(), Vec2(0));
}

TEST_F(VirtualGamepadTest, PluggingInAGamepadIsNotedButTouchStays) {
    Load("- {name: Devices, ControlManager: {}}");
    Frame({DeviceEvent{DeviceKind::Gamepad, true}});
    // ControlManager records the device in the configuration, while the active control set further
    // down remains on touch.
    EXPECT_EQ(Config().CurrentPreset, Preset::Gamepad);
    Frame({DeviceEvent{DeviceKind::Gamepad, false}});
    EXPECT_EQ(Config().CurrentPreset, Preset::Keyboard);
    EXPECT_EQ(GameInput::GetControlSet().ActivePreset(), Preset::Touch);
    EXPECT_FALSE(Global<Input>().cursor.isVisible);
}

using PresetTest = TouchPadTest;

TEST_F(PresetTest, KeyboardNeedsItsDevicesAndIgnoresTheLookStyle) {
    ControlSet& controls = GameInput::GetControlSet();
    controls.SetControls(Preset::Keyboard);
    // No key or mouse event has arrived yet, so the preset is selected but not valid.
    EXPECT_FALSE(controls.GetDeviceValidity());

    Frame({KeyEvent{Key::W, true}, KeyEvent{Key::D, true}, KeyEvent{Key::Escape, true}, KeyEvent{Key::Escape, false},
           MouseMoveEvent{{}, {7, 0}}});
    // Selected again now that both devices have reported.
    controls.SetControls(Preset::Keyboard);
    Config().SetControlStyleSwiping_Right(true);
    // W and D together form a diagonal of length 1, so each axis gets 1 / sqrt(2), about 0.7071,
    // rather than 1.
    EXPECT_NEAR(GameInput::Move().x, 0.7071f, 1e-4f);
    // Escape went down and up within the one frame and must still register for both actions.
    EXPECT_TRUE(GameInput::Back() && GameInput::Menu());
    // The mouse movement passes through unscaled, which is why the axis says it is not normalized.
    EXPECT_EQ(GameInput::Look(), Vec2(7, 0));
    EXPECT_FALSE(controls.Look().IsNormalized());
    GameInput::SetCursorVisibility(true);
    EXPECT_TRUE(Global<Input>().cursor.isVisible);
}

TEST_F(PresetTest, GamepadTakesOverFromTheDeskAndPromptsFollow) {
    Load(R"(
- name: Prompt
  InputPrompt: {m_gamepad: ForGamepad, m_touch: ForTouch}
  Label: {text: GAMEPAD or GAMEPAD}
  GamepadTextSwitch: {m_text: .}
  children: [{name: ForGamepad}, {name: ForTouch}])");
    EXPECT_FALSE(Object("ForGamepad").IsActive());

    // Keyboard and gamepad both have input when the preset changes, so the switch happens with a
    // key still down.
    Frame({KeyEvent{Key::E, true}, GamepadButtonEvent{GamepadButton::LeftTrigger, true},
           GamepadStickEvent{GamepadStick::Right, {0, 0.5f}}});
    GameInput::GetControlSet().SetControls(Preset::Gamepad);
    // Prompts and labels react to this event, which the test raises itself after changing the
    // preset.
    GameInput::OnInputChanged().Raise(Preset::Gamepad);

    EXPECT_TRUE(GameInput::UseItem());
    EXPECT_EQ(GameInput::Look(), Vec2(0, 0.5f));
    EXPECT_FALSE(Global<Input>().keyboard.IsEnabled());
    EXPECT_TRUE(Object("ForGamepad").IsActive());
    EXPECT_FALSE(Object("ForTouch").IsActive());
    EXPECT_EQ(Get<Label>("Prompt").Text(), "XBOX or XBOX");
}

}  // namespace
}  // namespace com::brantov::vorlune
