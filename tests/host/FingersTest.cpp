#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/input/KeyboardTable.h"
#include "game/support/RigTest.h"
#include "game/support/TouchPadTest.h"
#include "host/DesktopFingers.h"

namespace com::brantov::vorlune {
namespace {

class FingersTest : public TouchPadTest {
protected:
    /// Its one button closes it.
    SceneObject& OpenMenu() {
        Load(R"(
- name: Menu
  Canvas: {order: 30}
  Image: {blocksPointer: true}
  children:
    - name: Resume
      tag: Cancel
      UiRect: {size: 200}
      Button: {onClick: {call: SceneObject.SetActive, target: Menu, value: false}})");
        Step();
        return Object("Menu");
    }
};

class PadFingersTest : public FingersTest {
protected:
    PadFingers fingers;
};

TEST_F(PadFingersTest, EveryTapShowsBothEdges) {
    for (int tap = 0; tap < 2; ++tap) {
        // The press shows after one step and the release after the next. The second round proves
        // that the first tap has left the button free.
        EXPECT_TRUE(fingers.Tap(Action::Interact));
        Step();
        EXPECT_TRUE(GameInput::BeginInteract());
        Step();
        EXPECT_TRUE(GameInput::Interact());
    }
}

TEST_F(PadFingersTest, ReachesOnlyWhatAFingerCan) {
    EXPECT_FALSE(fingers.Press(Action::UseItem));
    const SceneObject& menu = OpenMenu();
    EXPECT_FALSE(PadFingers::IsPadUsable());
    // The open menu blocks the pointer, so the pad's buttons below it are out of reach.
    EXPECT_FALSE(fingers.Press(Action::Menu));

    // Asked for while the menu is in the way, the walk has to wait. It starts by itself one step
    // after the pad is free again, without a second call.
    fingers.Move({0, 1});
    EXPECT_TRUE(fingers.TapWidget("Resume"));
    Step(2);
    EXPECT_FALSE(menu.IsActive());
    EXPECT_EQ(GameInput::Move(), Vec2(0));
    Step();
    EXPECT_GT(GameInput::Move().y, 0);
}

// The direction has length 1, as 0.36 + 0.64 = 1, so both cases ask for full speed. They differ
// only in sprinting, and a walk must reach more than 0.99 without setting it off, whatever the
// button size.
TEST_F(PadFingersTest, AFullWalkStopsShortOfTheSprintRim) {
    for (int size = 0; size < GameConfig::BUTTON_SIZE_COUNT; ++size) {
        Config().SetButtonSize(size);
        for (const bool sprint : {false, true}) {
            fingers.Move({-0.6f, 0.8f}, sprint);
            Step();
            EXPECT_EQ(GameInput::RunMode(), sprint);
            EXPECT_GT(GameInput::NormalizedMoveMagnitude(), 0.99f);
            EXPECT_NEAR(Normalized(GameInput::Move()).x, -0.6f, 1e-3f);
        }
    }
}

TEST_F(PadFingersTest, TurnsByTheAngleAskedForInBothLookStyles) {
    for (const bool swiping : {false, true}) {
        Config().SetControlStyleSwiping_Right(swiping);
        // The angles are in degrees and range from a twentieth to 90, so tiny turns may not get
        // lost and large ones have to fit into the 40 frames.
        for (const Vec2 angle : {Vec2(90, 0), Vec2(-0.6f, 0), Vec2(0.1f, 0.05f), Vec2(-20, -35)}) {
            fingers.Turn(angle);
            Vec2 turned(0);
            for (int frame = 0; frame < 40; ++frame) {
                Step();
                turned += FrameTurn();
            }
            EXPECT_LT(glm::distance(turned, angle), 0.02f) << swiping << " " << angle.x;
            // The finger must come to rest, or the view would drift on after the turn.
            EXPECT_EQ(GameInput::Look(), Vec2(0));
        }
    }
}

class DesktopFingersTest : public FingersTest {
protected:
    DesktopFingers desktop;
};

TEST_F(DesktopFingersTest, EachKeyPressesItsButtonInTheSameFrame) {
    Pad().SetPrimaryActionButton(std::make_shared<Texture>(1, 1));
    Pad().SetSecondaryActionButton(std::make_shared<Texture>(1, 1));
    for (const Action action : KEYED_BUTTONS) {
        SCOPED_TRACE(EnumName(action));
        const KeyOrMouseButton binding = KeyboardBinding(action);
        for (const bool isDown : {true, false}) {
            // A binding holds either a key or a mouse button; the pointer is null for the latter.
            // The first branch names InputEvent so that both branches can agree on one type.
            const Key* key = std::get_if<Key>(&binding);
            Frame(
                {key ? InputEvent(KeyEvent{*key, isDown}) : MouseButtonEvent{std::get<MouseButton>(binding), isDown}});
            for (const Action other : KEYED_BUTTONS) {
                // The check covers the other buttons as well, so a key that also presses a
                // neighbour is caught.
                EXPECT_EQ(GameInput::GetControlSet().Button(other).IsPressed(), isDown && other == action);
            }
        }
    }
}

TEST_F(DesktopFingersTest, WalksUntilTheWindowLosesFocus) {
    Frame({KeyEvent{Key::S, true}, KeyEvent{Key::LeftShift, true}});
    EXPECT_TRUE(desktop.WantsMouseCaptured());
    EXPECT_NEAR(GameInput::Move().y, -1, 1e-3f);
    EXPECT_TRUE(GameInput::RunMode());
    // No release arrives for the two keys, so losing the focus has to let go of them, or the
    // player would run on.
    Global<Device>().SetFocus(false);
    Step();
    EXPECT_EQ(GameInput::Move(), Vec2(0));
    EXPECT_FALSE(GameInput::RunMode());
}

TEST_F(DesktopFingersTest, TheViewFollowsTheMouseAtAnySpeedAndStopsWithIt) {
    for (const bool swiping : {false, true}) {
        Config().SetControlStyleSwiping_Right(swiping);
        for (const float pixels : {400.0f, 900.0f, 1.0f, 5.0f, -20.0f}) {
            Frame({MouseMoveEvent{{}, {pixels, 0}}});
            // A move may be spread over two frames, so both are added up before comparing. The
            // third has to be still.
            Vec2 turned = FrameTurn();
            Step();
            turned += FrameTurn();
            EXPECT_NEAR(turned.x, pixels * DesktopFingers::DEGREES_PER_PIXEL, 0.02f) << swiping;
            Step();
            EXPECT_EQ(GameInput::Look(), Vec2(0));
        }
    }
}

// Escape works the button tagged Cancel, which closes the menu while the key is still down.
// Neither the held key nor its release may then count as a press of the pad's menu button.
TEST_F(DesktopFingersTest, EscapeClosesAMenuWithoutOpeningItAgain) {
    const SceneObject& menu = OpenMenu();
    EXPECT_FALSE(desktop.WantsMouseCaptured());
    Frame({KeyEvent{Key::Escape, true}});
    Step(3);
    EXPECT_FALSE(menu.IsActive());
    Frame({KeyEvent{Key::Escape, false}});
    EXPECT_FALSE(GameInput::Menu());
}

TEST_F(DesktopFingersTest, InAMenuTheLeftButtonIsAFinger) {
    const SceneObject& menu = OpenMenu();
    // Press and release arrive in one frame and must still make a full click.
    Frame({MouseMoveEvent{Get<UiRect>("Resume").ScreenPosition()}, MouseButtonEvent{MouseButton::Left, true},
           MouseButtonEvent{MouseButton::Left, false}});
    Step();
    EXPECT_FALSE(menu.IsActive());
}

TEST_F(DesktopFingersTest, KeysShowUntilTheScreenIsTouched) {
    Step();
    EXPECT_TRUE(Object("CrouchButton").GetTransform().Find("KeyCap"));
    Frame({TouchEvent{0, TouchEvent::Phase::Began, {640, 360}}});
    // One touch takes the key caps off all buttons, so the whole scene is searched and not just
    // this one.
    EXPECT_FALSE(FindObject("KeyCap"));
}

using DesktopRigTest = RigTest;

TEST_F(DesktopRigTest, KeysOpenAndCloseTheRealMenusBesideAnotherPairOfHands) {
    Begin().requiredGoals.Add("AllFireOut", GoalState::Active);  // without a goal there are no objectives
    const DesktopFingers desktop;
    // The steps after each edge give the tap and the menu time to finish before the next one.
    const auto strike = [this](Key key) {
        Global<Input>().Queue(KeyEvent{key, true});
        Step(4);
        Global<Input>().Queue(KeyEvent{key, false});
        Step(4);
    };
    for (const auto& [key, menu] : {std::pair(Key::Escape, "PauseMenu"), std::pair(Key::Tab, "ObjectivesPanel"),
                                    std::pair(Key::Space, "ItemWheel")}) {
        for (const bool isOpen : {true, false}) {
            // The same key opens the menu in the first round and closes it in the second. The
            // mouse is captured exactly while no menu is shown.
            strike(key);
            EXPECT_EQ(IsShown(menu), isOpen) << menu;
            EXPECT_EQ(desktop.WantsMouseCaptured(), !isOpen) << menu;
        }
    }
    // Escape leaves the wheel without a choice, and without the pause menu behind it.
    strike(Key::Space);
    strike(Key::Escape);
    EXPECT_FALSE(IsShown("ItemWheel") || IsShown("PauseMenu"));

    Global<Input>().Queue(MouseMoveEvent{{}, {250, 0}});
    Step(2);
    EXPECT_NEAR(GetPlayer().GetTransform().Euler().y, 250 * DesktopFingers::DEGREES_PER_PIXEL, 0.1f);
    // This walk comes from the rig's own fingers, which have to work while the desktop's are there
    // too.
    Walk({0, 1}, 1);
    EXPECT_GT(GetPlayer().GetTransform().Position().z, 1);
}

TEST_F(DesktopRigTest, AMouseMoveTurnsThePlayerByItsLengthHoweverItArrives) {
    constexpr float PIXELS = 60;
    // Pieces of the move, and how many of them arrive in one frame.
    constexpr std::pair<int, int> SPLITS[] = {{1, 1}, {60, 60}, {60, 1}, {20, 4}, {6, 1}};
    // Each flick adds up to 60 pixels, so the same turn is expected of all. The last one stops at
    // its fastest.
    const std::vector<std::vector<float>> FLICKS = {{4, 10, 20, 16, 8, 2}, {30, 20, 10}, {10, 20, 30}};
    for (const float fps : {15.0f, 60.0f}) {
        frameTime = 1 / fps;
        Begin();
        const DesktopFingers desktop;
        for (const bool swiping : {false, true}) {
            GameConfig::Instance()->SetControlStyleSwiping_Right(swiping);
            Step(2);
            for (const auto [pieces, perFrame] : SPLITS) {
                const float before = GetPlayer().Heading();
                // The step stands in the loop's header, so a frame runs after each batch, the last
                // one included.
                for (int sent = 0; sent < pieces; Step()) {
                    for (int i = 0; i < perFrame && sent < pieces; ++i, ++sent) {
                        Global<Input>().Queue(MouseMoveEvent{{}, {PIXELS / static_cast<float>(pieces), 0}});
                    }
                }
                Step(2);
                // The heading keeps adding up over the cases, so the shortest difference is taken
                // to survive the wrap at a full circle.
                EXPECT_NEAR(DeltaAngle(before, GetPlayer().Heading()), PIXELS * DesktopFingers::DEGREES_PER_PIXEL,
                            0.05f)
                    << fps << " fps, swiping " << swiping << ", " << pieces << " pieces, " << perFrame << " a frame";
                EXPECT_EQ(GameInput::Look(), Vec2(0));
            }
            // A hand speeds up and slows down, so that a flick comes in pieces of every size, frame after frame.
            for (const std::vector<float>& flick : FLICKS) {
                const float before = GetPlayer().Heading();
                for (const float pixels : flick) {
                    Global<Input>().Queue(MouseMoveEvent{{}, {pixels, 0}});
                    Step();
                }
                Step(2);
                EXPECT_NEAR(DeltaAngle(before, GetPlayer().Heading()), PIXELS * DesktopFingers::DEGREES_PER_PIXEL,
                            0.05f)
                    << fps << " fps, swiping " << swiping << ", flick of " << flick.size();
            }
        }
        Restart();
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
