#include <fmt/format.h>

#include "game/support/RigTest.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/PointOfInterest.h"

namespace com::brantov::vorlune {
namespace {

class CrashedLorry : public RigTest {
protected:
    /// Does a step in code, the way a mission or an earlier step would.
    void Complete(std::string_view step) {
        if (const Ref<Interaction> interaction = Object(step).GetComponent<Interaction>())
            interaction->Trigger();
        else
            Get<PointOfInterest>(step).Interact();
    }
};

// Each step of the rescue is done by hand, from where a firefighter would stand, with its tool at his feet and the
// steps before it done. What it leads to is a step that can now be aimed at, or a part that now shows.
TEST_F(CrashedLorry, EachStepOfTheRescueIsWithinReachAndLeadsToTheNext) {
    const struct {
        std::string_view step;
        Vec3 start;
        float seconds;
        std::string_view then;
        std::string_view tool = {};  // a prefab in items/, and the name of the item it makes
        std::string_view item = {};
        std::vector<std::string_view> before = {};
    } cases[] = {
        {"OpenLid", {-2.1f, 0, 5.25f}, 1.8f, "DisableBattery"},
        {"DisableBattery", {-2.1f, 0, 5.25f}, 3.4f, "-HazardLights", "spanner", "Schraubenschluessel", {"OpenLid"}},
        {"Wheel_01", {-2, 0, 4.6f}, 1.8f, "Chock_01", "wheel_chock", "Bremsblock"},
        {"Wheel_02", {2, 0, 4.6f}, 1.8f, "Chock_02", "wheel_chock", "Bremsblock"},
        {"POI_Victim", {-2.3f, 0, 7.55f}, 0.3f, "BreakDriverDoor"},
        {"BreakDriverDoor", {-2.3f, 0, 7.55f}, 6.5f, "OpenDriverDoor", "spreader", "Spreizer", {"POI_Victim"}},
    };
    frameTime = 1.0f / 30;
    for (const auto& [step, start, seconds, then, tool, item, before] : cases) {
        SCOPED_TRACE(step);
        Restart();
        std::string level =
            fmt::format("- {{prefab: vehicles/crashed_lorry, static: true}}\n- {{tag: PlayerStart, at: [{}, 0, {}]}}\n",
                        start.x, start.z);
        if (!tool.empty())
            level += fmt::format("- {{prefab: items/{}, at: [{}, 0, {}]}}\n", tool, start.x, start.z + 0.7f);
        Begin(level);
        for (const std::string_view done : before) Complete(done);
        if (!tool.empty()) Take(item);
        LookAt(step);
        Hold(Action::Interact, seconds);
        Run(1);
        if (then.starts_with('-'))
            EXPECT_FALSE(Object(then.substr(1)).IsActive());
        else if (const Ref<Interaction> next = Object(then).GetComponent<Interaction>())
            EXPECT_TRUE(next->IsEnabled());
        else
            EXPECT_TRUE(Object(then).IsActive());
    }
}

TEST_F(CrashedLorry, TheJammedDoorOpensWideOnceTheSpreaderHasCrackedIt) {
    Begin("[{prefab: vehicles/crashed_lorry, static: true}, {tag: PlayerStart, at: [-2.4, 0, 7.9]}]");
    Complete("POI_Victim");
    Complete("BreakDriverDoor");
    Run(0.5f);
    LookAt("OpenDriverDoor");
    Hold(Action::Interact, 1.8f);
    Run(1.5f);
    EXPECT_GT(Object("DriverDoor").GetTransform().LocalEuler().y, 60);
    EXPECT_FALSE(Object("OpenDriverDoor").IsActive());
}

// The gap in the cab's shell is for arms that lift the driver out, not for a body: walking at the door, shut or open,
// he stays on the road.
TEST_F(CrashedLorry, NobodyWalksIntoTheCabThroughItsDoor) {
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "open" : "shut");
        Restart();
        Begin("[{prefab: vehicles/crashed_lorry, static: true}, {tag: PlayerStart, at: [-2.6, 0, 7.3]}]");
        if (opened) {
            for (const std::string_view step : {"POI_Victim", "BreakDriverDoor", "OpenDriverDoor"}) Complete(step);
            Run(1.5f);
        }
        LookAt(Vec3{0, 1.7f, 7.3f});
        Walk({0, 1}, 3);
        EXPECT_LT(GetPlayer().Position().x, -1.3f) << "the door is at x -1.24";
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
