/*
 * Ends missions with a chosen mix of goals and reads the report that follows. The goals go into
 * the mission's lists after Begin, Finish opens the report, and the frames run after that let it
 * fill. One test cuts the filling short with ShowAll and checks the totals, the other watches the
 * rows and the score grow.
 */
#include "game/ui/hud/FinalReport.h"

#include "engine/ui/Label.h"
#include "game/mission/Failures.h"
#include "game/support/RigTest.h"
#include "game/ui/hud/ReportEntry.h"

namespace com::brantov::vorlune {
namespace {

class FinalReportTest : public RigTest {
protected:
    /// A letter for each goal: Complete, Active, Failed, Unknown, or H for the coffee, delivered.
    void BeginWithGoals(std::string_view required, std::string_view optional) {
        mission = Begin();
        Mission::SetIndex(0);
        AddGoals(mission->requiredGoals, required);
        AddGoals(mission->optionalGoals, optional);
    }

    int RowsIn(std::string_view column) {
        return static_cast<int>(Object(column).GetComponentsInChildren<ReportEntry>().size());
    }

    Ref<SandboxMission> mission;

private:
    static void AddGoals(GoalList& goals, std::string_view letters) {
        for (const char letter : letters) {
            // The position of a letter in "UACF" is the value of its GoalState, so the string has
            // to keep the order of the enum: 'A' gives 1 and 'F' gives 3.
            const auto state = static_cast<GoalState>(std::string_view("UACF").find(letter == 'H' ? 'C' : letter));
            goals.Add(letter == 'H' ? "HotCoffee" : fmt::format("Goal{}", goals.Count()), state);
        }
    }
};

TEST_F(FinalReportTest, ScoresTheShareOfGoalsLessTheFailures) {
    // "CCCC" with "CFA" has 5 of 7 goals, 71.4 %, and two failures take 5 points each, which
    // leaves 61 %. Eleven failures would bring 50 % down to -5, so the score stops at 0. The
    // coffee counts neither as a goal nor as a row: "CA" with "H" stays at 1 of 2.
    const struct {
        const char* required;
        const char* optional;
        int failures;
        int rows;
        const char* score;
    } cases[] = {
        {"CCC", "CU", 0, 5, "80 %"}, {"CCCC", "CFA", 2, 7, "61 %"}, {"CAAAAAAA", "", 0, 8, "12 %"},
        {"CA", "", 11, 2, "0 %"},    {"C", "HC", 0, 2, "100 %"},    {"CA", "H", 0, 2, "50 %"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.score);
        Restart();
        BeginWithGoals(row.required, row.optional);
        (*Failures::Instance())[Failures::Type::Burned] = row.failures;
        mission->Finish();
        Step(2);
        TapWidget("ShowAll");
        EXPECT_TRUE(IsShown("CloseReport") && !IsShown("ShowAll")) << "all is shown, so only Continue is left";
        EXPECT_EQ(TextOf("Score"), row.score);
        EXPECT_EQ(RowsIn("GoalRows"), row.rows);
        EXPECT_EQ(RowsIn("ResultRows"), 11);
    }
}

TEST_F(FinalReportTest, FillsItselfARowAtATimeAndIgnoresThePressThatOpenedIt) {
    BeginWithGoals("CC", "U");
    // Held down until the report is open, so that its release must not count as a wish to skip.
    Press(Action::Interact);
    mission->Finish();
    Step(2);
    Release(Action::Interact);
    Run(0.7f);
    EXPECT_EQ(RowsIn("GoalRows"), 1);
    // The share is taken of all three goals from the start: one counted row gives 1 of 3.
    EXPECT_EQ(TextOf("Score"), "33 %");
    EXPECT_FALSE(IsShown("CloseReport") || IsShown("PlayerHUD") || PadFingers::IsPadUsable());

    Run(9);
    EXPECT_TRUE(IsShown("CloseReport") && !IsShown("ShowAll"));
    EXPECT_EQ(Object("GoalRows").GetComponentsInChildren<Label>().back()->Text(), "???");
}

}  // namespace
}  // namespace com::brantov::vorlune
