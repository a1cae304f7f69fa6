/*
 * Records the order in which the engine calls a component. Diarist writes a word into one global
 * diary from each callback, and the tests load a scene, step frames and compare the whole text, so
 * a missing, extra or misplaced call fails. TakeDiary empties the diary as it reads, so each
 * comparison covers only what happened since the one before. The later tests check references,
 * copies and transforms directly.
 */
#include "engine/core/Time.h"
#include "engine/scene/BoundMethod.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Diary {
    std::string text;
};

std::string TakeDiary() {
    return std::exchange(Global<Diary>().text, {});
}

struct Diarist final : Component {
    static void Describe(Schema<Diarist>& schema) {
        schema.Field("whenCreated", &Diarist::whenCreated);
        schema.Field("partner", &Diarist::partner);
    }

    // Entries end in a space, which is why the expected texts do too.
    void Note(std::string_view what) const { Global<Diary>().text += fmt::format("{0}.{1} ", Name(), what); }
    void OnCreate() override {
        Note("create");
        // Runs after the note, so whatever the bound methods cause is written down behind this
        // object's own create.
        InvokeAll(whenCreated);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override {
        Note("start");
        // Both routines start in the first frame. One goes on in the next frame after the updates,
        // the other at the end of this one, after drawing.
        StartRoutine(NoteAfter(NextFrame(), "routine"));
        StartRoutine(NoteAfter(EndOfFrame(), "end"));
    }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnEarlyUpdate() override { Note("early"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    // The plus sign tells that the partner could still be reached at this moment.
    void OnDestroy() override { Note(partner ? "destroy+" : "destroy"); }

    // The text is kept as a pointer across the wait, so it must outlive the routine, as string
    // literals do.
    Routine NoteAfter(Wait wait, const char* what) {
        co_await wait;
        Note(what);
    }

    BoundMethods whenCreated;
    Ref<Diarist> partner;
};
REGISTER_COMPONENT(Diarist);

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, AFrameRunsInThePromisedOrder) {
    Load("[{name: A, Diarist: }]");
    Diarist& a = Get<Diarist>("A");
    for (const Phase phase : {Phase::Pointer, Phase::Physics, Phase::Animation, Phase::Draw}) {
        // The phase is captured by value because the loop variable is gone by the time the frame
        // runs.
        Global<FrameLoop>().On(phase).Subscribe(&a, [&a, phase] { a.Note(EnumName(phase)); });
    }
    Step();
    // Create and enable come from loading, start only from the first step. No fixed step is due
    // yet, so neither fixed nor Physics appears.
    EXPECT_EQ(TakeDiary(), "A.create A.enable A.start A.Pointer A.early A.update A.Animation A.late A.Draw A.end ");
    // Destroy takes effect at the end of the next frame: the object still goes through all of it
    // before disable and destroy.
    a.Object().Destroy();
    Step();
    EXPECT_EQ(TakeDiary(),
              "A.Pointer A.fixed A.Physics A.early A.update A.routine A.Animation A.late A.Draw A.disable A.destroy ");
}

TEST_F(LifecycleTest, ALongFrameIsCappedAndAPausedOneHasNoFixedStep) {
    Load("[{name: A, Diarist: }]");
    frameTime = 5;
    Step();
    // A frame of 5 seconds counts as 0.1, which keeps a long stall from becoming one huge step.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    Time::SetScale(0);
    TakeDiary();
    Step();
    // With the time scale at 0 the updates and waiting routines still run, and only the fixed step
    // is left out.
    EXPECT_EQ(TakeDiary(), "A.early A.update A.routine A.late ");
    // The paused frame moves real time on by the capped 0.1 and game time not at all.
    EXPECT_NEAR(Time::RealNow() - Time::Now(), 0.1, 1e-6);
}

TEST_F(LifecycleTest, WhatIsActiveInTheFileIsCreatedWhateverHappensMeanwhile) {
    Load(R"(
- {name: A, Diarist: {whenCreated: {call: SceneObject.SetActive, target: B, value: false}}}
- {name: B, Diarist: }
- {name: C, Diarist: {enabled: false}}
- {name: Off, active: false, children: [{name: D, Diarist: }]}
)");
    // A switches B off while B is still waiting for its turn. B is created all the same but not
    // enabled, just like C, whose component is disabled in the file.
    EXPECT_EQ(TakeDiary(), "A.create A.enable B.create C.create ");
    // D sits under an inactive object, so it is neither created nor found until Off is switched
    // on.
    EXPECT_FALSE(FindObject("D"));
    Object("Off").SetActive(true);
    EXPECT_EQ(TakeDiary(), "D.create D.enable ");
    // B is still inactive, so moving D beneath it disables D.
    Object("D").GetTransform().SetParent(Object("B").GetTransform());
    EXPECT_EQ(TakeDiary(), "D.disable ");
}

TEST_F(LifecycleTest, UnloadingDisablesAllBeforeItDestroysAndSparesWhatIsKeptAlive) {
    Scene& scene = Load(R"(
- {name: A, Diarist: {partner: B}, children: [{name: Kept, tag: Mark, at: [1, 0, 0], Diarist: }]}
- {name: B, Diarist: {partner: A}}
- {name: Never, active: false, Diarist: }
)");
    Object("Kept").KeepAlive();
    TakeDiary();
    Global<Scenes>().Unload(scene);
    // B comes after A and still reaches it, so partners stay valid until every OnDestroy has run.
    // Kept is spared although its parent goes, and Never was not created, so it has nothing to
    // undo.
    EXPECT_EQ(TakeDiary(), "A.disable B.disable A.destroy+ B.destroy+ ");
    EXPECT_EQ(FindObjectWithTag("Mark"), &FindFirstOfType<Diarist>()->Object());
}

TEST_F(LifecycleTest, ACopysInnerReferencesPointIntoTheCopy) {
    Load(R"(
- {name: Outside, Diarist: }
- {name: Root, Diarist: {partner: Inner}, children: [{name: Inner, at: [0, 2, 0], Diarist: {partner: Outside}}]}
)");
    const SceneObject& copy = Object("Root").Clone(Object("Outside").GetTransform());
    // Root's partner lies inside the copied tree, so the copy must refer to its own Inner. Inner's
    // partner lies outside, so it stays the same object.
    const Ref<Diarist> inner = copy.GetComponent<Diarist>()->partner;
    EXPECT_EQ(inner->GetTransform().Parent(), &copy.GetTransform());
    EXPECT_EQ(inner->partner, &Get<Diarist>("Outside"));
    EXPECT_TRUE(IsNear(inner->GetTransform().Position(), {0, 2, 0}));
    EXPECT_TRUE(inner->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    Load("[{name: Lift, at: [1, 0, 0], rotate: 90, scale: 2}, {name: Rider, at: [3, 0, 0]}]");
    Transform& lift = Object("Lift").GetTransform();
    Transform& rider = Object("Rider").GetTransform();
    rider.SetParent(lift);
    // The rider is 2 away along x. Undoing the lift's 90 degree turn makes that 2 along z, and
    // undoing its scale of 2 makes it 1.
    EXPECT_TRUE(IsNear(rider.LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(rider.Forward(), FORWARD));
    EXPECT_TRUE(IsNear(rider.Scale(), Vec3(1)));
    lift.SetPosition({1, 5, 0});
    EXPECT_TRUE(IsNear(rider.Position(), {3, 5, 0}));

    // The rider already hangs below the lift, so this would close a loop. It is refused with a log
    // entry.
    lift.SetParent(rider);
    EXPECT_EQ(TakeLog("child of itself"), 1);
}

}  // namespace
}  // namespace engine
