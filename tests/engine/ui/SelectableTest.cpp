/*
 * Checks the controls a player can select: button, toggle, slider and dropdown, by finger and by
 * key. The fixture stacks one of each in a column, and the tests touch them through the layout, so
 * positions come from PointIn and never from fixed pixels. The button switches on Lamp, which
 * starts inactive, so the lamp tells whether a click came through.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "support/FingerTest.h"

namespace engine {
namespace {

using enum TouchEvent::Phase;
using testing::ElementsAre;

class SelectableTest : public FingerTest {
protected:
    // A dot makes a control use its own object: the slider is its own track and fill, the dropdown
    // its own caption. The alias row gives the controls the same rectangle.
    SelectableTest() {
        Load(R"(
          - name: Panel
            Canvas: {}
            CanvasGroup: {}
            LayoutGroup: {padding: 200, align: Top}
            children:
              - name: Button
                UiRect: &row {size: 100}
                Button: {onClick: {call: SceneObject.SetActive, target: Lamp, value: true}}
              - {name: Toggle, UiRect: *row, Toggle: {whenOn: Tick}, children: [{name: Tick}]}
              - name: Slider
                UiRect: *row
                Slider: {min: 1, max: 3, value: 1, track: ., fill: ., handle: Handle}
                Image: {}
                children: [{name: Handle, UiRect: {size: 40}}]
              - name: Dropdown
                UiRect: *row
                Label: {}
                Dropdown: {options: [Small, Large], caption: ., list: List, item: Item}
                children:
                  - name: List
                    UiRect: {anchor: TopEdge, offset: [0, -100], size: [0, 200]}
                    LayoutGroup: {}
                    children: [{name: Item, UiRect: *row, Button: {}, Label: {}}]
          - {name: Lamp, active: false})");
    }

    std::string Selection() { return fmt::format("{}", Global<Ui>().Selection()); }
};

TEST_F(SelectableTest, AButtonClicksOnlyWhileUsableAndWhenTheFingerLiftsOnIt) {
    // Nothing here switches the lamp off again, so one check after the three attempts is enough:
    // lifting elsewhere, a disabled button and a disabled group.
    Touch(Began, PointIn("Button"));
    Touch(Ended, PointIn("Toggle"));
    Get<Button>("Button").SetIsInteractable(false);
    Tap("Button");
    Get<Button>("Button").SetIsInteractable(true);
    Get<CanvasGroup>("Panel").SetIsInteractable(false);
    Tap("Button");
    EXPECT_FALSE(Object("Lamp").IsActive());

    Get<CanvasGroup>("Panel").SetIsInteractable(true);
    Tap("Button");
    EXPECT_TRUE(Object("Lamp").IsActive());
    EXPECT_FALSE(Get<Button>("Button").IsPressed());
}

TEST_F(SelectableTest, AToggleReportsOnlyRealChanges) {
    Toggle& toggle = Get<Toggle>("Toggle");
    std::vector<bool> changes;
    toggle.onValueChanged.Subscribe(&toggle, [&](bool isOn) { changes.push_back(isOn); });

    EXPECT_FALSE(Object("Tick").IsActive());
    Tap("Toggle");
    EXPECT_TRUE(Object("Tick").IsActive());
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    // One entry, from the tap. Setting the value it already has is no change, and the last call
    // changes it silently.
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(SelectableTest, ASliderFollowsTheFingerAsFarAsItsEnds) {
    Touch(Began, PointIn("Slider", {0.25f, 0.5f}));
    // A quarter of the way from 1 to 3: 1 + 0.25 * 2 = 1.5. Track and fill are the same object, so
    // its fill is 0.25 too.
    EXPECT_NEAR(Get<Slider>("Slider").Value(), 1.5f, 1e-4f);
    EXPECT_NEAR(Get<Image>("Slider").Fill(), 0.25f, 1e-4f);
    EXPECT_NEAR(PointIn("Handle").x, PointIn("Slider", Vec2(0.25f)).x, 0.01f);

    // The finger is past the right end and well above the slider. It still drives it, and the
    // value stops at exactly 3.
    Touch(Moved, PointIn("Slider", {1.1f, 2}));
    EXPECT_EQ(Get<Slider>("Slider").Value(), 3);
}

TEST_F(SelectableTest, ADropdownTakesAChoiceAndATapBesideItOnlyClosesIt) {
    Dropdown& dropdown = Get<Dropdown>("Dropdown");
    // Translation changes the text shown and not the name of the entry: the tests tap "Large"
    // while the caption reads "Large!".
    dropdown.SetTranslator([](const std::string& key) { return key + "!"; });
    EXPECT_FALSE(CanTap("Large"));
    Tap("Dropdown");
    Tap("Large");
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(dropdown.Caption()->Text(), "Large!");
    EXPECT_FALSE(dropdown.IsOpen());

    Tap("Dropdown");
    // The tap is used up by closing the list, so the button underneath does not click.
    Tap("Button");
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_FALSE(Object("Lamp").IsActive());
}

TEST_F(SelectableTest, KeysWalkTheUsableControlsAndWorkThem) {
    Get<Toggle>("Toggle").SetIsInteractable(false);
    // With nothing selected yet, the first key picks the topmost control. The next one passes over
    // the disabled toggle.
    PressKey(Key::Down);
    EXPECT_EQ(Selection(), "Button");
    PressKey(Key::Down);
    PressKey(Key::Right);
    EXPECT_EQ(Selection(), "Slider");
    // One key press moves the slider by 0.1, a twentieth of its range of 2.
    EXPECT_FLOAT_EQ(Get<Slider>("Slider").Value(), 1.1f);

    // Down reaches the dropdown and Enter opens it. Up has nowhere to go from the first option,
    // Down moves to the second, and Enter takes it.
    for (const Key key : {Key::Down, Key::Enter, Key::Up, Key::Down, Key::Enter}) PressKey(key);
    EXPECT_EQ(Get<Dropdown>("Dropdown").Value(), 1);

    // By position Up would lead to the slider; a neighbour set by hand goes first.
    Get<Dropdown>("Dropdown").SetNeighbour(NavigationDirection::Up, Get<Button>("Button"));
    PressKey(Key::Up);
    EXPECT_EQ(Selection(), "Button");
}

TEST_F(SelectableTest, KeysCannotReachWhatIsCovered) {
    Get<Button>("Button").Select();
    // Loaded after the selection, so the button is still selected when the cover comes; Enter must
    // not work it all the same.
    Load("- {Canvas: {order: 1}, Image: {blocksPointer: true}}");
    PressKey(Key::Enter);
    EXPECT_FALSE(Object("Lamp").IsActive());
}

}  // namespace
}  // namespace engine
