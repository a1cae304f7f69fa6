/*
 * Checks how the hit ratio is worked out and that the mission's records live only as long as the
 * player's scene.
 */
#include "game/mission/Statistics.h"

#include "game/mission/Failures.h"
#include "game/support/RigTest.h"

namespace com::brantov::vorlune {
namespace {

using StatisticsTest = RigTest;

// The share of hits is raised by a tenth, rounded and capped: 1 of 3 gives 36.7 and so 37, while
// 95 of 100 would give 104.5 and stays at 100. Spraying nothing yields 0.
TEST_F(StatisticsTest, TenHitsInElevenAreFullMarks) {
    const struct {
        int hits;
        int sprayed;
        int percent;
    } cases[] = {{0, 0, 0}, {0, 7, 0}, {50, 100, 55}, {1, 3, 37}, {10, 11, 100}, {95, 100, 100}};
    for (const auto& row : cases) {
        Statistics statistics;
        statistics.HitFireTicks = row.hits;
        statistics.ExtinguishTicks = row.sprayed;
        EXPECT_EQ(statistics.HitRatio(), row.percent) << row.hits << " of " << row.sprayed;
    }
}

TEST_F(StatisticsTest, TheRecordsComeAndGoWithThePlayer) {
    Begin();
    Failures::Count(Failures::Type::Heat);
    EXPECT_EQ((*Failures::Instance())[Failures::Type::Heat], 1);

    Global<Scenes>().UnloadAll();
    // Counting with no record present must do nothing, and the next level starts again from 0.
    Failures::Count(Failures::Type::Heat);
    EXPECT_FALSE(Failures::Instance() || Statistics::Instance());

    Begin();
    EXPECT_EQ((*Failures::Instance())[Failures::Type::Heat], 0);
}

}  // namespace
}  // namespace com::brantov::vorlune
