/*
 * Builds a playable level around the real rig and works it through simulated fingers on the pad.
 * Actions go through the fingers and then run some frames, so the game has taken them in before a
 * test looks at the result. Waiting is bounded, and a wait that runs out fails the test.
 */
#include "game/support/RigTest.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/shell/GameConfig.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(SandboxMission);

void RigTest::Restart() {
    // The fingers work the pad of the run that is ending, so they go before the engine does.
    fingers.reset();
    EngineTest::Restart();
}

SceneObject& RigTest::LoadLevel(std::string_view level) {
    GameConfig::Initialize();
    GameProgress::Initialize();
    LocaMgr::SetLanguage(language);
    // Texts load over several frames and have to be there before the rig and level use them.
    EXPECT_TRUE(RunUntil([] { return !LocaMgr::IsLoading(); }));

    Load(R"(
        - {name: Ground, static: true, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}
        - {name: ItemDeposit, at: [0, -50, 0], ItemDeposit: {}}
        - {name: MissionScript}
    )");
    Global<Scenes>().Load("scenes/rig.yaml");
    Load(level);
    // Created once the rig, and with it the pad, is loaded.
    fingers.emplace();
    return Object("MissionScript");
}

void RigTest::AwaitMission() {
    ASSERT_TRUE(RunUntil([] { return Mission::Active() && PadFingers::IsPadUsable(); }));
    Step(3);
}

void RigTest::Tap(Action action) {
    EXPECT_TRUE(fingers->Tap(action)) << EnumName(action);
    Step(3);
}

void RigTest::TapWidget(std::string_view name) {
    EXPECT_TRUE(fingers->TapWidget(name)) << name;
    Step(4);
}

void RigTest::Press(Action action) {
    EXPECT_TRUE(fingers->Press(action)) << EnumName(action);
    Step();
}

void RigTest::Release(Action action) {
    fingers->Release(action);
    Step();
}

void RigTest::Hold(Action action, float seconds) {
    Press(action);
    Run(seconds);
    Release(action);
}

void RigTest::Walk(Vec2 direction, float seconds, bool sprint) {
    fingers->Move(direction, sprint);
    Run(seconds);
    fingers->Move(Vec2(0));
    Step(2);
}

// Steers by feedback: each frame it measures the remaining angles, lets go of the stick and turns
// again by what is left, until the error is below 0.3 degrees. Yaw takes the shorter way round, so
// from 350 to 10 it is 20 degrees, not 340. Pitch is subtracted the other way about, as a positive
// turn looks up while the Euler angle grows downwards.
void RigTest::LookAt(Vec3 point) {
    const auto isOnTarget = [&] {
        const Transform& eye = GetPlayer().GetCamera().GetTransform();
        const Vec3 wanted = ToEuler(LookRotation(point - eye.Position()));
        const Vec2 error(DeltaAngle(eye.Euler().y, wanted.y), eye.Euler().x - wanted.x);
        const bool isThere = glm::length(error) < 0.3f;
        fingers->StopTurning();
        if (!isThere) fingers->Turn(error);
        return isThere;
    };
    EXPECT_TRUE(RunUntil(isOnTarget, 5)) << "the view does not get there";
    Step(2);
}

void RigTest::LookAt(std::string_view name) {
    LookAt(Get<Collider>(name).WorldBounds().center);
}

void RigTest::Take(std::string_view name) {
    LookAt(name);
    Tap(Action::Pickup);
    AwaitHands();
    // A tap can succeed on the button and still miss the item, so the item itself is asked.
    EXPECT_TRUE(Get<Item>(name).IsPickedUp()) << name;
}

void RigTest::AwaitHands() {
    EXPECT_TRUE(RunUntil([this] { return GetPlayer().GetInventory().CanOpen(); }, 3));
    Step(2);
}

bool RigTest::IsShown(std::string_view name) {
    return Ui::IsShown(Object(name));
}

std::string RigTest::TextOf(std::string_view name) {
    // A hidden label gives an empty string, so text left over in it cannot pass for something on
    // screen.
    return IsShown(name) ? Get<Label>(name).Text() : std::string();
}

}  // namespace com::brantov::vorlune
