/*
 * Feeds scene and prefab text to the loader and checks the objects, values and error messages that
 * result. Gadget offers a field of each kind to fill in and logs when it is created or linked, so
 * that tests can count what really woke up. The fixture puts a small set of prefabs in place, some
 * of them faulty on purpose. Refused files are checked for the message with its place and for
 * leaving nothing behind.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/scene/BoundMethod.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Prefab.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Gadget final : Component {
    enum class Mode { Off, Fast };
    // Shows that a field may hold a described type of its own, here in a list, with a required
    // reference and an enum read by name.
    struct Wire {
        static void Describe(Schema<Wire>& schema) {
            schema.Field("to", &Wire::to).Required();
            schema.Field("mode", &Wire::mode);
        }
        Ref<Transform> to;
        Mode mode = Mode::Off;
    };

    static void Describe(Schema<Gadget>& schema) {
        schema.Field("count", &Gadget::count);
        schema.Field("width", &Gadget::width);
        schema.Field("color", &Gadget::color);
        schema.Field("wires", &Gadget::wires);
        schema.Field("other", &Gadget::other);
        schema.Field("onUse", &Gadget::onUse);
        schema.Field("spare", &Gadget::spare);
        schema.Field("link", &Gadget::link);
        schema.Method("Add", &Gadget::Add);
    }
    void Add(int amount) { count += amount; }
    // Refuses a value that reads well but makes no sense. The tests use a count of -1 to make a
    // file fail at this later stage.
    void OnValidate() override {
        if (count < 0) Refuse("Too few");
    }
    void OnLinked() override {
        // Logs only when there is a link, so the number of these lines is the number of links
        // made.
        if (link) Log::Info("Gadget linked to {0}", link->Object());
    }
    void OnCreate() override { Log::Info("Gadget created"); }

    // Counts in the tests start from this 1 unless the file gives another.
    int count = 1;
    float width = 0;
    Color color;
    std::vector<Wire> wires;
    Ref<Gadget> other;
    Link<Gadget> link;
    BoundMethods onUse;
    Prefab spare;
};
REGISTER_COMPONENT(Gadget);

// The half is worked out from whatever width the user passes. Wires takes a single entry without
// list brackets, a slash refers to the prefab's root, and the shade exists only when its condition
// holds.
constexpr const char* LAMP = R"(
params: {width: 1, half: $width / 2, side: Left, shaded: true}
layer: Interactive
Gadget: {count: 5, width: $width, wires: {to: Bulb, mode: Fast}}
children:
  - {name: Bulb, at: [$half + 1, 0, 0], Gadget: {other: /}}
  - {name: Shade_$side, when: $shaded}
)";

struct SceneFileTest : EngineTest {
    SceneFileTest() {
        AddFile("prefabs/lamp.yaml", LAMP);
        // Extends lamp with a fixed width and a different count, so tests can tell which layer a
        // value came from.
        AddFile("prefabs/wide_lamp.yaml", "{prefab: lamp, with: {width: 4}, Gadget: {count: 6}}");
        // Hen and egg contain each other, which the loader has to notice instead of going round
        // forever.
        AddFile("prefabs/hen.yaml", "children: [{prefab: egg}]");
        AddFile("prefabs/egg.yaml", "prefab: hen");
        AddFile("prefabs/broken.yaml", "children:\n  - {name: Part, Gadget: {count: -1}}");
    }
};

TEST_F(SceneFileTest, OverridesAndParametersLieOverThePrefab) {
    Load(R"(
- name: A
  prefab: wide_lamp
  Gadget: {color: "#ff000080"}
  overrides: {Bulb: {name: Renamed}, Shade_Left: remove}
- {name: B, prefab: lamp, with: {side: Right}, Gadget: {other: A/Renamed}}
- {prefab: lamp, with: {shaded: false}}
)");
    const Gadget& a = Get<Gadget>("A");
    // The count of 6 from wide_lamp lies over lamp's 5, while the width of 4 gets there as a
    // parameter.
    EXPECT_EQ(a.count, 6);
    EXPECT_EQ(a.width, 4);
    // The last two digits are the alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(a.color.a, 0.5f, 0.01f);
    EXPECT_EQ(a.wires.at(0).mode, Gadget::Mode::Fast);
    // The prefab wires itself to Bulb, and that still holds after the override has renamed the
    // object.
    EXPECT_EQ(a.wires.at(0).to, &Object("Renamed").GetTransform());
    // Width 4 makes half 2, and the bulb stands at half + 1.
    EXPECT_TRUE(IsNear(a.wires.at(0).to->Position(), {3, 0, 0}));
    EXPECT_EQ(Get<Gadget>("Renamed").other, &a);
    // The layer is given only on the prefab's root, and the child takes it over.
    EXPECT_EQ(Object("Renamed").GetLayer(), Layer::Named("Interactive"));

    // Both lamps have a bulb, and each wire must lead to the one in its own lamp.
    EXPECT_EQ(Get<Gadget>("B").wires.at(0).to->Parent()->Name(), "B");
    EXPECT_EQ(Get<Gadget>("B").other, &Get<Gadget>("Renamed"));
    EXPECT_TRUE(FindObject("Shade_Right"));
    EXPECT_FALSE(FindObject("Shade_Left"));
    // An object without a name is called after its prefab. With the shade left out, the bulb is
    // its only child.
    EXPECT_EQ(Object("lamp").GetTransform().Children().size(), 1);
}

TEST_F(SceneFileTest, APrefabHandsParametersOnToTheOneItExtends) {
    // The side is not mentioned in wide_lamp and must pass through it to lamp. The width replaces
    // the 4 that wide_lamp would have passed on.
    Load("- {name: A, prefab: wide_lamp, with: {width: 7, side: Right}}");
    EXPECT_EQ(Get<Gadget>("A").width, 7);
    EXPECT_TRUE(FindObject("Shade_Right"));
    EXPECT_NE(LoadError("- {prefab: wide_lamp, with: {height: 1}}").find("no parameter 'height'"), std::string::npos);
}

TEST_F(SceneFileTest, RepeatsAndCopiesMakeSeveralObjects) {
    const Scene& scene = Load(R"(
- {name: Post, at: [1, 0, 0], repeat: {count: 3, step: [2, 0, 0]}}
- {prefab: lamp, with: {width: 2}, copies: [{name: First}, {name: Second, with: {width: 3}}]}
)");
    // Three posts and two lamps, with no extra object for the entry that lists the copies.
    ASSERT_EQ(scene.Roots().size(), 5);
    // The third post stands two steps on from the first: 1 + 2 × 2 = 5.
    EXPECT_TRUE(IsNear(scene.Roots()[2]->Position(), {5, 0, 0}));
    EXPECT_EQ(Get<Gadget>("First").width, 2);
    // A copy's own parameters lie over those of the entry, which First keeps unchanged.
    EXPECT_EQ(Get<Gadget>("Second").width, 3);
}

TEST_F(SceneFileTest, BoundMethodsTakeTheFilesValueOrTheCallers) {
    Load(R"(
- {name: A, Gadget: {onUse: [Gadget.Add, {call: Gadget.Add, target: Child, value: 10}]}}
- {name: B, Gadget: , children: [{name: Child}]}
)");
    // The first method has no value in the file, so it takes the caller's 3 and A goes from 1 to
    // 4. The second keeps its own 10. Its target Child has no Gadget, so the call goes to the one
    // on its parent B, which ends at 11.
    InvokeAll(Get<Gadget>("A").onUse, 3);
    EXPECT_EQ(Get<Gadget>("A").count, 4);
    EXPECT_EQ(Get<Gadget>("B").count, 11);
}

TEST_F(SceneFileTest, AFaultyFileIsRefusedWithItsPlaceAndWakesNothing) {
    std::string deep;
    // Thousands of nested openings must end in an ordinary error and not use up the stack.
    for (int i = 0; i < 3000; ++i) deep += "children: [{";
    const std::pair<std::string, std::string> rows[] = {
        {"Gadget: {cuont: 1}", "test.yaml:3: Unknown key 'cuont'"},
        {"Gadgte: {}", "test.yaml:3: Unknown key or component 'Gadgte' (object 'Bad')"},
        {"Gadget: {count: 1.5}", "test.yaml:3: Expected a whole number, not '1.5' (object 'Bad')"},
        {"Gadget: {width: 1 / 0}", "test.yaml:3: Expected a number"},
        {"Gadget: {width: 3e38}", "test.yaml:3: The number is too large"},
        {"Gadget: {color: mauvish}", "test.yaml:3: 'mauvish' is not in palette.yaml"},
        {"Gadget: {wires: {to: ., mode: Slow}}", "test.yaml:3: 'Slow' is not one of Off, Fast"},
        {"Gadget: {wires: {mode: Off}}", "test.yaml:3: 'to' is required"},
        {"Gadget: {other: Nobody}", "test.yaml:3: There is no object 'Nobody'"},
        {"children: [{name: X}, {name: X}, {Gadget: {other: X}}]", "More than one object is called 'X'"},
        {"children: [{name: X}, {Gadget: {other: X}}]", "'X' has no Gadget"},
        {"Gadget: {onUse: Gadget.Sub}", "test.yaml:3: There is no method Gadget.Sub"},
        {"Gadget: {spare: nothing}", "test.yaml:3: There is no prefab 'nothing'"},
        {"at: [1, 2]", "test.yaml:3: Expected a list of 3"},
        {"name: Again", "test.yaml:3: 'name' is given twice"},
        {"at: [1, 2", "test.yaml:"},
        {"prefab: broken", "prefabs/broken.yaml:2: Too few (object 'Part', within 'Bad' at test.yaml:2)"},
        {"prefab: hen", "A prefab contains itself: hen -> egg -> hen"},
        {"prefab: ../../CMakeLists", "There is no prefab"},
        {"children: [{prefab: lamp, with: {height: 1}}]", "prefabs/lamp.yaml has no parameter 'height'"},
        {"children: &loop [{children: *loop}]", "An alias can't stand inside what it names"},
        {"repeat: {count: 2000000000}", "There are too many objects"},
        {deep, "test.yaml:3: "},
    };
    for (const auto& [line, message] : rows) {
        EXPECT_THAT(LoadError("- {name: Good, Gadget: }\n- name: Bad\n  " + line), HasSubstr(message));
    }
    EXPECT_EQ(Global<Scenes>().All().size(), 1);
    // Good stands before the faulty object and is sound itself, but nothing is created until the
    // whole file has passed.
    EXPECT_EQ(CountLog("Gadget created"), 0);
}

TEST_F(SceneFileTest, AFaultyPrefabLeavesNothingInARunningScene) {
    Load("[{name: Holder}]");
    Transform& holder = Object("Holder").GetTransform();
    EXPECT_THROW(Prefab("broken").Instantiate(holder), ContentError);
    // The prefab's root is sound and only its child is refused, so this shows that no half-built
    // object stays behind.
    EXPECT_TRUE(holder.Children().empty());
    // With the default width of 1 the bulb is at 0.5 + 1 along x, and the offset passed in lifts
    // the lamp by 1.
    EXPECT_TRUE(IsNear(Prefab("lamp").Instantiate(holder, UP).GetTransform().Find("Bulb")->Position(), {1.5f, 1, 0}));
    // These are the lamp and its bulb. The broken prefab has added none.
    EXPECT_EQ(CountLog("Gadget created"), 2);
}

TEST_F(SceneFileTest, AnObjectStandsAtAPlaceThatASceneNames) {
    Load(R"(
- name: Site
  at: [10, 0, 0]
  children: [{name: Bay, at: [0, 0, 5], rotate: 90, Place: }]
)");
    // Bay comes from the scene loaded before, which is still running, while Kerb stands further
    // down in this same file.
    Load(R"(
- {name: Van, place: Bay}
- name: Crew
  at: [0, 3, 0]
  children:
    - {name: Driver, place: Bay, at: [0, 0, 2], rotate: 90}
    - {name: Helper, place: Kerb}
- {name: Kerb, at: [-1, 0, 0], Place: }
)");
    EXPECT_TRUE(IsNear(Object("Van").GetTransform().Position(), {10, 0, 5}));
    EXPECT_NEAR(Object("Van").GetTransform().Euler().y, 90, 0.01f);
    const Transform& driver = Object("Driver").GetTransform();
    // The driver's own position counts from the bay: 2 ahead of a place turned by 90 degrees is 2
    // along x, so 10 becomes 12. Its own turn is added to the bay's, which makes 180.
    EXPECT_TRUE(IsNear(driver.Position(), {12, 0, 5}));
    EXPECT_NEAR(driver.Euler().y, 180, 0.01f);
    // Crew is lifted by 3, so the local height is -3 to keep the driver at the bay's height.
    EXPECT_TRUE(IsNear(driver.LocalPosition(), {12, -3, 5}));
    EXPECT_TRUE(IsNear(Object("Helper").GetTransform().Position(), {-1, 0, 0}));

    // In the second row the file names only one Bay. The other is in the running scene, so a place
    // in the file does not take precedence.
    const std::pair<std::string, std::string> rows[] = {
        {"- {name: Lost, place: Bya}", "test.yaml:1: There is no place 'Bya' (object 'Lost')"},
        {"- {name: Bay, Place: }\n- {place: Bay}", "test.yaml:2: More than one place is called 'Bay'"},
    };
    for (const auto& [text, message] : rows) EXPECT_THAT(LoadError(text), HasSubstr(message));
}

TEST_F(SceneFileTest, ALinkReachesIntoTheRunningScenesWhereAReferenceStaysInItsFile) {
    AddFile("prefabs/padlock.yaml", "Gadget: {link: Gate}");
    // Two objects are called Lock, so a path is needed to pick one. Gate appears here and again in
    // the next file.
    Load(R"(
- name: Site
  children:
    - {name: Shed, children: [{name: Lock, Gadget: {}}]}
    - {name: Gate, Gadget: {}, children: [{name: Lock, Gadget: {}}]}
)");
    Load(R"(
- {name: ShedKey, Gadget: {link: Shed/Lock}}
- {name: GateKey, Gadget: {link: Gate}}
- {name: Gate, Gadget: {}}
)");
    const SceneObject& lock = Get<Gadget>("ShedKey").link->Object();
    EXPECT_EQ(lock.GetTransform().Parent()->Object().Name(), "Shed");
    EXPECT_EQ(&lock.GetScene(), &Object("Site").GetScene());
    // Both scenes have a Gate, and the link takes the one from its own file.
    EXPECT_EQ(&Get<Gadget>("GateKey").link->Object().GetScene(), &Object("ShedKey").GetScene());
    EXPECT_EQ(CountLog("Gadget linked"), 2);

    // An ordinary reference can't reach the running Shed/Lock, though a link to the same path can.
    // A link inside a prefab doesn't find the running Gate either.
    const std::pair<std::string, std::string> rows[] = {
        {"- {Gadget: {other: Shed/Lock}}", "test.yaml:1: There is no object 'Shed/Lock' (object"},
        {"- {Gadget: {link: Shed/Latch}}",
         "test.yaml:1: There is no object 'Shed/Latch' in this file or a running scene"},
        {"- {Gadget: {link: Lock}}", "test.yaml:1: More than one object is called 'Lock'"},
        {"- {prefab: padlock}", "padlock.yaml:1: There is no object 'Gate' (object"},
        // Nothing outside is changed for a file that is refused.
        {"- {Gadget: {link: Shed/Lock}}\n- {Gadget: {count: -1}}", "Too few"},
    };
    for (const auto& [text, message] : rows) EXPECT_THAT(LoadError(text), HasSubstr(message));
    // Still the two links from before. The last row has a good link beside a faulty gadget, and
    // that link must not be reported as made.
    EXPECT_EQ(CountLog("Gadget linked"), 2);
}

TEST_F(SceneFileTest, GarbledTextLoadsOrIsRefused) {
    // The sound text packs in parameters, sums, overrides, a bound method, and an anchor with its
    // alias, so that damage can strike many parts of the reader.
    const std::string intact =
        "- {name: A, prefab: lamp, with: {width: 2 * (3 - 1)}, overrides: {Bulb: {at: [1, 2, 3]}}}\n"
        "- name: B\n  Gadget: &g {onUse: {call: Gadget.Add, value: 1}, other: A/Bulb}\n- Gadget: *g\n";
    // The fixed seed makes the same damaged texts on every run, so a failure can be repeated.
    Random random(3);
    int refused = 0;
    for (int round = 0; round < 500; ++round) {
        // Every fourth round also cuts the text off at a random point before two characters are
        // replaced.
        std::string text =
            intact.substr(0, round % 4 == 0 ? random.Range(1, static_cast<int>(intact.size())) : intact.size());
        for (int i = 0; i < 2; ++i)
            text[random.Range(0, static_cast<int>(text.size()))] = random.Pick(",:[]{}$&*-/.\n\xff?");
        const std::string error = LoadError(text);
        refused += error.empty() ? 0 : 1;
        // Some damage still leaves a readable file, which is fine. A refusal must name a file and
        // place, however odd the text.
        if (!error.empty()) EXPECT_THAT(error, HasSubstr(".yaml:")) << text;
    }
    // More than half the rounds must be refused, or the damage would be too mild to test anything.
    EXPECT_GT(refused, 250);
}

}  // namespace
}  // namespace engine
