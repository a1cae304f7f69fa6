/*
 * Checks the timing and the lifetime of coroutines that components run. Runner supplies the
 * routines and records progress in steps, and the fixture loads two objects, A and B, so that
 * routines can wait on or outlive each other. StartRoutine hands back a handle, Step or Run drives
 * the waits, and the tests then read steps, the handles and the log.
 */
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Runner final : Component {
    Routine WaitFor(Wait wait) {
        co_await wait;
        ++steps;
    }

    Routine Nest() {
        co_await While([this] { return steps > 0; });
        co_await WaitFor(NextFrame());
        // The goal is fixed when this line is reached, after WaitFor has raised steps to 1, so it
        // is 2 and the routine sleeps until someone else raises steps.
        co_await Until([this, goal = steps + 1] { return steps >= goal; });
        steps = 100;
    }

    Routine EndItself(bool destroys) {
        const std::string onTheFrame(100, 'x');
        co_await NextFrame();
        destroys ? Object().Destroy() : Object().SetActive(false);
        // The routine has just ended its own object, yet its local string and its component must
        // stay usable until it next suspends. The wait below must not resume, or steps would
        // become 101.
        steps = static_cast<int>(onTheFrame.size());
        co_await WaitFor(NextFrame());
    }

    Routine Await(Routine other) {
        co_await std::move(other);
        // Reached only if the awaited routine ends normally; steps staying 0 shows that the
        // failure ended this one too.
        steps = -1;
    }

    Routine AwaitPartner() {
        // The frame's delay lets the test set both partners before either is read.
        co_await NextFrame();
        co_await partner;
        steps = -1;
    }

    Routine Fail() {
        co_await NextFrame();
        Ref<Runner>()->steps = 1;
    }

    int steps = 0;
    RoutineHandle partner;
};
REGISTER_COMPONENT(Runner);

struct RoutineTest : EngineTest {
    // Members are initialized in order, and the lookups of a and b need the loaded scene.
    Scene& scene = Load("[{name: A, Runner: }, {name: B, Runner: }]");
    Runner& a = Get<Runner>("A");
    Runner& b = Get<Runner>("B");
};

TEST_F(RoutineTest, EachWaitTakesItsTime) {
    struct Row {
        Wait wait;
        float timeScale;
        int frames;
    };
    // At 60 frames a second, one scaled second takes 120 frames at half speed, while real seconds
    // ignore a scale of 0. A wait of zero seconds still costs a frame.
    for (const Row& row : {Row{NextFrame(), 0, 1}, Row{EndOfFrame(), 0, 1}, Row{Seconds(0), 1, 1},
                           Row{Seconds(1), 1, 60}, Row{Seconds(1), 0.5f, 120}, Row{RealSeconds(1), 0, 60}}) {
        Time::SetScale(row.timeScale);
        const RoutineHandle handle = a.StartRoutine(a.WaitFor(row.wait));
        Step(row.frames - 1);
        EXPECT_TRUE(handle.IsRunning()) << row.frames;
        Step();
        EXPECT_FALSE(handle.IsRunning()) << row.frames;
    }
}

TEST_F(RoutineTest, ConditionsAndNestedRoutinesCostNoExtraFrame) {
    a.StartRoutine(a.Nest());
    Step();
    // The condition already fails on entry and the nested routine starts at once, so the single
    // NextFrame is the only cost.
    EXPECT_EQ(a.steps, 1);
    a.steps = 2;
    Step();
    EXPECT_EQ(a.steps, 100);
}

TEST_F(RoutineTest, EndsWithItsObjectButNotWithItsComponentsSwitch) {
    a.StartRoutine(a.WaitFor(NextFrame()));
    b.StartRoutine(b.WaitFor(NextFrame()));
    a.SetEnabled(false);
    b.Object().SetActive(false);
    // Starting on an inactive object is refused with a log entry, and switching the object on
    // again revives neither this routine nor the earlier one.
    b.StartRoutine(b.WaitFor(NextFrame()));
    b.Object().SetActive(true);
    Step();
    EXPECT_EQ(a.steps, 1);
    EXPECT_EQ(b.steps, 0);
    EXPECT_EQ(TakeLog("which is inactive"), 1);
}

TEST_F(RoutineTest, MayEndItsOwnObjectInMidStep) {
    const RoutineHandle deactivating = a.StartRoutine(a.EndItself(false));
    const RoutineHandle destroying = b.StartRoutine(b.EndItself(true));
    Step(3);
    EXPECT_EQ(a.steps, 100);
    EXPECT_FALSE(deactivating.IsRunning());
    EXPECT_FALSE(destroying.IsRunning());
}

TEST_F(RoutineTest, AFaultEndsTheCallersToo) {
    a.StartRoutine(a.Await(a.Fail()));
    // The inner routine belongs to B, though A awaits it; resuming it after B is destroyed would
    // count steps on a dead component.
    a.StartRoutine(a.Await(b.WaitFor(Seconds(1))));
    b.Object().Destroy();
    Run(2);
    EXPECT_EQ(a.steps, 0);
    EXPECT_EQ(TakeLog("empty reference to Runner (in a routine of 'A')"), 1);
    EXPECT_EQ(TakeLog("has been destroyed"), 1);
}

TEST_F(RoutineTest, RoutinesThatWaitOnEachOtherGoWithTheirScene) {
    const RoutineHandle first = b.partner = a.StartRoutine(a.AwaitPartner());
    a.partner = b.StartRoutine(b.AwaitPartner());
    Step(3);
    ASSERT_TRUE(first.IsRunning());
    Global<Scenes>().Unload(scene);
    Step(3);
    EXPECT_FALSE(first.IsRunning());
}

}  // namespace
}  // namespace engine
