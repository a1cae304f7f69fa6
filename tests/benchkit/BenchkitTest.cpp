/*
 * Covers the small helpers around platform, controller, overlay, popups and text icons, each
 * through its public calls and the state they leave in the engine. Several of them are single
 * instances reached through static functions, so the tests create them first and then look at time
 * scale, selection, log or objects. FingerTest supplies the taps by which the popup's buttons are
 * pressed.
 */
#include "benchkit/ControllerReconnector.h"
#include "benchkit/ControllerRefocus.h"
#include "benchkit/OverlayCanvas.h"
#include "benchkit/PlatformFunctions.h"
#include "benchkit/PopupSystemManager.h"
#include "benchkit/TextIconsRefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/FingerTest.h"

namespace Benchkit {
namespace {

using namespace engine;
using PopUpSystem::PopupSystemManager;

using BenchkitTest = FingerTest;

TEST_F(BenchkitTest, TheKeyboardAnswersOnlyWithEnoughNewText) {
    EXPECT_EQ(PlatformFunctions::GetKeyboardInput(0), "-1");
    EXPECT_EQ(PlatformFunctions::CallVirtualKeyboard("Name", "Jo", 1, 4), "-1");
    EXPECT_TRUE(PlatformFunctions::IsKeyboardOpen());
    // Typing adds to the "Jo" given at the start. Of "Joëlle" four characters remain, counted as
    // characters and not as bytes, since ë takes two bytes in UTF-8.
    Global<Device>().keyboard.Type("ëlle");
    EXPECT_EQ(PlatformFunctions::GetKeyboardInput(4), "Joël");
    // Four characters are there and five are asked for, so the answer is the same "-1" as with no
    // keyboard.
    EXPECT_EQ(PlatformFunctions::GetKeyboardInput(5), "-1");
    Global<Device>().platform = Platform::Switch;
    EXPECT_FALSE(PlatformFunctions::IsKeyboardOpen());
}

TEST_F(BenchkitTest, OnlyObjectsForThePhoneStayActive) {
    // Bound stays active although it does not name the phone: its event is called in place of
    // switching itself off, and that event switches Other off.
    Load(R"(
- {name: Logo_pS4, PlatformEnabler: }
- {name: Phone, PlatformEnabler: {TargetedPlatform: [IOS, Android]}}
- {name: NotOnPC, PlatformEnabler: {SelfHandeling: false}}
- {name: Bound, PlatformEnabler: {OnNotTargetPlatformEvent: {call: SceneObject.SetActive, target: Other, value: false}}}
- {name: Other}
)");
    for (const char* name : {"Phone", "NotOnPC", "Bound"}) EXPECT_TRUE(Object(name).IsActive()) << name;
    for (const char* name : {"Logo_pS4", "Other"}) EXPECT_FALSE(Object(name).IsActive()) << name;
}

TEST_F(BenchkitTest, TheReconnectorStopsTimeAndGoesWhenDisabled) {
    ControllerReconnector::Initialize();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(CountLog("Benchkit/ConnectionManager: Initialized"), 1);
    Run(1.5f);
    ControllerReconnector::Instance()->SetEnabled(false);
    Step();
    EXPECT_EQ(CountLog("Benchkit/ConnectionManager: Terminated"), 1);
    // Inactive objects are included, so this shows that the object is gone and not merely switched
    // off.
    EXPECT_FALSE(FindObject("ControllerReconnector", Inactive::Include));
}

TEST_F(BenchkitTest, RefocusRemembersNineSelectionsAndYieldsToTheMouse) {
    const Scene& scene = Load("[{name: Button, repeat: {count: 10}}]");
    ControllerRefocus::Initialize();
    ControllerRefocus& refocus = *ControllerRefocus::Instance();
    // Ten buttons go into nine places, which leaves 1 to 9. Adding 1 again puts it last, so 2
    // comes first and the count stays at nine.
    for (const Transform* button : scene.Roots()) refocus.AddObjectToSelectionOrder(button->Object());
    refocus.AddObjectToSelectionOrder(scene.Roots()[1]->Object());
    ASSERT_EQ(refocus.SelectOrder().size(), 9);
    EXPECT_EQ(refocus.SelectOrder().front(), &scene.Roots()[2]->Object());

    Global<Ui>().SetSelection(Object("Button"));
    Step(3);
    EXPECT_TRUE(Global<Ui>().Selection());
    // Until here the selection has outlasted three steps; the slightest movement of the mouse has
    // to clear it.
    Global<Input>().Queue(MouseMoveEvent{{1, 0}, {1, 0}});
    Step();
    EXPECT_FALSE(Global<Ui>().Selection());
}

TEST_F(BenchkitTest, TheFirstOverlayWinsAndStartsHidden) {
    Load(
        "[{OverlayCanvas: {m_OverlayImage: Veil}, children: [{name: Veil, Image: }], copies: [{name: A}, {name: B}]}]");
    Step();
    EXPECT_FALSE(FindObject("B"));
    // FindObject passes over inactive objects by default, so Veil is found again once the overlay
    // is active.
    EXPECT_FALSE(FindObject("Veil"));
    OverlayCanvas::Instance()->SetOverlayActive();
    EXPECT_TRUE(FindObject("Veil"));
}

TEST_F(BenchkitTest, OnlyAPopupsSecondButtonClosesIt) {
    Load("[{name: Canvas, Canvas: }]");
    std::string pressed;
    PopupSystemManager::OpenPopUp(
        "Sure?", PopupSystemManager::MessageType::YESNO, true, [&] { pressed += "yes "; },
        [&] { pressed += fmt::format("no at {0}", Time::Scale()); });
    // The first button runs its callback but leaves the popup open and time stopped.
    Tap("First");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Second");
    // "at 1" shows that time runs again before the second callback is called.
    EXPECT_EQ(pressed, "yes no at 1");
    EXPECT_FALSE(FindObject("First"));
    EXPECT_TRUE(PopupSystemManager::SecondButtonFunction().empty());
}

TEST(TextIconsRefs, SetsTokensApartUnlessTheTextIsOne) {
    TextIconSet::TextIconsRefs icons;
    icons.TextReplacements = {{"[A]"}, {"[B]"}};
    icons.BuildStringsListAfterLoad();
    // Each token gets a space on both sides, so two adjacent tokens end up with two spaces between
    // them.
    EXPECT_EQ(icons.CheckIfTextIsReplaceable("[A]+[B][A]").value().resultString, " [A] + [B]  [A] ");
    // A text that is nothing but a token is replaceable but needs no splitting; one without a
    // token yields no value.
    EXPECT_FALSE(icons.CheckIfTextIsReplaceable("[B]").value().performSplit);
    EXPECT_FALSE(icons.CheckIfTextIsReplaceable("[C]"));
}

}  // namespace
}  // namespace Benchkit
