/*
 * Checks splines and the paths built from them, first SplineTools on two hand-made segments, then
 * MotionPath and PathFollower on scenes loaded from text. The fixture loads a path, gives it to
 * its one follower and steps frames, while the follower's callback gathers the reported nodes in a
 * list. That list lives as long as the test, so a test with several walks clears it in between or
 * expects the sum.
 */
#include <gmock/gmock.h>

#include "game/world/paths/PathFollower.h"
#include "game/world/paths/SplineTools.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const SplineSegment STRAIGHT{{{0, 0, 0}, UP, {0, 0, 4}}, {{0, 0, 4}, UP, {0, 0, 4}}};
const SplineSegment HAIRPIN{{{0, 0, 0}, UP, {0, 6, 12}}, {{2, 0, 0}, UP, {0, 0, -12}}};

TEST(SplineTools, FollowsTheHermiteCurveAndKeepsItsEndsExact) {
    const PathSample middle = SplineTools::InterpolateSpline(HAIRPIN, 0.5f);
    // Halfway, the Hermite weights are 0.5 for both ends and 0.125 and -0.125 for the tangents: y
    // is 0.125 * 6 = 0.75, and z is 0.125 * 12 + 0.125 * 12 = 3.
    EXPECT_TRUE(IsNear(middle.position, {1, 0.75f, 3}));
    EXPECT_TRUE(IsNear(middle.direction, Normalized(Vec3(3, -1.5f, 0))));
    // This is UP without its part along the direction, hence at a right angle to it: 3 * 1.5 - 1.5
    // * 3 = 0.
    EXPECT_TRUE(IsNear(middle.normal, Normalized(Vec3(1.5f, 3, 0))));
    EXPECT_EQ(SplineTools::InterpolateSpline(HAIRPIN, 0).normal, UP);
    EXPECT_EQ(SplineTools::InterpolateSpline(HAIRPIN, 1).position, HAIRPIN.end.position);
}

TEST(SplineTools, SplitsOnlyAsFarAsTheCurveNeedsAndTheDepthAllows) {
    EXPECT_EQ(SplineTools::SamplePathSegment(STRAIGHT, 0.05f, 4).size(), 1);
    EXPECT_EQ(SplineTools::SamplePathSegment(HAIRPIN, 0.05f, 0).size(), 1);
    EXPECT_EQ(SplineTools::SamplePathSegment({}, 0.05f, 4).size(), 1);

    // No curve meets a tolerance of 0, so the halving runs to the full depth and gives 2^4 = 16
    // pieces. Sample i sits at i / 16, which leaves out the segment's end.
    const std::vector<PathSample> samples = SplineTools::SamplePathSegment(HAIRPIN, 0, 4);
    ASSERT_EQ(samples.size(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(samples[i].position, SplineTools::InterpolateSpline(HAIRPIN, static_cast<float>(i) / 16).position);
    }
}

class MotionPathTest : public EngineTest {
protected:
    MotionPath& LoadPath(std::string_view settings, std::string_view nodes) {
        Load(fmt::format("- {{name: Path, MotionPath: {}, children: {}}}", settings, nodes));
        follower.SetPath(MotionPath::Instances().Find("Path"));
        return Get<MotionPath>("Path");
    }

    // Returns the last frame's sample, which is empty once an open path has run out. At 1.5 units
    // a second, 120 frames of a sixtieth cover 3 units.
    std::optional<MotionPath::Sample> Walk(float speed, int frames) {
        std::optional<MotionPath::Sample> sample;
        for (int i = 0; i < frames; ++i) {
            Step();
            sample = follower.Update(speed);
        }
        return sample;
    }

    static constexpr std::string_view LINE = "[{name: A}, {name: B, at: [0, 0, 2]}, {name: C, at: [0, 0, 5]}]";

    std::vector<int> reported;
    PathFollower follower{[this](MotionPath&, int node) { reported.push_back(node); }};
};

TEST_F(MotionPathTest, AnOpenPathEndsAtItsLastNode) {
    const MotionPath& path = LoadPath("{}", LINE);
    EXPECT_FLOAT_EQ(path.Length(), 5);

    int hint = MotionPath::NO_SEGMENT;
    const auto at = [&](float distance) { return path.EvaluateAt(distance, hint); };
    // B lies exactly at distance 2, and the segment that starts at A still owns that point.
    EXPECT_EQ(at(2).value().nodeIndex, 0);
    EXPECT_EQ(at(3).value().nodeIndex, 1);
    EXPECT_TRUE(IsNear(at(5).value().position, {0, 0, 5}));
    // The lookup has just been at the far end, so a hint left there must not spoil a jump back.
    EXPECT_TRUE(IsNear(at(0.5f).value().position, {0, 0, 0.5f}));
    EXPECT_FALSE(at(5.01f));
    EXPECT_FALSE(at(-0.01f));
}

TEST_F(MotionPathTest, AFollowerReportsEachNodeOnce) {
    MotionPath& path = LoadPath("{}", LINE);
    EXPECT_TRUE(IsNear(Walk(1.5f, 120).value().position, {0, 0, 3}));
    EXPECT_THAT(reported, ElementsAre(0, 1));
    EXPECT_FALSE(follower.IsFinished());

    // Three more units would lead to 6 on a path of length 5, so the walk ends and the last node
    // is still reported.
    EXPECT_FALSE(Walk(1.5f, 120));
    EXPECT_THAT(reported, ElementsAre(0, 1, 2));
    EXPECT_TRUE(follower.IsFinished());

    EXPECT_EQ(follower.PathName(), "Path");
    path.Object().Destroy();
    Step();
    EXPECT_FALSE(follower.HasPath());
    EXPECT_EQ(follower.PathName(), "");
}

TEST_F(MotionPathTest, AClosedPathLoopsInBothDirections) {
    const MotionPath& path = LoadPath("{closed: true}", R"([{name: A}, {name: B, at: [1, 0, 1], rotate: 90},
        {name: C, at: [2, 0, 0], rotate: 180}, {name: D, at: [1, 0, -1], rotate: 270}])");
    const float roundPerSecond = path.Length();
    // The nodes are a quarter round apart, and 80 frames make 1.33 rounds: past D comes A again,
    // then B at 1.25.
    EXPECT_TRUE(Walk(roundPerSecond, 80));
    EXPECT_THAT(reported, ElementsAre(0, 1, 2, 3, 0, 1));
    EXPECT_FALSE(follower.IsFinished());

    reported.clear();
    EXPECT_TRUE(Walk(-roundPerSecond, 30));
    // Half a round back leads from 1.33 to 0.83. Backwards, a node is reported when the segment
    // that starts at it is entered, so A comes first and then D.
    EXPECT_THAT(reported, ElementsAre(0, 3));
}

TEST_F(MotionPathTest, ALargerNodeBulgesTheCurve) {
    const float plain = LoadPath("{}", "[{name: A}, {name: B, at: [2, 0, 0], rotate: 180}]").Length();
    // The name Path is taken until the scene is cleared, so the first length is kept as a plain
    // number.
    Restart();
    EXPECT_GT(LoadPath("{}", "[{name: A, scale: 2}, {name: B, at: [2, 0, 0], rotate: 180}]").Length(), plain + 0.5f);
}

TEST_F(MotionPathTest, PathsWithoutLengthStayAtTheirStart) {
    LoadPath("{closed: true}", "[{name: A, at: [1, 2, 3]}, {name: B, at: [1, 2, 3]}]");
    // Both nodes share one place, so the loop has length 0, and going round it must still give a
    // real position.
    EXPECT_EQ(Walk(1, 3).value().position, Vec3(1, 2, 3));

    Restart();
    reported.clear();
    LoadPath("{}", "[{name: A}]");
    EXPECT_FALSE(Walk(1, 3));
    EXPECT_THAT(reported, ElementsAre(0));
}

TEST_F(MotionPathTest, RefusesAPathWithoutNodesOrWithATakenName) {
    EXPECT_THAT(LoadError("- {name: Bare, MotionPath: {}}"), HasSubstr("at least one child"));
    LoadPath("{}", LINE);
    EXPECT_THAT(LoadError("- {name: Path, MotionPath: {}, children: [{name: A}]}"), HasSubstr("Another path"));
    // A refused path must not stay behind in the registry.
    EXPECT_EQ(MotionPath::Instances().Count(), 1);
}

}  // namespace
}  // namespace com::brantov::vorlune
