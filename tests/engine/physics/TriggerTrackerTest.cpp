/*
 * Checks which colliders a trigger notices and in what order both sides hear of it. Witness
 * components write each entering and leaving into one string of the fixture, as + or - with the
 * other's name. Heard lets a little time pass and then takes the string, so each call returns what
 * came since the last. Tests that read the string directly look for events sent without a step.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Witness final : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        *log += "+" + other.Name();
        if (switchesOff) other.Object().SetActive(false);
    }
    void OnTriggerExit(Collider& other) override { *log += "-" + other.Name(); }

    // Both handlers write through this, so it must be set before the first event; Watch does so
    // while adding the component.
    std::string* log = nullptr;
    bool switchesOff = false;
};

class Triggers : public EngineTest {
protected:
    Witness& Watch(std::string_view name) {
        return Object(name).AddComponent<Witness>([this](Witness& witness) { witness.log = &log; });
    }

    std::string Heard() {
        Run(0.1f);
        return std::exchange(log, "");
    }

    void Place(std::string_view name, Vec3 position) { Object(name).GetTransform().SetPosition(position); }

    // The witnesses point at log, which as a member of this class is destroyed before the base
    // class is. Restarting here comes while it still exists.
    void TearDown() override { Restart(); }

    std::string log;
};

constexpr std::string_view ROOM_AND_WALKER = R"(
- {name: Room, rotate: 45, layer: Trigger, static: true, BoxCollider: {size: [4, 4, 4], isTrigger: true}}
- {name: Walker, layer: Player, CharacterController: {}}
)";

TEST_F(Triggers, TellBothSidesOnceAndGoByTheExactShape) {
    Load(ROOM_AND_WALKER);
    Watch("Room");
    // A disabled component is still told.
    Watch("Walker").SetEnabled(false);

    // The room's faces are 2 from its centre along this diagonal. At (2, 2) the walker is 2.83
    // away, less 0.3 still outside, though the upright bounds overlap; at (1.5, 1.5) it is 2.12
    // away and inside.
    Place("Walker", {2, 0, 2});
    EXPECT_EQ(Heard(), "");
    Place("Walker", {1.5f, 0, 1.5f});
    EXPECT_EQ(Heard(), "+Walker+Room");
    Place("Walker", {1, 0, 0});
    EXPECT_EQ(Heard(), "");
    Place("Walker", {2, 0, 2});
    EXPECT_EQ(Heard(), "-Walker-Room");
    Place("Room", {2, 0, 2});
    EXPECT_EQ(Heard(), "+Walker+Room");
}

TEST_F(Triggers, NoticeOnlySolidMovableCollidersOnLayersThatMeet) {
    // Crate reaches in to 1.9, within the radius of 2. Beam lies across Hall's corner, while Plank
    // passes some 0.09 outside it with bounds that still overlap.
    Load(R"(
- {name: Room, layer: Trigger, SphereCollider: {radius: 2, isTrigger: true}}
- {name: Hall, at: [10, 0, 0], layer: Trigger, BoxCollider: {isTrigger: true}}
- {name: Wall, static: true, BoxCollider: {}}
- {name: Key, layer: Interaction, BoxCollider: {}}
- {name: Nook, BoxCollider: {isTrigger: true}}
- {name: Crate, at: [2.4, 0, 0], BoxCollider: {}}
- {name: Plank, at: [10.6, 0, 0.6], rotate: -45, BoxCollider: {size: [0.1, 0.1, 4]}}
- {name: Beam, at: [10.5, 0, 0.5], rotate: -45, BoxCollider: {size: [0.1, 0.1, 4]}}
)");
    Watch("Room");
    Watch("Hall");
    EXPECT_EQ(Heard(), "+Crate+Beam");
}

TEST_F(Triggers, ReportSwitchingOffAsLeaving) {
    Scene& scene = Load(ROOM_AND_WALKER);
    Watch("Room");
    Heard();
    for (const char* name : {"Room", "Walker"}) {
        Get<Collider>(name).SetEnabled(false);
        // Leaving is reported during SetEnabled, before a step. The string is not emptied here, so
        // Heard returns both events.
        EXPECT_EQ(log, "-Walker");
        Get<Collider>(name).SetEnabled(true);
        EXPECT_EQ(Heard(), "-Walker+Walker");
    }

    Object("Walker").Clone().SetName("Twin");
    Object("Walker").Destroy();
    Step();
    EXPECT_THAT(Heard(), testing::AllOf(testing::HasSubstr("-Walker"), testing::HasSubstr("+Twin")));

    Global<Scenes>().Unload(scene);
    // Listener and visitors go together, and nobody is told.
    EXPECT_EQ(Heard(), "");
}

TEST_F(Triggers, KeepTheirOrderWhenAListenerSwitchesTheVisitorOff) {
    Load(ROOM_AND_WALKER);
    Load("- {name: Hall, BoxCollider: {isTrigger: true}}");
    Watch("Room").switchesOff = true;
    Watch("Hall");
    Watch("Walker");
    // Walker still hears of its entry before either side hears of the leaving, and Hall, whose
    // turn had not come, reports neither.
    EXPECT_EQ(Heard(), "+Walker+Room-Walker-Room");
}

}  // namespace
}  // namespace engine
