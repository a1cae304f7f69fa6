/*
 * Plays written routes and random input on a small course, and checks that the player finds his
 * own way and that a failure says what went wrong. Course is the mission's script, and Saboteur is
 * a component that one test adds to spoil the pause menu. The fixture writes the steps to a file,
 * opens a session, adds the course to the content and hands both to PlayRoute, whose Outcome holds
 * the failure, the goals and the state hash. The content has to be in place before the route
 * starts the mission.
 */
#include "playtest/Playthrough.h"

#include <fstream>

#include <gmock/gmock.h>

#include "game/mission/Mission.h"
#include "game/world/interaction/Interaction.h"
#include "playtest/Monkey.h"
#include "playtest/World.h"

namespace com::brantov::vorlune::playtest {
namespace {

using testing::HasSubstr;

class Course final : public Mission {
    void InitGoals() override { requiredGoals.Add("Lever", GoalState::Active); }
    // Never complete, so the mission goes on after the lever and a route can still fetch the coin,
    // the key and the treasure.
    bool IsComplete() const override { return false; }
    void OnFinished(Interaction& interaction, std::string_view item) override;
};

REGISTER_COMPONENT(Course);

/// Takes the pause menu's leave button away for a while, and gives it back before a long monkey ends.
class Saboteur final : public Component {
    void OnUpdate() override {
        if (!button) button = FindNamed("LeaveMission").front();
        // Hidden from 10 to 100 on the game's clock. A monkey that looked for the way out at the
        // end alone could find the button back in place.
        button->SetActive(Time::Now() < 10 || Time::Now() > 100);
    }

    Ref<SceneObject> button;
};

REGISTER_COMPONENT(Saboteur);

void Course::OnFinished(Interaction& interaction, std::string_view item) {
    if (interaction.Name() == "Lever") CompleteRequiredGoal("Lever");
    // A warning fails a route unless a step expects it. One route below fails on this one, and
    // another expects it.
    if (interaction.Name() == "Alarm") Log::Warning("The alarm has gone off");
    Mission::OnFinished(interaction, item);
}

/// A house of two storeys, a platform with a ladder, a burning bin behind a wall, and somebody in the way. A poster
/// that only its corner makes work, and a valve in a pen that only the longest arm reaches.
constexpr std::string_view COURSE = R"(
- {name: Script, Course: {}}
- {name: ItemDeposit, at: [0, -20, 0], ItemDeposit: {}}
- {name: Start, tag: PlayerStart, at: [1.5, 0, -6]}
- name: House
  static: true
  children:
    - name: GroundFloor
      Storey: {}
      children:
        - {name: Hall, Room: {area: [0, 0, 3, 8]}}
        - {name: Store, Room: {area: [3, 0, 6, 4]}}
        - {name: Vault, Room: {area: [3, 4, 6, 8]}}
        - {prefab: doors/front_door, at: [1.9, 0, 0], with: {name: Door_Front}}
        - {prefab: doors/room_door, at: [3, 0, 1.5], rotate: 180, with: {name: Door_Store}}
        - {prefab: doors/front_door, at: [4.5, 0, 8], with: {name: Door_Vault, locked: true}}
    - {name: Stairs, at: [0.56, 0, 2], Stairs: {rise: 2.8, run: 4, width: 1, railing: Right}}
    - {name: UpperFloor, at: [0, 2.8, 0], Storey: {}, children: [{name: Loft, Room: {area: [0, 0, 6, 8]}}]}
- {name: Lever, at: [5.8, 4, 1], layer: Interaction, BoxCollider: {size: 0.15}, Interaction: {interactionSetup: {duration: 2}}}
- {name: Alarm, at: [3, 1, -6], layer: Interaction, BoxCollider: {size: 0.2}, Interaction: {}}
- {name: Log, at: [-3, 0.2, -6], layer: Interaction, BoxCollider: {size: 0.4}, Interaction: {interactionSetup: {duration: 8, staminaCost: 30}}}
- {name: Treasure, at: [5, 0.1, 5], layer: Interaction, BoxCollider: {size: 0.2}, Item: {}}
- {name: Crate, at: [0, 0.2, -4], layer: Interaction, BoxCollider: {size: 0.4}, Item: {isHeavy: true}}
- {name: Table, at: [5.3, 0, 2], static: true, BoxCollider: {center: [0, 0.7, 0], size: [1.2, 0.1, 3.8]}}
- {name: Coin, at: [5.8, 0.1, 2], layer: Interaction, BoxCollider: {size: 0.1}, Item: {}}
- {name: Platform, at: [-8, 1.5, 2.7], static: true, BoxCollider: {size: [4, 3, 4]}}
- {prefab: player/ladder, at: [-8, 0, 0]}
- {name: SpareKey, at: [-7, 3.05, 4], layer: Interaction, BoxCollider: {size: 0.1}, Item: {}, Key: {locks: Door_Vault/Lock}}
- {name: Bystander, prefab: people/man, at: [1.7, 0, -2]}
- {name: Screen, at: [11, 1.5, -4], static: true, BoxCollider: {size: [0.2, 3, 8]}}
- {name: Bin, prefab: fire/fire, at: [13, 0, -4], with: {size: [0.5, 0.8, 0.5]}, FlammableObject: {ignitionCountdown: 0}}
- name: Poster
  at: [6, 1.5, -12]
  layer: Interaction
  BoxCollider: {center: [0.35, 0.35, 0], size: 0.08}
  Model: {parts: {box: [0.8, 0.8, 0.04]}}
  Interaction: {}
- {name: Valve, at: [-4, 1.6, -12], layer: Interaction, BoxCollider: {size: 0.2}, Interaction: {}}
- name: Pen
  at: [-4, 0.5, -12]
  static: true
  BoxCollider:
    - {center: [0, 0, 1.5], size: [3.1, 1, 0.1]}
    - {center: [0, 0, -1.5], size: [3.1, 1, 0.1]}
    - {center: [1.5, 0, 0], size: [0.1, 1, 3.1]}
    - {center: [-1.5, 0, 0], size: [0.1, 1, 3.1]}
- name: Jet
  at: [4, 0.1, -8]
  layer: Interaction
  BoxCollider: {size: 0.2}
  Item: {canUseAnytime: true, mobilePrimaryActionButton: icons/pad/jet.svg}
  Extinguisher: {referenceTransform: ., speed: 8, layerMask: [Default, Interactive, Fire]}
)";

class Routes : public testing::Test {
protected:
    Routes() { Log::SetPrintLevel(std::nullopt); }
    ~Routes() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, std::string_view steps) const {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name) << steps;
    }

    Outcome Play(std::string_view steps, SessionOptions options = {}) const {
        Write("test.route", fmt::format("start Course\n{}", steps));
        Session session(std::move(options));
        AddCourse(COURSE);
        return PlayRoute(session, folder / "test.route");
    }

    // The course has no ground of its own. The slab put at the fire station's address has its top
    // at height 0, half its thickness of 1 above the centre at -0.5, and reaches 18 metres to each
    // side.
    static void AddCourse(std::string_view course) {
        Global<Content>().AddFile("scenes/missions/Course.yaml", std::string(course));
        Global<Content>().AddFile(
            "sites/fire_station.yaml",
            "[{name: Ground, static: true, BoxCollider: {center: [0, -0.5, 0], size: [36, 1, 36]}}]");
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("vorlune-routes-{}", getpid());
};

TEST_F(Routes, StepsFindTheirOwnWayAtAnyFrameRateAndScreenShape) {
    // Names things and no paths; the course sets the obstacles. The lever hangs at height 4, 1.2
    // above the upper floor. The coin lies below a table whose underside is at 0.65, the spare key
    // on a platform 3 metres high, and the treasure in the vault which that key unlocks.
    const std::string_view steps = R"(
        take Jet
        spray Bin
        expect not burning Bin
        use Lever
        expect goal Lever Complete
        expect holding Jet
        take Coin
        take SpareKey
        use Door_Vault/Lock
        take Treasure
        expect failure Burned 0
    )";
    // Long frames on a 4:3 screen, then short ones on a 21:9 screen; the same route must succeed
    // on both.
    for (const auto& [fps, size] : {std::pair(30, glm::ivec2(1024, 768)), std::pair(144, glm::ivec2(2520, 1080))}) {
        SessionOptions options;
        options.fps = fps;
        options.size = size;
        const Outcome outcome = Play(steps, options);
        EXPECT_EQ(outcome.failure, "") << fps;
        EXPECT_THAT(outcome.goals, testing::ElementsAre(testing::Pair("Lever", "Complete")));
    }
}

TEST_F(Routes, HePutsDownALoadToOpenADoorAndRestsWhenExhausted) {
    // The log takes 8 seconds and costs 30 stamina. The point 2, 0, 6 lies in the hall behind the
    // front door, so he has to free his hands there and still arrive with the crate.
    EXPECT_EQ(Play("use Log\nexpect log \"Finished interaction Log\"\ntake Crate\nwalk 2 0 6\nexpect open "
                   "Door_Front\nexpect holding Crate")
                  .failure,
              "");
}

TEST_F(Routes, AFailureNamesItsLineAndWhatIsInTheWay) {
    // All parts of a case must occur in the one message. The route above reaches the spare key on
    // its platform, but with the heavy crate in his arms there is no way to it. A route that
    // includes itself makes the shortest circle.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"take Treasure", {"test.route:2: take Treasure", "no way", "Door_Vault (shut)", "stands at [1.50, 0.0"}},
        {"take Crate\nuse Alarm", {"test.route:3", "WrongItem", "holds Crate", "looks at Alarm"}},
        {"take Crate\nwalk SpareKey", {"test.route:3", "no way"}},
        {"use Alarm", {"unexpected warning: The alarm"}},
        {"expect goal Lever Complete within 1", {"it is Active"}},
        {"expect log \"never said\"", {"not been logged"}},
        {"expect smoke Hall below 0.1", {"no smoke room 'Hall'"}},
        {"press UseItem", {"no finger can reach"}},
        {"press Menu\npress ToggleCrouch", {"test.route:3", "no finger can reach"}},
        {"use Nobody", {"no object 'Nobody'"}},
        {"wait 1\nfly away", {"test.route:3", "no such step"}},
        {"wait 1 2", {"one word too many"}},
        {"include test.route", {"circle"}},
    };
    for (const auto& [steps, parts] : cases) {
        const std::string failure = Play(steps).failure;
        for (const std::string& part : parts) EXPECT_THAT(failure, HasSubstr(part)) << steps;
    }
}

TEST_F(Routes, HeAimsAtTheMiddleOfWhatHeSeesFromAComfortableDistanceOrSaysWhyNot) {
    // The poster's collider is a patch of 0.08 around 0.35, 0.35, while its picture is 0.8 wide
    // around its middle, so a look at the middle misses the collider. The pen's walls stand 1.5
    // metres from the valve and keep him away from it.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"use Poster", {"test.route:2", "does not get Poster", "names nothing there", "looks at"}},
        // Crouched and looking up, he would reach it at the very edge of what the game allows.
        {"use Valve", {"does not get Valve", "beyond its reach"}},
    };
    for (const auto& [steps, parts] : cases) {
        const std::string failure = Play(steps).failure;
        for (const std::string& part : parts) EXPECT_THAT(failure, HasSubstr(part)) << steps;
    }
}

TEST_F(Routes, ARouteReusesTheStepsBetweenTheMarksOfAnother) {
    // The marks enclose a single step. Neither the crate before mark a nor the jet after mark b
    // may be taken, so he ends with empty hands.
    Write("other.route", "take Crate\nmark a\nuse Alarm  # sounds\nmark b\ntake Jet");
    EXPECT_EQ(Play("include other.route from a until b\nexpect warning \"gone off\"\nexpect holding nothing").failure,
              "");
}

TEST_F(Routes, TheStateHashFollowsTheGameAndNotThePicture) {
    const std::uint64_t plain = Play("take Jet\nspray Bin\nshot bin").stateHash;
    SessionOptions options;
    options.shots = folder;
    // With a folder for shots the step also writes a picture, which must leave the hash as it was.
    // The shorter spray below must change it, or a constant hash would pass.
    EXPECT_EQ(Play("take Jet\nspray Bin\nshot bin", options).stateHash, plain);
    EXPECT_TRUE(std::filesystem::exists(folder / "bin.png"));
    EXPECT_NE(Play("take Jet\nspray Bin for 1\nshot bin").stateHash, plain);
}

TEST_F(Routes, TheMonkeyLooksForTheWayOutAsHePlays) {
    const auto play = [](std::string_view course) {
        Session session({});
        AddCourse(course);
        return PlayAtRandom(session, "Course", 1, 120).failure;
    };
    EXPECT_EQ(play(COURSE), "");
    // The course is an argument to fmt, so its braces stay as they are. It ends with a line break,
    // so the added entry starts on a line of its own.
    EXPECT_THAT(play(fmt::format("{}- {{name: Saboteur, Saboteur: {{}}}}\n", COURSE)), HasSubstr("no way out"));
}

}  // namespace
}  // namespace com::brantov::vorlune::playtest
