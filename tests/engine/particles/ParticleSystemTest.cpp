/*
 * Loads emitters from scene text, lets time pass and checks how many particles live, where they
 * fly and which settings are refused. Most tests go through Add, advance with Run or Step, and
 * then read LiveCount or the billboards that Draw collects. Draw raises the billboard event on a
 * list of its own, so these tests need no display. Loops call Restart before each row, because Add
 * gives its object the same name every time.
 */
#include "engine/particles/ParticleSystem.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Add(const std::string& fields) {
        Load("- {name: Emitter, ParticleSystem: {" + fields + "}}");
        return Get<ParticleSystem>("Emitter");
    }

    static std::vector<Billboard> Draw() {
        BillboardList list;
        Global<DrawLists>().onBillboards.Raise(list);
        // The billboards are copied out because the list ends with this call.
        return {list.All().begin(), list.All().end()};
    }
};

TEST_F(ParticleSystemTest, EmitsWhatItsFieldsAskFor) {
    struct Case {
        std::string fields;
        float seconds;
        int count;
        bool isPlaying;
    };
    // The times stop between two emissions, so that rounding cannot tip a count: 20 a second for
    // 1.025 s makes 20.5, which counts as 20, and a delay of 0.5 s leaves 10.5, which counts as
    // 10. Prewarming starts at the steady state, 20 * 2 = 40. The two bursts give 5, then 2 at
    // half a second, then 5 again when the cycle restarts, 12 in all.
    const Case cases[] = {
        {"rate: 20, lifetime: 9", 1.025f, 20, true},
        {"rate: 20, lifetime: 9, rateMultiplier: 0.5", 1.025f, 10, true},
        {"rate: 20, lifetime: 9, delay: 0.5", 1.025f, 10, true},
        {"rate: 20, lifetime: 9, loop: false, duration: 0.52", 2, 10, false},
        {"rate: 20, lifetime: 2, prewarm: true", 0.02f, 40, true},
        {"rate: 900, lifetime: 9, maxParticles: 50", 1, 50, true},
        {"bursts: [5, {time: 0.5, count: 2}], lifetime: 9", 1.2f, 12, true},
        {"bursts: 5, lifetime: 9, loop: false", 3, 5, false},
        {"rate: 20, playOnEnable: false", 1, 0, false},
    };
    for (const Case& row : cases) {
        Restart();
        const ParticleSystem& system = Add(row.fields);
        Run(row.seconds);
        EXPECT_EQ(system.LiveCount(), row.count) << row.fields;
        EXPECT_EQ(system.IsPlaying(), row.isPlaying) << row.fields;
    }
}

TEST_F(ParticleSystemTest, FollowersPlayAndStopWithTheirParentAndDieOut) {
    Load(R"(
- name: Fire
  ParticleSystem: {rate: 30, playOnEnable: false}
  children:
    - {name: Holder, children: [{name: Embers, ParticleSystem: {rate: 30}}]}
    - {name: Smoke, ParticleSystem: {rate: 30, followsParent: false}}
)");
    auto& fire = Get<ParticleSystem>("Fire");
    const auto& embers = Get<ParticleSystem>("Embers");
    EXPECT_FALSE(embers.IsPlaying());
    fire.Play();
    // Embers takes its parent's multiplier too, although Holder between them has no system: 30 *
    // 0.5 with a life of one second levels out at 15.
    fire.SetRateMultiplier(0.5f);
    Run(2);
    EXPECT_NEAR(embers.LiveCount(), 15, 1);
    fire.Stop();
    // While time stands still nothing ages, so the 15 outlast these two seconds and die in the 1.1
    // s after the scale returns.
    Time::SetScale(0);
    Run(2);
    EXPECT_NEAR(fire.LiveCount(), 15, 1);
    Time::SetScale(1);
    Run(1.1f);
    EXPECT_EQ(fire.LiveCount() + embers.LiveCount(), 0);
    EXPECT_NEAR(Get<ParticleSystem>("Smoke").LiveCount(), 30, 1);
}

TEST_F(ParticleSystemTest, TheLiveCountIgnoresPicturesAndOtherRandomness) {
    std::vector<int> counts[2];
    for (const bool isDisturbed : {false, true}) {
        Restart();
        // With random lifetimes the count depends on the numbers drawn, so a disturbance that
        // reached the emitter's own sequence would part the two runs.
        const ParticleSystem& system = Add("rate: 50, lifetime: [0.1, 1], turbulence: 1");
        for (int frame = 0; frame < 90; ++frame) {
            if (isDisturbed) {
                LooksRandom().Next();
                Draw();
            }
            Step();
            counts[isDisturbed].push_back(system.LiveCount());
        }
    }
    EXPECT_EQ(counts[0], counts[1]);
}

TEST_F(ParticleSystemTest, FliesAsItsForcesSay) {
    // Read at an age of 1 s: gravity gives -9.81 / 2 = -4.905, and drag 2 shortens the way to 4 *
    // (1 - e^-2) / 2 = 1.729.
    const std::pair<std::string, Vec3> cases[] = {
        {"", {4, 0, 0}},
        {"startSpeedMultiplier: 0.5", {2, 0, 0}},
        {"gravity: 1", {4, -4.905f, 0}},
        {"drag: 2, force: [0, 2, 0]", {1.729f, 0.568f, 0}},
        {"localSpace: true", {4, 0, 7}},
    };
    for (const auto& [fields, expected] : cases) {
        Restart();
        Add("bursts: 1, duration: 9, lifetime: 2, speed: 4, direction: [1, 0, 0], sizeOverLife: [1, 3], size: 1, "
            "alpha: {0.25: 1, 0.75: 0}, " +
            fields);
        Step(30);
        // Moved halfway through the flight, the emitter takes along just the particle in local
        // space, hence z = 7 in that row alone.
        Object("Emitter").GetTransform().SetPosition({0, 0, 7});
        Step(30);
        const Billboard billboard = Draw().at(0);
        EXPECT_TRUE(IsNear(billboard.position, expected, 0.01f)) << fields;
        // Half of the life has passed, so the size is midway from 1 to 3 and the alpha midway from
        // 1 to 0.
        EXPECT_NEAR(billboard.size.x, 2, 0.01f);
        EXPECT_NEAR(billboard.color.a, 0.5f, 0.01f);
    }
}

TEST_F(ParticleSystemTest, RefusesWhatWouldStallAFrame) {
    const std::pair<std::string, std::string> cases[] = {
        {"bursts: 2000000000", "too many"},
        {"rate: 900000, lifetime: 900000, prewarm: true", "too many"},
        {"bursts: 1, duration: 1e-30", "too short"},
    };
    for (const auto& [fields, fault] : cases) {
        EXPECT_THAT(LoadError("- ParticleSystem: {" + fields + "}"), testing::HasSubstr(fault));
    }
}

TEST_F(ParticleSystemTest, AFastJetIsEvenAtALowFrameRateAndKeepsToItsLimits) {
    ParticleSystem& system = Add("rate: 100, speed: 40, lifetime: 2");
    system.SetLimits({.reach = 10});
    frameTime = 0.1f;
    Step(10);
    const std::vector<Billboard> jet = Draw();
    // At 40 m/s the reach of 10 m is flown in 0.25 s, which at 100 a second leaves 25 particles.
    // They lie 40 / 100 = 0.4 m apart although ten are born in each frame, so births must be
    // spread over the frame.
    EXPECT_NEAR(static_cast<float>(jet.size()), 25, 1);
    for (std::size_t i = 1; i < jet.size(); ++i) EXPECT_NEAR(jet[i - 1].position.y - jet[i].position.y, 0.4f, 0.01f);

    system.SetLimits({.ceiling = 2});
    // No step lies between the new limits and this picture, so they must already hold when
    // drawing. Without this check an empty list would pass the loop below.
    ASSERT_FALSE(Draw().empty());
    for (const Billboard& billboard : Draw()) EXPECT_LT(billboard.position.y, 2);
}

}  // namespace
}  // namespace engine
