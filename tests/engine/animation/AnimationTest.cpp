/*
 * Loads clips, state machines and timelines from YAML, runs them for a counted number of frames
 * and compares the poses with values worked out by hand. Puppet is the component they act on: its
 * fields are keyed, and its Note method records which events were raised and in what order.
 * AnimationTest sets the frame time, and AnimatorTest adds a body with a state machine that its
 * tests steer through parameters. Faulty definitions are checked by the message with which loading
 * fails.
 */
#include "engine/animation/Animation.h"

#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Puppet final : public Component {
public:
    static void Describe(Schema<Puppet>& schema) {
        // Only level has a change callback, so the counter in changes tells how often a track
        // wrote to level and to no other field.
        schema.Field("level", &Puppet::level, &Puppet::OnChanged);
        schema.Field("tint", &Puppet::tint);
        schema.Field("word", &Puppet::word);
        schema.Method("Note", &Puppet::Note);
    }

    void Note(int number) { notes.push_back(number); }
    void OnChanged() { ++changes; }

    float level = 5;
    Color tint;
    std::string word;
    int changes = 0;
    std::vector<int> notes;
};
REGISTER_COMPONENT(Puppet);

class AnimationTest : public EngineTest {
protected:
    // A sixteenth is exact in binary, so frames add up without rounding: Step(8) is half a second
    // and Step(16) a whole one.
    AnimationTest() { frameTime = 1.0f / 16; }

    Vec3 Euler(std::string_view name) { return Object(name).GetTransform().LocalEuler(); }
    Vec3 Position(std::string_view name) { return Object(name).GetTransform().Position(); }
};

TEST_F(AnimationTest, PlaysAClipOnceAndKeepsItsLastPose) {
    AddFile("prefabs/flap.yaml", R"(
params: {angle: 10, seconds: 9}
Puppet: {}
Animation:
  clips:
    open:
      tracks: {Leaf: {0: 0, $seconds: $angle}}
      events: {0: {call: Puppet.Note, value: 1}, 1: {call: Puppet.Note, value: 2}}
children: [{name: Hinge, children: [{name: Leaf, rotate: 10}]}]
)");
    Load("- {name: Flap, prefab: flap, with: {angle: 80, seconds: 1}}");
    auto& animation = Get<Animation>("Flap");
    EXPECT_FALSE(animation.Play("close"));
    ASSERT_TRUE(animation.Play("open"));
    Step(8);
    // Keyed angles add to the leaf's own turn of 10, and halfway through the clip the ease has
    // covered half of the 80 degrees: 10 + 40 = 50. The end is at 10 + 80 = 90.
    EXPECT_TRUE(IsNear(Euler("Leaf"), {0, 50, 0}, 0.01f));
    animation.Play();  // already playing, so it goes on
    // Frame 17 passes the end of the one-second clip. Had Play started it afresh, only 9 of 16
    // frames would be done and it would still be playing.
    Step(9);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_TRUE(IsNear(Euler("Leaf"), {0, 90, 0}, 0.01f));
    EXPECT_THAT(Get<Puppet>("Flap").notes, ElementsAre(1, 2));

    // Without arguments this shows the clip's first pose, where the key of 0 leaves the leaf at
    // its own 10 degrees.
    animation.Sample();
    EXPECT_TRUE(IsNear(Euler("Leaf"), {0, 10, 0}, 0.01f));
    animation.Play();
    // Setting the time passes over the event at 0 and lands on the one at 1, yet neither may be
    // raised again, not even by the step that follows.
    animation.SetNormalizedTime(1);
    EXPECT_TRUE(IsNear(Euler("Leaf"), {0, 90, 0}, 0.01f));
    Step();
    EXPECT_THAT(Get<Puppet>("Flap").notes, ElementsAre(1, 2));

    // A copy moves its own parts.
    Object("Flap").Clone().GetComponent<Animation>()->Sample("open", 0.5f);
    // Had the copy kept hold of the original's leaf, this would read 50.
    EXPECT_TRUE(IsNear(Euler("Leaf"), {0, 90, 0}, 0.01f));
}

TEST_F(AnimationTest, KeysFieldsOfAnyTypeAndFollowsItsOwnSwitch) {
    Load(R"(
- name: Alarm
  Animation:
    playOnEnable: true
    unscaledTime: true
    clips:
      ring:
        loop: true
        length: 1
        ease: Linear
        tracks:
          Lamp:
            Puppet.level: {0: 0, 50%: 8}
            Puppet.tint: {0: "#000000", 0.5: "#ff0000"}
            Puppet.word: {0: tick, 0.5: tock}
            Puppet.enabled: false
            active: {0: true, 0.5: false}
  children: [{name: Lamp, Puppet: {}}]
)");
    // Game time stands still from here on, so the clip moves only because it asks for unscaled
    // time.
    Time::SetScale(0);
    const auto& lamp = Get<Puppet>("Lamp");
    Step(4);
    // After a quarter of a second, level is halfway to its key of 8 at 50%. Each of the four
    // frames wrote it and ran the callback. Colours blend in the same way, while a word holds
    // until its next key.
    EXPECT_FLOAT_EQ(lamp.level, 4);
    EXPECT_EQ(lamp.changes, 4);
    EXPECT_EQ(lamp.tint, (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(lamp.word, "tick");
    EXPECT_FALSE(lamp.Enabled());
    Step(10);
    // At 14 / 16 = 0.875 the loop is three quarters of the way from the key at 0.5 back to the
    // first one: 8 * 0.25 = 2. The lamp is still written to though it is disabled and inactive.
    EXPECT_FLOAT_EQ(lamp.level, 2);
    EXPECT_EQ(lamp.word, "tock");
    EXPECT_FALSE(lamp.Object().IsActive());

    auto& animation = Get<Animation>("Alarm");
    animation.SetEnabled(false);
    EXPECT_FALSE(animation.IsPlaying());
    animation.SetEnabled(true);
    Step();
    // Switching it on again starts the clip from the beginning, so one frame gives 8 * (1/16) /
    // 0.5 = 1.
    EXPECT_FLOAT_EQ(lamp.level, 1);
    // The clip runs on without its target; these frames just have to get through.
    Object("Lamp").Destroy();
    Step(3);
}

// One second holds 14 full rounds of 0.07, with two events in each, which makes 28; the next event
// would come at 0.98 + 0.03 = 1.01. A frame of 0.1 is longer than a round, so it has to raise
// several events, and in order of time, although the later one is listed first.
TEST_F(AnimationTest, LoopsRaiseEachEventOncePerRoundAtAnyFrameRate) {
    for (const float seconds : {1.0f / 144, 1.0f / 30, 0.1f}) {
        Restart();
        Load(R"(
- name: Clock
  Puppet: {}
  Animation:
    playOnEnable: true
    clips: {tick: {loop: true, length: 0.07, events: {100%: {call: Puppet.Note, value: 2}, 0.03: {call: Puppet.Note, value: 1}}}}
)");
        frameTime = seconds;
        Step(RoundToInt(1 / seconds));
        const std::vector<int>& notes = Get<Puppet>("Clock").notes;
        ASSERT_EQ(notes.size(), 28u) << seconds;
        for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i], static_cast<int>(i % 2 + 1));
    }
}

TEST(Curve, FlowsThroughItsKeysWithoutOvershootOrASeam) {
    // The curve repeats every 2 seconds: from its last key at 1.5 it runs on to the first key
    // again.
    const Curve curve({{0, Vec4(0)}, {0.1f, Vec4(9)}, {0.9f, Vec4(10)}, {1.5f, Vec4(-10)}}, 2);
    for (float time = 0; time < 4; time += 0.005f) {
        EXPECT_LE(std::abs(curve.At(time).x), 10.001f);
        EXPECT_NEAR(curve.At(time).x, curve.At(time + 0.005f).x, 0.8f);
    }
    EXPECT_NEAR(curve.At(2.1f).x, 9, 1e-3f);
    // The slope just before the seam must equal the slope just after it.
    EXPECT_NEAR(curve.At(2).x - curve.At(1.9999).x, curve.At(2.0001).x - curve.At(2).x, 1e-4f);
    // The curve mustn't come to rest at the seam either: an ease from 0 to 9 with a flat start
    // would have reached only 9 * 0.028 = 0.25 here.
    EXPECT_GT(curve.At(2.01).x, 0.3f);
}

TEST_F(AnimationTest, RefusesFaultyClipsAndControllers) {
    // The two files extend each other, so resolving either comes back to where it began.
    AddFile("animations/a.yaml", "extends: animations/b.yaml");
    AddFile("animations/b.yaml", "extends: animations/a.yaml");
    const std::pair<std::string, std::string> cases[] = {
        {"Animation: {clips: {a: {tracks: {Nobody: 5}}}}", "no 'Nobody'"},
        {"Animation: {clips: {a: {tracks: {.: {spin: 5}}}}}", "Can't key 'spin'"},
        {"Animation: {clips: {a: {tracks: {.: {Puppet.height: 5}}}}}", "no field 'height'"},
        {"Animation: {clips: {a: {tracks: {.: {1: 0, 0.5: 5}}}}}", "must rise"},
        {"Animation: {clips: {a: {tracks: {.: {50%: 5}}}}}", "needs the clip's length"},
        {"Animation: {clips: {a: {length: 1, tracks: {.: {2: 5}}}}}", "outside the clip"},
        {"Animation: {clips: {a: animations/a.yaml}}", "extends itself"},
        {"Animator: {controller: {states: {A: {then: B}}}}", "no state 'B'"},
        {"Animator: {controller: {states: {A: {to: {A: Hot}}}}}", "no parameter 'Hot'"},
        {"Animator: {controller: {parameters: {N: Int}, states: {A: {to: {A: N == x}}}}}", "A number must follow"},
        {"TimelineDirector: {cues: {target: ., play: wave}}", "no clip or state named 'wave'"},
    };
    for (const auto& [component, message] : cases) {
        EXPECT_THAT(LoadError("- {name: Thing, Puppet: {}, " + component + "}"), HasSubstr(message));
    }
}

class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() {
        // Move comes first and is the state in which the tests begin. Fall can be entered from any
        // state but Lie; without that exception, Down would throw a body that already lies back
        // into Fall. The track for Tail? names a joint that this body lacks, and the clip loads
        // all the same.
        Load(R"(
- name: Body
  Puppet: {}
  Animator:
    controller:
      parameters: {Speed: Float, Tool: Int, Down: Bool, Call: Trigger}
      fade: 0.5
      clips:
        stand:
          tracks:
            LeftArm: [0, 0, -10]
            RightArm: {mirror: LeftArm}
            Tail?: {0: 5, 1 Out: 0}
        walk:
          extends: stand
          loop: true
          length: 1
          tracks: {LeftArm: {0: [20, 0, 0], 50%: [-20, 0, 0]}, RightArm: {mirror: LeftArm, shift: 0.5}}
          events: {50%: {call: Puppet.Note, value: 1}}
      states:
        Move: {tag: Movement, blend: Speed, damping: 0, clips: {0: stand, 2: walk}, to: {Wave: Call, Hold: Tool > 0 and Speed < 1}}
        Wave: {clip: {length: 0.5}, then: Move}
        Hold: {pick: Tool, fade: 0, clips: {1: {tracks: {LeftArm: 30}}, 2: {tracks: {LeftArm: 60}}}}
        Fall: {clip: {length: 0.25}, then: Lie}
        Lie: {clip: {tracks: {Chest: [80, 0, 0]}}, to: {Move: not Down}}
      any: {Fall: {when: Down or Tool == 9, except: Lie}}
  children:
    - name: Chest
      at: [0, 1, 0]
      children: [{name: LeftArm}, {name: RightArm}, {name: Neck, children: [{name: Head, at: [0, 0.5, 0]}]}]
)");
        animator = Get<Animator>("Body");
        Step();
    }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, BlendsBySpeedAndStepsOnlyWhileWalking) {
    EXPECT_TRUE(IsNear(Euler("RightArm"), {0, 0, 10}, 0.01f));
    Step(15);
    // Walk has no weight at speed 0, so its event at 50% stays silent.
    EXPECT_TRUE(Get<Puppet>("Body").notes.empty());
    animator->SetFloat("Speed", 3);
    Step(16);
    // Speed 3 lies beyond the last clip at 2, so walk plays alone, and 16 frames are one full
    // round of it. The right arm is half a round ahead; mirroring turns the sign of z, as in the
    // stand pose above, but not that of x.
    EXPECT_TRUE(IsNear(Euler("LeftArm"), {20, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(Euler("RightArm"), {-20, 0, 0}, 0.01f));
    EXPECT_THAT(Get<Puppet>("Body").notes, ElementsAre(1));
    animator->SetFloat("Speed", 1);
    Step(16);
    // Speed 1 is midway between stand at 0 and walk at 2, so the arm is halfway between (0, 0,
    // -10) and (20, 0, 0).
    EXPECT_TRUE(IsNear(Euler("LeftArm"), {10, 0, -5}, 0.5f));
}

TEST_F(AnimatorTest, UsesUpATriggerAndFadesUnkeyedJointsToRest) {
    animator->SetTrigger("Call");
    Step();
    EXPECT_TRUE(animator->CurrentState().IsName("Wave"));
    EXPECT_FALSE(animator->GetBool("Call"));
    Step(4);
    // The frame that enters Wave counts as its start; four more make 0.25 of its 0.5 seconds. The
    // fade of 0.5 is halfway too, and as Wave keys no joint, the arm has gone from -10 to -5 on
    // its way to rest.
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.5f);
    EXPECT_TRUE(IsNear(Euler("LeftArm"), {0, 0, -5}, 0.01f));
    Step(4);
    EXPECT_TRUE(animator->CurrentState().IsTag("Movement"));
}

TEST_F(AnimatorTest, PicksAClipOnEnteringAndLeavesFromAnyState) {
    animator->SetInteger("Tool", 2);
    Step();
    // The clip was picked on entering Hold, so a new Tool changes nothing until the state is
    // entered again. Hold has no fade, so the full 60 shows at once.
    animator->SetInteger("Tool", 0);
    Step();
    EXPECT_TRUE(IsNear(Euler("LeftArm"), {0, 60, 0}, 0.01f));

    animator->SetBool("Down", true);
    Run(2);
    EXPECT_TRUE(animator->CurrentState().IsName("Lie"));
    EXPECT_TRUE(IsNear(Euler("Chest"), {80, 0, 0}, 0.05f));

    animator->SetBool("Down", false);
    animator->Play("Wave");
    // At speed 0 the clip of Wave never ends, so its way on to Move never opens. The chest must
    // leave the pose of Lie nevertheless.
    animator->SetSpeed(0);
    Run(2);
    EXPECT_TRUE(animator->CurrentState().IsName("Wave"));
    EXPECT_TRUE(IsNear(Euler("Chest"), Vec3(0)));
    animator->Play("Dance");
    EXPECT_EQ(TakeLog("no animation state named 'Dance'"), 1);
}

TEST_F(AnimatorTest, TurnsTheHeadToTheLookPointWithoutPilingUp) {
    Object("Body").GetTransform().SetEuler({0, 90, 0});
    const Transform& head = *animator->GetBoneTransform(Bone::Head);
    const Vec3 way = Normalized(Vec3(1, 0.4f, 1));
    float weight = 1;
    animator->onIkPass.Subscribe(animator.Get(), [&](int) {
        // The point is set from the head's current position on each pass, so its direction stays
        // the same however the head is moved by the chest.
        animator->SetLookAtPosition(head.Position() + way * 50.0f);
        animator->SetLookAtWeight(weight, 0.3f, 1);
    });
    Step(20);
    EXPECT_LT(AngleBetween(head.Forward(), way), 0.5f);
    // The body faces 90 degrees and the point lies at 45, so the chest takes 0.3 of -45, which is
    // -13.5. After 20 frames it would be far beyond that if each turn were added to the last.
    EXPECT_NEAR(Euler("Chest").y, -13.5f, 0.1f);
    // The callback holds weight by reference, so the next pass sees the change. No clip of Move
    // keys the chest or head, yet both must return to rest.
    weight = 0;
    Step();
    EXPECT_TRUE(IsNear(head.Forward(), RIGHT));
}

TEST_F(AnimationTest, ATimelineCutsBetweenShotsAndDrivesItsScene) {
    Load(R"(
- {name: Truck, Animation: {clips: {grow: {tracks: {.: {scale: 2}}}}}}
- {name: Extra}
- name: Intro
  at: [100, 0, 0]
  Puppet: {}
  TimelineDirector:
    camera: Lens
    shots:
      - {seconds: 1, path: [[0, 0, 0], [0, 4, 0]], lookAt: Truck}
      - {seconds: 1, follow: Truck, path: [[0, 0, -5]], fieldOfView: [60, 40]}
    activations: [{target: Extra, from: 0.25, until: 0.75}, {target: Extra, from: 1.75}]
    cues: {time: 1, target: Truck, play: grow}
    clip:
      tracks: {Truck: {at: {0: [0, 0, 0], 2 Linear: [0, 0, 8]}}}
      events: {2: {call: Puppet.Note, value: 7}}
  children: [{name: Lens, Camera: {}}]
)");
    auto& director = Get<TimelineDirector>("Intro");
    director.Play();
    EXPECT_FALSE(Object("Extra").IsActive());
    Step(8);
    // Half of the first shot's path is 2 up, counted from Intro, which stands at x 100.
    EXPECT_TRUE(IsNear(Position("Lens"), {100, 2, 0}));
    EXPECT_TRUE(IsNear(Object("Lens").GetTransform().Forward(), Normalized(Position("Truck") - Position("Lens"))));
    EXPECT_TRUE(Object("Extra").IsActive());
    Step(16);
    // At 1.5 seconds the truck has come 6 of its 8 along z. The second shot's path is relative to
    // the truck and grows with its scale, which the cue at 1 has doubled, so the camera is 2 * 5
    // behind it.
    EXPECT_TRUE(IsNear(Position("Lens"), {0, 0, 6 - 2 * 5}));
    EXPECT_FLOAT_EQ(Get<Camera>("Lens").FieldOfView(), 50);
    EXPECT_FALSE(Object("Extra").IsActive());
    EXPECT_TRUE(director.IsPlaying());
    // Frame 33 passes the end at 2 seconds. The event on that very moment is still raised, and
    // Extra stays on because its second activation has no end.
    Step(9);
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_TRUE(Object("Extra").IsActive());
    EXPECT_THAT(Get<Puppet>("Intro").notes, ElementsAre(7));
}

}  // namespace
}  // namespace engine
