/*
 * Puts the player through blasts, smoke, heat, fire and an empty air bottle, and compares his
 * stamina, the failure counts and the effects on screen with expected numbers. Each test builds
 * its scene with Begin, lets simulated time pass with Run or RunUntil, and then reads the player,
 * the Failures counters and UI objects by name. Harm, recovery and air use all advance with that
 * time, so changing the length of one Run shifts the numbers checked after it.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/mission/Failures.h"
#include "game/mission/Statistics.h"
#include "game/support/RigTest.h"
#include "game/world/fire/FlammableObject.h"

namespace com::brantov::vorlune {
namespace {

using Failure = Failures::Type;

class PlayerHarm : public RigTest {
protected:
    static constexpr std::string_view SMOKY_ROOM = R"(
        - name: Floor
          FloorManager: {roomParameter: {heatIncrease: 0}}
          children:
            - name: Kitchen
              layer: Trigger
              BoxCollider: {isTrigger: true, size: [6, 2.6, 6], center: [0, 1.3, 0]}
              SmokeRoom: {smokeStartValue: 0.8}
    )";

    static int Count(Failure type) { return (*Failures::Instance())[type]; }
};

TEST_F(PlayerHarm, EachEffectTakesItsStaminaAndCountsItsFailure) {
    const struct {
        DamageEffect effect;
        float distance;
        // What is left of a full 1 before recovery sets in. An explosion costs 0.6 from a distance
        // of 2 and nothing from 6, yet at both distances it counts as a failure and throws him
        // back.
        float stamina;
        Failure failure;
        bool throwsBack;
    } cases[] = {
        {DamageEffect::Explosion, 2, 0.4f, Failure::InsideExplosion, true},
        {DamageEffect::Explosion, 6, 1, Failure::InsideExplosion, true},
        {DamageEffect::ExplosionNoDamage, 0, 1, Failure::InsideExplosion, true},
        {DamageEffect::Shock, 1, 0.8f, Failure::Shocked, true},
        {DamageEffect::Smoke, 0, 0.9f, Failure::Smoked, false},
        {DamageEffect::Fire, 0, 0.85f, Failure::Burned, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(EnumName(row.effect));
        Restart();
        Begin();
        Player& player = GetPlayer();
        // The source lies ahead of him, so a push away from it carries him towards negative z;
        // hence the expected z of -1 below.
        player.ApplyEffect(row.effect, true, player.Position() + FORWARD * row.distance);
        EXPECT_EQ(player.IsLocked(Player::Lock::Move), row.throwsBack);
        EXPECT_EQ(IsShown("Shock"), row.effect == DamageEffect::Shock);

        // Recovery must not have begun after 4.9 s. By 6 s he has regained 0.125: a shock's 0.8
        // becomes 0.925, while smoke's 0.9 would reach 1.025 and is capped at 1.
        Run(4.9f);
        EXPECT_NEAR(player.Stamina(), row.stamina, 1e-3f);
        EXPECT_EQ(Count(row.failure), 1);
        EXPECT_NEAR(player.Position().z, row.throwsBack ? -1 : 0, 0.1f);
        EXPECT_FALSE(player.IsLocked(Player::Lock::Move) || IsShown("Shock"));
        Run(1.1f);
        EXPECT_NEAR(player.Stamina(), std::min(row.stamina + 0.125f, 1.0f), 0.01f);
    }
}

TEST_F(PlayerHarm, AWallEndsThePushback) {
    // The face towards him is at z = -0.6 + 0.1 = -0.5, about half way along the push that he
    // would get in the open.
    Begin("- {name: Wall, at: [0, 1, -0.6], BoxCollider: {size: [4, 2, 0.2]}}");
    GetPlayer().ApplyEffect(DamageEffect::Shock, true, FORWARD);
    Run(0.25f);
    EXPECT_EQ(CountLog("interrupt pushback"), 1);
    EXPECT_FALSE(GetPlayer().IsLocked(Player::Lock::Look));
}

TEST_F(PlayerHarm, CoughsInSmokeUntilTheMaskIsOn) {
    Begin(SMOKY_ROOM);
    Player& player = GetPlayer();
    // After 2.5 s the smoke already dims his sight but has not yet made him cough; the first
    // cough, worth 0.1 of stamina, falls before 3.2 s.
    Run(2.5f);
    EXPECT_TRUE(player.IsInSmokedRoom() && IsShown("Faint"));
    EXPECT_EQ(Count(Failure::Smoked), 0);
    Run(0.7f);
    EXPECT_EQ(Count(Failure::Smoked), 1);
    EXPECT_TRUE(IsShown("StaminaLoss"));
    EXPECT_NEAR(Get<Image>("StaminaBar").Fill(), 0.9f, 1e-3f);

    Tap(Action::ToggleSCBA);
    EXPECT_TRUE(player.IsSCBAActive() && IsShown("AirGauge") && IsShown("Visor"));
    EXPECT_FALSE(IsShown("Faint"));
    EXPECT_TRUE(IsNear(player.GetCamera().GetTransform().LocalEuler(), Vec3(0)));
    Run(12);
    EXPECT_EQ(Count(Failure::Smoked), 1);
    // About 12 s on the mask use 25 units, so roughly 2 a second.
    EXPECT_NEAR(Statistics::Instance()->UsedAir, 25, 1);
}

TEST_F(PlayerHarm, AnEmptyBottleWhistlesAndThenChokesUntilRefilled) {
    // A coarse step keeps the long wait affordable: 595 + 10 + 119 s are 724 s, or some 7240
    // steps.
    frameTime = 0.1f;
    Begin();
    Player& player = GetPlayer();
    const AudioSource& whistle = Get<AudioSource>("LowAirWhistle");
    Tap(Action::ToggleSCBA);
    // The two runs bracket the start of the whistle between about 595 and 605 s of use.
    Run(595);
    EXPECT_FALSE(whistle.IsPlaying());
    Run(10);
    EXPECT_TRUE(whistle.IsPlaying() && Get<Image>("AirAlert").Enabled());

    Run(119);
    EXPECT_TRUE(player.IsSCBAEmpty());
    EXPECT_NEAR(Object("AirNeedle").GetTransform().LocalEuler().z, 135, 0.1f);
    EXPECT_EQ(Count(Failure::Smoked), 1);

    player.RefillSCBA();
    Run(10);
    EXPECT_EQ(Count(Failure::Smoked), 1);
    EXPECT_FALSE(whistle.IsPlaying() || Get<Image>("AirAlert").Enabled());
}

TEST_F(PlayerHarm, HeatIsFeltOnEveryStoreyAndCrouchingHelps) {
    // The same room stands once above and once far below the origin with the same expected values,
    // so heat has to follow his height above the room's own floor, not his world y.
    for (const float floor : {6.0f, -60.0f}) {
        SCOPED_TRACE(floor);
        Restart();
        Begin(fmt::format(R"(
            - name: Floor
              at: [0, {}, 0]
              FloorManager: {{roomParameter: {{heatIncrease: 0}}}}
              children:
                - {{name: Slab, BoxCollider: {{size: [6, 1, 6], center: [0, -0.5, 0]}}}}
                - {{name: Start, tag: PlayerStart}}
                - name: Room
                  layer: Trigger
                  BoxCollider: {{isTrigger: true, size: [6, 2.6, 6], center: [0, 1.3, 0]}}
                  SmokeRoom: {{smokeStartValue: 1, heatStartValue: 0.8}}
        )",
                          floor));
        // With the mask on, the smoke of the same room takes nothing, so the 0.04 missing below is
        // the heat's alone.
        Tap(Action::ToggleSCBA);
        ASSERT_TRUE(RunUntil([] { return Count(Failure::Heat) == 1; }, 5));
        EXPECT_NEAR(GetPlayer().Stamina(), 0.96f, 1e-3f);
        EXPECT_TRUE(IsShown("Heat"));

        Tap(Action::ToggleCrouch);
        Run(10);
        // The room's 0.8 is scaled by his crouched eye height of 0.91 over 1.3, half the height of
        // the room: about 0.56.
        EXPECT_NEAR(GetPlayer().Heat(), 0.8f * 0.91f / 1.3f, 0.02f);
        EXPECT_EQ(Count(Failure::Heat), 1);
    }
}

TEST_F(PlayerHarm, AFireBurnsHimExactlyWhileItBurns) {
    Begin(R"(
        - name: Bin
          layer: Fire
          BoxCollider: {size: 0.4}
          FlammableObject: {}
          children:
            - name: TooClose
              layer: Trigger
              SphereCollider: {isTrigger: true, radius: 2}
              FlammableObjectTrigger: {flammableObject: Bin}
    )");
    Run(0.5f);
    EXPECT_FALSE(IsShown("Flames"));

    Get<FlammableObject>("Bin").Ignite(1);
    ASSERT_TRUE(RunUntil([] { return Count(Failure::Burned) == 1; }, 5));
    EXPECT_TRUE(IsShown("Flames"));

    Get<FlammableObject>("Bin").SetIsBurning(false);
    // The first burn had to come within 5 s, so a burn still pending after the fire is out would
    // show up in these 6 s as a second count.
    Run(6);
    EXPECT_EQ(Count(Failure::Burned), 1);
    EXPECT_FALSE(IsShown("Flames"));
}

TEST_F(PlayerHarm, TheLastOfHisStaminaEndsTheGameOnce) {
    Begin(SMOKY_ROOM);
    ASSERT_TRUE(RunUntil([this] { return GetPlayer().IsKnockedOut(); }, 90));
    EXPECT_FALSE(Mission::Active());
    // Harm and input after the knockout must change nothing: he stays at z = 0, and the fire must
    // neither end the game again nor replace smoke as the cause.
    GetPlayer().ApplyEffect(DamageEffect::Fire, true, Vec3(0));
    Walk({0, 1}, 1);
    EXPECT_EQ(GetPlayer().Position().z, 0);
    EXPECT_FALSE(IsShown("GameOver"));

    Run(1.2f);
    EXPECT_EQ(CountLog("GAME OVER!"), 1);
    EXPECT_THAT(TextOf("Cause"), testing::HasSubstr("smoke"));
    EXPECT_EQ(Get<Image>("Faint").Alpha(), 1);
    EXPECT_FALSE(PadFingers::IsPadUsable());
}

}  // namespace
}  // namespace com::brantov::vorlune
