/*
 * Plants faults in small pieces of content and checks that they are reported, where possible with
 * file and line. Drill is a mission script whose fields can be set from the scene text, so a case
 * can spoil its goal, its dialog line or its walk target. The fixture keeps a temporary folder and
 * a config that names it, and Write fills the folder before CheckLevel looks at a set of scenes or
 * CheckContent at the content as a whole.
 */
#include "playtest/ContentCheck.h"

#include <fstream>

#include <gmock/gmock.h>

#include "game/mission/MissionScript.h"

namespace com::brantov::vorlune::playtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Drill final : public MissionScript {
public:
    static void Describe(Schema<Drill>& schema) {
        schema.Field("goal", &Drill::goal);
        schema.Field("line", &Drill::line);
        schema.Field("target", &Drill::target);
    }

private:
    void InitGoals() override {
        // The untouched script adds no goal and so needs no goal text. The walk target is bound in
        // any case, so the scene must hold the object it names.
        if (!goal.empty()) AddRequiredGoals({goal});
        BindWalkTargets({target});
    }
    // Hello is the one dialog here, which makes Bye in the cases below an unknown name.
    void CollectDialogs() override { AddDialog("Hello", {line}); }

    std::string goal;
    std::string line = "Training.Finished_P1";
    std::string target = "Spot";
};

REGISTER_COMPONENT(Drill);

/// A folder that lies over the real content.
class Checks : public testing::Test {
protected:
    Checks() {
        Log::SetPrintLevel(std::nullopt);
        // Put in front of the real folders, so that a file written here wins over one with the
        // same address.
        config.contentFolders.insert(config.contentFolders.begin(), folder);
    }
    ~Checks() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& address, std::string_view text) const {
        std::filesystem::create_directories((folder / address).parent_path());
        std::ofstream(folder / address) << text;
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("vorlune-checks-{}", getpid());
    EngineConfig config;
};

TEST_F(Checks, FindsEachKindOfFaultInALevelWithFileAndLine) {
    // The site's locks, which the incident's keys name.
    Write("site.yaml", R"(- {prefab: doors/plank_door, at: [-3, 0, 3], with: {name: Shed, locked: true}}
- {prefab: doors/plank_door, at: [3, 0, 3], with: {name: Barn, locked: true}}
- {name: Key_Barn, prefab: items/key, at: [0, 0, 3], Key: {locks: Barn/Lock}})");
    const auto check = [this](std::string_view script, std::string_view object, bool isListed = false) {
        Write("drill.yaml", fmt::format(R"(- {{name: Script, Drill: {{{}}}}}
- {{name: Thing, {}}}
- {{name: Ground, static: true, BoxCollider: {{center: [0, -0.5, 0], size: [10, 1, 10]}}}}
- {{name: Walker, prefab: people/man, at: [2, 0, 2]}}
- {{name: Spot}})",
                                        script, object));
        return CheckLevel(config, {"site.yaml", "scenes/rig.yaml", "drill.yaml"}, isListed).faults;
    };
    // The scene must be faultless as it stands, otherwise a case could pass on a fault it did not
    // plant.
    EXPECT_THAT(check("", "at: 0"), testing::IsEmpty());
    EXPECT_THAT(check("", "prefab: items/key, Key: {locks: Shed/Lock}"), testing::IsEmpty());
    EXPECT_THAT(check("", "at: 0", true), ElementsAre(AllOf(HasSubstr("drill.yaml:1"), HasSubstr("_CUTSCENE"))))
        << "a mission of the list begins with an intro";
    // The cutscene settles the missing intro, and ElementsAre then allows just the two faults
    // about its text, one for each language.
    EXPECT_THAT(check("", "children: [{name: _CUTSCENE, TimelineDirector: {length: 1}}]", true),
                ElementsAre(HasSubstr("'Drill.Intro' has no text in loca_en.xml"), HasSubstr("loca_de.xml")));

    const struct {
        std::string_view script, object;
        std::string where, fault;
    } cases[] = {
        {"", "Gadget: {}", "drill.yaml:2", "Gadget"},
        {"goal: Dance", "at: 0", "drill.yaml:1", "'GoalDesc.Dance' has no text in loca_de.xml"},
        {"line: Drill.Hello", "at: 0", "drill.yaml:1", "'Drill.Hello' has no text in loca_en.xml"},
        {"line: Menu.Back", "at: 0", "drill.yaml:1", "'Menu.Back' has no clip"},
        {"target: Elsewhere", "at: 0", "drill.yaml:1", "'Elsewhere' not found"},
        {"target: Thing", "at: [20, 0, 0]", "drill.yaml:2", "no character can walk"},
        {"", "BoxCollider: {}, Item: {locaKey: Item.Gadget}", "drill.yaml:2", "'Item.Gadget' has no text"},
        {"", "BoxCollider: {}, Interaction: {action: Action.Dance}", "drill.yaml:2", "'Action.Dance' has no text"},
        {"", "BoxCollider: {}, Item: {onPickup: {actionEffect: PlayDialog, sValue: Bye}}", "drill.yaml:2",
         "no dialog 'Bye'"},
        {"", "prefab: smoke/room, SmokeRoom: {flammableObjectsRef: 7}", "drill.yaml:2", "no fire has the hash 7"},
        {"", "prefab: smoke/room, SmokeRoom: {smokeExit: [8]}", "drill.yaml:2", "no door has the hash 8"},
        {"", "prefab: items/key, Key: {locks: Shed/Latch}", "drill.yaml:2", "There is no object 'Shed/Latch'"},
        {"", "prefab: items/key, Key: {locks: Barn/Lock}", "drill.yaml:2", "'Lock' opens with 'Key_Barn' already"},
        {"", "BoxCollider: {}, Interaction: {interactionSetup: {itemName: Key_Barn}}", "drill.yaml:2",
         "wants 'Key_Barn' by name"},
        {"", "prefab: items/cat_basket, with: {full: Thing}", "cat_basket.yaml:5",
         "no item 'Cat' to combine with (object 'Thing')"},
        {"", "place: Kerb", "drill.yaml:2", "There is no place 'Kerb'"},
    };
    for (const auto& [script, object, where, fault] : cases) {
        // Both parts must stand in the same message; further faults beside it are allowed.
        EXPECT_THAT(check(script, object), testing::Contains(AllOf(HasSubstr(where), HasSubstr(fault))));
    }
}

TEST_F(Checks, FindsFaultsInTheMissionListTheTablesAndUnusedFiles) {
    // Replaces the real folders instead of lying over them, so the files written below are all
    // that the config names.
    config.contentFolders = {folder};
    Write("missions.yaml",
          "missions:\n  - {missionName: Mission.Drill, scenes: scenes/gone.yaml}\n"
          "  - {missionName: Mission.Drill, missionPreview: pictures/gone.jpg, scenes: scenes/gone.yaml}");
    Write("Assets/Loca/loca_en.xml", R"(<language id="en"><Mission><Drill>Drill</Drill></Mission></language>)");
    Write("Assets/Loca/loca_de.xml", "<language><Mission>");
    // Breaks off inside a list, in a file that none of the others names. One check has to report
    // it together with the faults of the other files.
    Write("prefabs/torn.yaml", "name: Torn\nat: [1, 2");
    Write("scenes/menu.yaml", "- {name: Title, Label: {text: Menu.Title}, LocalizedText: {}}");

    const std::vector<std::string> faults = CheckContent(config).faults;
    for (const char* fault :
         {"missions.yaml:2: 'Campaign.Drill_P5' has no text", "missionPreview", "missions.yaml:3: 'pictures/gone.jpg'",
          "scenes/gone.yaml", "loca_de.xml", "prefabs/torn.yaml:", "scenes/menu.yaml:1: Title: 'Menu.Title'"}) {
        EXPECT_THAT(faults, testing::Contains(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace com::brantov::vorlune::playtest
