/*
 * Steers the player with simulated stick, look and button input and checks speed, position, eye
 * height, stamina and view angles within tolerances. A stick or turn set through Fingers() stays
 * in force until it is replaced or stopped, so a test sets it, lets time run and reads the result
 * while it still acts or after its release. Later steps often start from where earlier ones left
 * him, as on the stairs and the ladder, so their order matters.
 */
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/mission/Dialog.h"
#include "game/shell/GameConfig.h"
#include "game/support/RigTest.h"

namespace com::brantov::vorlune {
namespace {

constexpr Vec2 AHEAD{0, 1};
constexpr Vec2 BACK{0, -1};
constexpr float WALK_SPEED = 2.8f;
constexpr float RUN_SPEED = 5.2f;

class PlayerMovement : public RigTest {
protected:
    float EyeHeight() { return GetPlayer().GetCamera().GetTransform().Position().y; }

    // Lets him get up to speed for 0.3 s and reads the speed while the stick is still held. The
    // release and two more steps afterwards keep this push out of the next measurement. He really
    // moves meanwhile, so his position changes with each call.
    float SpeedAt(Vec2 stick, bool sprint = false) {
        Fingers().Move(stick, sprint);
        Run(0.3f);
        const float speed = GetPlayer().Speed();
        Fingers().Move(Vec2(0));
        Step(2);
        return speed;
    }
};

TEST_F(PlayerMovement, WalksFromThePlayerStartWhereTheStickPoints) {
    Begin("- {name: Start, tag: PlayerStart, at: [5, 0, 5], rotate: 90}");
    EXPECT_TRUE(IsNear(GetPlayer().Position(), {5, 0, 5}, 0.05f));

    // Turned by 90 degrees he faces along x, so ahead adds 2.8 to x, and the stick's right then
    // takes 2.8 from z.
    Walk(AHEAD, 1);
    EXPECT_TRUE(IsNear(GetPlayer().Position(), {5 + WALK_SPEED, 0, 5}, 0.2f));
    Walk({1, 0}, 1);
    EXPECT_TRUE(IsNear(GetPlayer().Position(), {5 + WALK_SPEED, 0, 5 - WALK_SPEED}, 0.3f));
    EXPECT_NEAR(SpeedAt(AHEAD * 0.5f), WALK_SPEED / 2, 0.1f);
    EXPECT_EQ(GetPlayer().Stamina(), 1);
}

TEST_F(PlayerMovement, RunsUntilExhaustedAndRecoversOnlyAtRest) {
    Begin();
    Player& player = GetPlayer();
    Fingers().Move(AHEAD, true);
    Run(1);
    EXPECT_TRUE(player.RunMode());
    EXPECT_NEAR(player.Speed(), RUN_SPEED, 0.05f);
    EXPECT_NEAR(player.Stamina(), 0.88f, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return !player.HasStamina(); }));
    // Holding the stick in run mode keeps him exhausted: he creeps on at 1.1 and regains nothing,
    // but running alone does not end the game.
    Run(3);
    EXPECT_FALSE(player.HasStamina());
    EXPECT_FALSE(player.IsGameOver());
    EXPECT_NEAR(player.Speed(), 1.1f, 0.05f);
    EXPECT_TRUE(IsShown("Faint"));

    Fingers().Move(Vec2(0));
    // Recovery waits after he stops: still nothing at 0.9 s, then 0.26 at 3 s.
    Run(0.9f);
    EXPECT_FALSE(player.HasStamina());
    Run(2.1f);
    EXPECT_NEAR(player.Stamina(), 0.26f, 0.01f);
    EXPECT_FALSE(IsShown("Faint"));
}

TEST_F(PlayerMovement, CrouchesUnderABeam) {
    Begin("- {name: Beam, at: [0, 1.5, 2], BoxCollider: {size: [4, 0.6, 0.4]}}");
    // The underside of the beam is at 1.5 - 0.3 = 1.2, too low for his 1.8, and its near face at z
    // = 2 - 0.2 = 1.8 stops him.
    Walk(AHEAD, 1.5f);
    EXPECT_LT(GetPlayer().Position().z, 1.8f);

    Tap(Action::ToggleCrouch);
    Tap(Action::ToggleCrouch);  // too soon to count
    Run(0.8f);
    EXPECT_TRUE(GetPlayer().IsCrouching());
    EXPECT_NEAR(EyeHeight(), 0.91f, 0.05f);
    // Sprint is asked for, but the accepted range of 0.9 to 2.1 lies below even the walking speed.
    EXPECT_NEAR(SpeedAt(AHEAD, true), 1.5f, 0.6f);
    Walk(AHEAD, 1.5f);
    EXPECT_GT(GetPlayer().Position().z, 3);

    Tap(Action::ToggleCrouch);
    Run(0.8f);
    EXPECT_NEAR(EyeHeight(), 1.66f, 0.05f);
    // The collision height has to come back along with the eye, or he would look upright and still
    // fit under low things.
    EXPECT_FLOAT_EQ(GetPlayer().GetController().Height(), 1.8f);
}

TEST_F(PlayerMovement, TurnsHalfRoundInASecondAndStopsAtThePitchLimit) {
    Begin();
    Fingers().Turn({1000, 0});
    // The input of 1000 is far beyond what he can do; about 90 degrees in half a second means a
    // limit near 180 a second.
    Run(0.5f);
    EXPECT_NEAR(GetPlayer().Heading(), 90, 15);
    // Both describe the same turn to the right, with opposite signs.
    EXPECT_GT(GetPlayer().LookSpeed().y, 0);
    EXPECT_LT(GetPlayer().TurnSpeed(), 0);

    Fingers().StopTurning();
    Fingers().Turn({0, 200});
    // Two seconds at 200 would give 400 degrees, but looking up ends at -80.
    Run(2);
    EXPECT_FLOAT_EQ(GetPlayer().Pitch(), -80);

    GameConfig::Instance()->YAxisScale = -1;
    // With the axis inverted, 30 degrees in one second lead from -80 to -50. Had the input beyond
    // the limit been stored up, he would still be stuck at -80.
    Fingers().Turn({0, 30});
    Run(1);
    EXPECT_NEAR(GetPlayer().Pitch(), -50, 1);
}

TEST_F(PlayerMovement, FallsToTheGroundWithTheStickAtRest) {
    Begin("- {name: Start, tag: PlayerStart, at: [0, 2, 0]}");
    Run(1.5f);
    EXPECT_NEAR(GetPlayer().Position().y, 0, 0.05f);
}

TEST_F(PlayerMovement, StairsDoNotJoltTheView) {
    // Eight steps, each 0.18 higher and 0.28 further on, so the topmost surface is at 1.44.
    Begin(
        "- {name: Step, at: [0, 0.09, 3], BoxCollider: {size: [2, 0.18, 4]}, repeat: {count: 8, step: [0, 0.18, "
        "0.28]}}");
    // The way down begins where the way up ended, so the order of the directions matters.
    for (const Vec2 direction : {AHEAD, BACK}) {
        Fingers().Move(direction);
        float greatestJolt = 0;
        for (int frame = 0; frame < 100; ++frame) {
            const float before = EyeHeight();
            Step();
            greatestJolt = std::max(greatestJolt, std::abs(EyeHeight() - before));
        }
        // A step is 0.18 high, so the eye has to spread it over at least three frames.
        EXPECT_LT(greatestJolt, 0.07f);
        EXPECT_NEAR(GetPlayer().Position().y, direction == AHEAD ? 8 * 0.18f : 0, 0.05f);
    }
}

TEST_F(PlayerMovement, LocksBarTheirInputAndDoNotCount) {
    Begin();
    Player& player = GetPlayer();
    player.SetLock(true, Player::Lock::Move);
    player.SetLock(true, Player::Lock::Move, Player::Lock::Look);
    Fingers().Turn({40, 0});
    EXPECT_EQ(SpeedAt(AHEAD), 0);

    // Move was locked twice and one release frees it. Look was not released, so the turn that is
    // still held leaves the heading at 0.
    player.SetLock(false, Player::Lock::Move);
    EXPECT_GT(SpeedAt(AHEAD), 2);
    EXPECT_EQ(player.Heading(), 0);
}

TEST_F(PlayerMovement, AForcedLookBringsItsPointIntoViewUntilHeLooksAway) {
    Begin();
    Player& player = GetPlayer();
    // The point lies straight to his right, at heading 90. Headings from about 70 pass too, since
    // it only has to come into view.
    player.ForceLookAt(player.Head().Position() + Vec3(2, -2, 0));
    Run(4);
    EXPECT_NEAR(player.Heading(), 80, 10.1f);
    EXPECT_NEAR(player.Pitch(), 48, 0.1f);

    // This point lies behind him. His own small turn the other way has to cancel the forced look,
    // or the heading would climb past 100.
    player.ForceLookAt({0, 1.66f, -5});
    Fingers().Turn({-5, 0});
    Run(2);
    EXPECT_LT(player.Heading(), 100);
}

class PlayerOnLadder : public PlayerMovement {
protected:
    static constexpr std::string_view LEVEL = R"(
        - {name: Ladder, prefab: player/ladder, at: [0, 0, 2], with: {height: 3, lean: 0.7}}
        - {name: Roof, at: [0, 1.5, 5.7], BoxCollider: {size: [6, 3, 6]}}
        - {name: Fan, at: [-1, 0.2, 0], layer: Interaction, BoxCollider: {size: 0.4}, Item: {isHeavy: true}}
    )";

    // Reads the movement lock, not the ladder, so whatever else locks his movement would also pass
    // for climbing.
    bool IsClimbing() { return GetPlayer().IsLocked(Player::Lock::Move); }
};

TEST_F(PlayerOnLadder, ClimbsUpAndDown) {
    // The slow rate makes steps of about 83 ms, and the climb has to come out the same with them.
    for (const float fps : {60.0f, 12.0f}) {
        SCOPED_TRACE(fps);
        Restart();
        frameTime = 1 / fps;
        Begin(LEVEL);
        Player& player = GetPlayer();

        Fingers().Move(AHEAD);
        ASSERT_TRUE(RunUntil([&] { return IsClimbing(); }, 2));
        ASSERT_TRUE(RunUntil([&] { return !IsClimbing(); }, 4));
        Walk(AHEAD, 0.6f);
        // The roof's top is at 1.5 + 1.5 = 3 and its edge at z = 5.7 - 3 = 2.7, so he stands well
        // clear of the edge.
        EXPECT_NEAR(player.Position().y, 3, 0.05f);
        EXPECT_GT(player.Position().z, 3.4f);

        // He turns to face the rungs, and the push that brought him there must not lift him off again.
        LookAt({0, 4, 0});
        Fingers().Move(AHEAD);
        ASSERT_TRUE(RunUntil([&] { return IsClimbing(); }, 2));
        Run(1.5f);
        EXPECT_TRUE(IsClimbing());
        EXPECT_NEAR(player.Heading(), 0, 0.1f);

        Walk(AHEAD, 0.1f);
        Fingers().Move(BACK);
        ASSERT_TRUE(RunUntil([&] { return !IsClimbing(); }, 4));
        Walk(BACK, 0.6f);
        EXPECT_NEAR(player.Position().y, 0, 0.05f);
        EXPECT_LT(player.Position().z, 1.1f);
        EXPECT_TRUE(IsNear(Object("Body").GetTransform().LocalPosition(), Vec3(0)));
    }
}

TEST_F(PlayerOnLadder, IsBarredWithAHeavyLoadWhichAlsoForbidsRunning) {
    Begin(LEVEL);
    Take("Fan");
    LookAt({0, 1.6f, 5});
    Fingers().Move(AHEAD, true);
    // The refusal appears as a dialog. He goes on pushing for another second, which must neither
    // start the climb nor carry him past the ladder at z = 2.
    EXPECT_TRUE(RunUntil(Dialog::IsActive, 2));
    Run(1);
    EXPECT_FALSE(GetPlayer().RunMode());
    EXPECT_FALSE(IsClimbing());
    EXPECT_LT(GetPlayer().Position().z, 2);
}

}  // namespace
}  // namespace com::brantov::vorlune
