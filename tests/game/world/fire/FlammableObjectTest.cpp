/*
 * Follows the life of a fire: it catches by countdown, from a neighbour or by Ignite, grows, uses
 * up the fuel of its stages and fades, and ends either burned out or put out. Water comes by
 * direct calls of OnWaterhoseHit, so no nozzle is involved. Tests that loop over cases call
 * Restart before each Start, so that a case gets its own level, hooks and count of failures. Where
 * a level sets no fade times, the expected heats rest on a gain or loss of 0.1 a second.
 */
#include "game/world/fire/FlammableObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "game/mission/Failures.h"
#include "game/world/fire/FireTest.h"

namespace com::brantov::vorlune {
namespace {

using testing::ElementsAre;

class FlammableObjectTest : public FireTest {
protected:
    // Counts a fire that was left to burn out, but not one that was put out or switched off.
    int Unhandled() const { return (*Failures::Instance())[Failures::Type::UnhandledFires]; }
};

TEST_F(FlammableObjectTest, GrowsThroughItsStagesAndBurnsOut) {
    Start(R"(
- name: Shed
  BoxCollider: {}
  AudioSource: {volume: 0.8}
  FlammableObject:
    ignitionCountdown: 1
    fireFadeIn: 2
    fireFadeOut: 1
    burnStages: [{gameObject: Whole, duration: 1}, {gameObject: Charred, duration: 2}]
    fireParticles: Blaze
    smokeParticles: Smoke
  children:
    - {name: Whole, active: false}
    - {name: Charred}
    - {name: Blaze, ParticleSystem: {rate: 50, lifetime: 0.5, rateMultiplier: 2}}
    - {name: Smoke, ParticleSystem: {rate: 50, lifetime: 2}}
)");
    FlammableObject& shed = Fire("Shed");
    // The countdown of 1 second is only half over. The blaze must not emit yet, although its
    // system has a rate of its own.
    Run(0.5f);
    EXPECT_FALSE(FlammableObject::IsAnyBurning());
    EXPECT_EQ(Get<ParticleSystem>("Blaze").LiveCount(), 0);
    ASSERT_TRUE(RunUntil([&] { return shed.IsBurning(); }, 0.6f));

    Run(1);
    // With a fireFadeIn of 2, one second gives half the heat. Particles and sound scale what the
    // level has set: 2 * 0.5 = 1 and 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(shed.Heat(), 0.5f, 0.02f);
    EXPECT_NEAR(Get<ParticleSystem>("Blaze").RateMultiplier(), 1, 0.04f);
    EXPECT_NEAR(Get<AudioSource>("Shed").Volume(), 0.4f, 0.02f);

    // While it grows it spends its fuel at half the rate, so the first stage lasts two seconds.
    Run(0.9f);
    // After 1.9 seconds of burning it is still in its first stage, and Charred, which the level
    // leaves active, has been switched off.
    EXPECT_TRUE(Object("Whole").IsActive());
    EXPECT_FALSE(Object("Charred").IsActive());
    Run(0.2f);
    EXPECT_FALSE(Object("Whole").IsActive());

    // At full heat the second stage lasts its 2 seconds, from 2 to 4, and the fade of 1 second
    // ends at 5. This run ends at 5.3, when the heat is gone but the last smoke, with a lifetime
    // of 2, is not.
    Run(3.2f);
    EXPECT_EQ(shed.Heat(), 0);
    EXPECT_TRUE(shed.IsBurning()) << "its smoke is still in the air";
    ASSERT_TRUE(RunUntil([&] { return !shed.IsBurning(); }, 2));
    // The last stage stays visible after the fire as its remains.
    EXPECT_TRUE(Object("Charred").IsActive());
    EXPECT_EQ(Unhandled(), 1);
    EXPECT_THAT(Hooks(), ElementsAre("start Shed", "burned out Shed"));
}

TEST_F(FlammableObjectTest, BurnsOutWithWhateverParticlesItHas) {
    // The cases are no particles, only flames and only smoke; "." names the crate itself, whose
    // own system then serves. A fire waits for its smoke before it ends, so a system that isn't
    // set must not keep it burning for good.
    for (const char* particles : {"", "fireParticles: .", "smokeParticles: ."}) {
        SCOPED_TRACE(particles);
        Restart();
        Start(fmt::format(R"(
- name: Crate
  BoxCollider: {{}}
  ParticleSystem: {{rate: 20}}
  FlammableObject: {{fireFadeOut: 1, {}}}
)",
                          particles));
        Fire("Crate").Ignite(1);
        EXPECT_TRUE(RunUntil([] { return !FlammableObject::IsAnyBurning(); }, 2.5f));
        EXPECT_EQ(Unhandled(), 1);
    }
}

TEST_F(FlammableObjectTest, LightsItsNeighboursByDistance) {
    // Marks a chair that doesn't catch. As no real time is near -1, one comparison covers both
    // outcomes.
    constexpr float NEVER = -1;
    const struct {
        const char* at;
        float scale;
        float burnValue;
        float seconds;
        bool isShown = true;
    } cases[] = {
        {"[1, 0, 0]", 1, 1, 1},       {"[6, 0, 0]", 1, 1, 1 / 0.75f}, {"[1, 0, 0]", 0.5f, 1, 2},
        {"[0, 2.4, 0]", 1, 1, 1.02f}, {"[0, 2.6, 0]", 1, 1, NEVER},   {"[11.5, 0, 0]", 1, 1, NEVER},
        {"[1, 0, 0]", 0, 1, NEVER},   {"[1, 0, 0]", 1, 0.9f, NEVER},  {"[1, 0, 0]", 1, 1, NEVER, false},
    };
    // At 1 metre the chair takes 1 second and at 6 metres 1 / 0.75; half the scale doubles the
    // time. Above the stove the reach ends between 2.4 and 2.6 metres, sideways before 11.5. A
    // scale of 0, a stove below full heat or a hidden chair means no ignition.
    for (const auto& [at, scale, burnValue, seconds, isShown] : cases) {
        SCOPED_TRACE(fmt::format("at {}, scale {}, beside a fire at {}, shown {}", at, scale, burnValue, isShown));
        Restart();
        Start(fmt::format(R"(
- {{name: Chair, at: {}, BoxCollider: {{}}, FlammableObject: {{burnStages: 99, ignitionByNeighborScale: {}}}}}
- {{name: Stove, BoxCollider: {{}}, FlammableObject: {{burnStages: 99, fireFadeIn: 1000}}}}
)",
                          at, scale));
        Object("Chair").SetActive(isShown);
        // The stove would need 1000 seconds to grow from nothing to full, so from 0.9 it gets only
        // to about 0.904 in the 4 seconds watched.
        Fire("Stove").Ignite(burnValue);
        const double start = Time::Now();
        const bool caught = RunUntil([&] { return Fire("Chair").IsBurning(); }, 4);
        EXPECT_NEAR(caught ? Time::Now() - start : NEVER, seconds, 0.04);
        EXPECT_EQ(CountLog("Stove ignited Chair") > 0, caught);
        TakeLog("ignited");
    }
}

TEST_F(FlammableObjectTest, CatchesAgainSlowlyAfterWaterAndStaysAlight) {
    Start(R"(
- {name: Stove, BoxCollider: {}, FlammableObject: {burnStages: 99}}
- name: Chair
  at: [1, 0, 0]
  BoxCollider: {}
  FlammableObject:
    burnStages: 99
    actionEffectDescriptions: {actionEffect: Deactivate, gameObject: Sign}
- name: Sign
)");
    FlammableObject& chair = Fire("Chair");
    Fire("Stove").Ignite(1);
    // A heat of 0.1 is little enough for one hit to put the chair out within two steps.
    chair.Ignite(0.1f);
    chair.OnWaterhoseHit(GetPlayer(), Extinguisher::Type::Water);
    Step(2);
    EXPECT_FALSE(chair.IsBurning());
    EXPECT_FALSE(Object("Sign").IsActive());

    // At this distance a dry chair catches after 1 second. One that was hosed takes about twice as
    // long: it isn't alight after 1.9 seconds, but it is by 2.4.
    Run(1.9f);
    EXPECT_FALSE(chair.IsBurning());
    Run(0.5f);
    EXPECT_TRUE(chair.IsBurning());

    Object("Sign").SetActive(true);
    // Hiding a burning object stops its fire too, and the mission hears that as put out, not as
    // burned out.
    Object("Chair").SetActive(false);
    EXPECT_TRUE(Object("Sign").IsActive()) << "the effects run only at the first stop";
    EXPECT_THAT(Hooks(),
                ElementsAre("start Stove", "start Chair", "hit Chair None", "out Chair", "start Chair", "out Chair"));
    EXPECT_EQ(Unhandled(), 0);
}

TEST_F(FlammableObjectTest, AnswersEachAgentWithItsFirstUnspentReaction) {
    // The pan is 2.9 or 3.1 metres from the origin, on either side of the maxRange of 3.
    for (const bool isInRange : {true, false}) {
        SCOPED_TRACE(isInRange);
        Restart();
        Start(fmt::format(R"(
- name: Pan
  at: [0, 0, {}]
  BoxCollider: {{}}
  FlammableObject:
    burnStages: 99
    reactions:
      - {{extinguisherType: Water, reactionEffect: Explosion, maxRange: 3, objectToActivate: Flare}}
      - {{extinguisherType: Water, coolingFactor: 10}}
  children: [{{name: Flare, active: false}}]
)",
                          isInRange ? 2.9 : 3.1));
        FlammableObject& pan = Fire("Pan");
        // A hit cools for 0.1 seconds, so 0.11 lets its whole effect show and leaves almost no
        // time to grow back.
        const auto hit = [&](Extinguisher::Type agent) {
            pan.OnWaterhoseHit(GetPlayer(), agent);
            Run(0.11f);
            return pan.Heat();
        };
        pan.Ignite(1);

        // The first hit uses up the explosive reaction in both cases, even out of range, where
        // nothing explodes. It doesn't cool the pan.
        EXPECT_EQ(hit(Extinguisher::Type::Water), 1);
        EXPECT_EQ(Hooks().back(), isInRange ? "hit Pan Explosion" : "hit Pan None");
        EXPECT_EQ(Object("Flare").IsActive(), isInRange);
        EXPECT_EQ(GetPlayer().Stamina() < 1, isInRange);

        // Now the second reaction answers, and it can do so repeatedly: a factor of 10 takes off
        // 0.1 in 0.1 seconds.
        EXPECT_NEAR(hit(Extinguisher::Type::Water), 0.9f, 0.03f);
        EXPECT_NEAR(hit(Extinguisher::Type::Water), 0.8f, 0.05f);
        // No reaction names powder, so the default cooling applies, which is strong enough to end
        // the fire in one hit.
        EXPECT_EQ(hit(Extinguisher::Type::Powder), 0);
    }
}

TEST_F(FlammableObjectTest, AHitCoolsAsMuchAtAnyFrameRate) {
    // At 10 frames a second the cooling fills exactly one frame. At 15 it ends halfway through the
    // second frame, and the rest of that frame has to count as growth.
    for (const float framesPerSecond : {10.0f, 15.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(framesPerSecond);
        Restart();
        frameTime = 1 / framesPerSecond;
        Start("- {name: Pan, BoxCollider: {}, FlammableObject: {burnStages: 99, defaultCoolingFactor: 5}}");
        FlammableObject& pan = Fire("Pan");
        pan.Ignite(0.5f);
        pan.OnWaterhoseHit(GetPlayer(), Extinguisher::Type::Water);
        Run(1);
        // A factor of 5 cools by 0.5 a second and growth is 0.1 a second, so the result is 0.54.
        EXPECT_NEAR(pan.Heat(), 0.5f - 0.05f + 0.09f, 0.004f) << "0.1 s of cooling, then 0.9 s of growth";
    }
}

TEST_F(FlammableObjectTest, IgnoresWaterOnceItsFuelIsSpentUntilItIsReignited) {
    Start("- {name: Heap, BoxCollider: {}, FlammableObject: {burnStages: 1}}");
    FlammableObject& heap = Fire("Heap");
    heap.Ignite(1);
    // One second at full heat spends the fuel and the next fades the fire to 0.9. After the hit it
    // goes on to 0.8 at the same rate, as if there had been no water.
    Run(2);
    heap.OnWaterhoseHit(GetPlayer(), Extinguisher::Type::Water);
    Run(1);
    EXPECT_NEAR(heap.Heat(), 0.8f, 0.01f);

    // Reignite brings fuel as well as heat: the fire grows from 0.5 to 0.6 instead of fading to
    // 0.4.
    heap.Reignite(0.5f);
    Run(1);
    EXPECT_NEAR(heap.Heat(), 0.6f, 0.01f);
}

TEST_F(FlammableObjectTest, ThePrefabShowsAndBurnsThePlayerOnlyWhileItIsAlight) {
    Start("- {name: Bin, prefab: fire/fire, at: [0, 0, 0.8], with: {douse: 1}}");
    // Particles, light and sound are checked together, since one of them left on would show a fire
    // that isn't burning.
    const auto isSeen = [&] {
        const auto hasParticles = [](const Ref<ParticleSystem>& system) { return system->LiveCount() > 0; };
        return std::ranges::any_of(Object("Bin").GetComponentsInChildren<ParticleSystem>(), hasParticles) ||
               Get<Light>("Firelight").Enabled() || Get<AudioSource>("Bin").IsPlaying();
    };
    Run(5);
    EXPECT_FALSE(isSeen());
    EXPECT_EQ(GetPlayer().Stamina(), 1);

    Fire("Bin").Ignite(1);
    EXPECT_TRUE(RunUntil([&] { return GetPlayer().Stamina() < 0.9f; }, 5));
    EXPECT_TRUE(isSeen());

    // A single hit soon wears off, so the water is renewed in each frame until the fire is out or
    // 62 frames have passed.
    for (int frame = 0; frame < 62 && Fire("Bin").IsBurning(); ++frame) {
        Fire("Bin").OnWaterhoseHit(GetPlayer(), Extinguisher::Type::Water);
        Step();
    }
    // Particles that are still in the air get time to die out.
    Run(7);
    EXPECT_FALSE(isSeen());
}

}  // namespace
}  // namespace com::brantov::vorlune
