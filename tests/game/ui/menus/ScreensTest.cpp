/*
 * Walks through the menus in several languages and screen sizes and measures what is on them.
 * Inspect does the measuring for the page that is open: texts have to fit, translations must exist
 * and controls must be large enough for a thumb. The first test goes page by page, the second
 * through the tiles and emergency calls of all missions. The screen size and the language are set
 * before the boot scene is loaded.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocalizedText.h"
#include "game/shell/SceneLoader.h"
#include "game/support/MenuTest.h"

namespace com::brantov::vorlune {
namespace {

// The least length of a control's shorter side: 300 by 100 would fail.
constexpr float THUMB_SIZE = 110;

struct Screen {
    SystemLanguage language;
    glm::ivec2 size;
};

class ScreensTest : public MenuTest, public testing::WithParamInterface<Screen> {
protected:
    // Runs a frame first, so that the layout has caught up with the last tap. The trace names the
    // page in each failure.
    void Inspect(std::string_view page) {
        SCOPED_TRACE(page);
        Step();
        const Rect screen{Vec2(0), Vec2(GetParam().size)};
        const auto isOnScreen = [&](const Component& component) {
            const Rect rect = Layout::Place(component.Object()).ScreenBounds();
            // With both corners inside, the whole rectangle is inside.
            return screen.Contains(rect.min) && screen.Contains(rect.max);
        };
        for (const Ref<Label>& label : FindAllOfType<Label>()) {
            EXPECT_TRUE(isOnScreen(*label) && !label->IsOverflowing()) << label->Text();
        }
        // An empty text would pass the check for size, so a missing translation needs one of its
        // own.
        for (const Ref<LocalizedText>& text : FindAllOfType<LocalizedText>()) {
            EXPECT_NE(text->GetComponent<Label>()->Text(), "") << text->LocaId();
        }
        for (const Ref<Selectable>& control : FindAllOfType<Selectable>()) {
            const Vec2 size = Layout::Place(control->Object()).rect.Size();
            EXPECT_TRUE(isOnScreen(*control) && std::min(size.x, size.y) >= THUMB_SIZE) << control->Name();
        }
    }
};

TEST_P(ScreensTest, EveryTextFitsAndEveryControlSuitsAThumb) {
    Global<Device>().screenSize = GetParam().size;
    Boot(3, GetParam().language);
    Inspect("MainMenu");
    // The first of the two Backs in a row closes the list that ButtonSize opened, the second
    // leaves the settings. Progress of 3 makes NewCampaign end on its question, which is inspected
    // too.
    for (const char* name : {"AllMissions", "Back", "Controls", "Back", "Settings", "ButtonSize", "Back", "Back",
                             "Campaign", "AnswerNo", "NewCampaign"}) {
        Tap(name);
        Inspect(name);
    }

    OpenBriefing();
    Inspect("Briefing");
    Tap("Ready");
    Inspect("Call");
    // Shown by hand, since nothing in this test brings it up.
    Object("Success").SetActive(true);
    Inspect("Success");

    Load("- {prefab: ui/pause_menu, active: true}");
    Inspect("Pause");
}

TEST_P(ScreensTest, EveryMissionsTitleAndEmergencyCallFit) {
    Global<Device>().screenSize = GetParam().size;
    Global<Device>().language = GetParam().language;
    frameTime = 0.1f;
    Global<Scenes>().Load("scenes/boot.yaml");
    AwaitScreen("MainMenu");
    // Inspects each page that has a successor; the last page ends the loop and is inspected after
    // it.
    for (Tap("AllMissions"); CanTap("NextMissions"); Tap("NextMissions")) Inspect("Tiles");
    Inspect("Last tiles");

    for (const MissionSetup::Mission& mission : SceneLoader::GetMissions()) {
        // Loads the mission that the stored progress points to. It starts at the first one and is
        // advanced at the end of each round, which keeps it in step with the loop.
        SceneLoader::LoadCampaign();
        ASSERT_TRUE(RunUntil([] { return !SceneLoader::IsLoading(); }));
        AwaitScreen("Briefing");
        Tap("Ready");
        // Waits for each line to appear before skipping the next, so that the call is inspected at
        // its fullest, with five lines.
        for (std::size_t lines = 1; lines <= 5; ++lines) {
            Tap("SkipLine");
            ASSERT_TRUE(RunUntil([&] { return Object("Lines").GetComponentsInChildren<Label>().size() == lines; }));
        }
        Inspect(mission.missionName);
        GameProgress::UnlockNextMission();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, ScreensTest,
    testing::Values(Screen{SystemLanguage::English, {1024, 768}}, Screen{SystemLanguage::German, {1024, 768}},
                    Screen{SystemLanguage::English, {1280, 720}}, Screen{SystemLanguage::German, {1680, 720}}),
    [](const auto& info) { return fmt::format("{}{}", EnumName(info.param.language), info.param.size.x); });

}  // namespace
}  // namespace com::brantov::vorlune
