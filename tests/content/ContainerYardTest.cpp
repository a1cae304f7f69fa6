/*
 * Checks the container yard from its street gate to the container in the corner. Paths are sought
 * before and after the gate opens, and a player opens a container by hand and walks in. Both tests
 * load the site first and then begin with a player placed in it.
 */
#include "engine/navigation/Navigation.h"
#include "engine/scene/Place.h"
#include "game/support/RigTest.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/Switch.h"

namespace com::brantov::vorlune {
namespace {

class ContainerYard : public RigTest {
protected:
    Vec3 At(std::string_view place) { return Object(place).GetTransform().Position(); }
};

TEST_F(ContainerYard, TheShutGateKeepsWalkersOutAndOnceOpenEveryPlaceIsReachableOnItsFloor) {
    Scene& site = Global<Scenes>().Load("sites/container_yard.yaml");
    Begin("[{tag: PlayerStart, at: [4.9, 0, -8.1], rotate: 0}]");
    const Vec3 street = At("Gate_Street");
    // Without this, a gap in the fence would go unnoticed, since the paths below would be found
    // even with the gate shut.
    EXPECT_FALSE(Navigation::FindPath(street, At("Yard_Middle")).reachesGoal);

    Get<Interaction>("Gate_factory").Trigger();
    Run(9);
    ASSERT_TRUE(Get<Switch>("Gate_factory").IsOn());
    // The places come from the site itself, so a newly added one is checked too.
    for (const Ref<Place>& place : site.FindAll<Place>()) {
        const std::string& name = place->Object().Name();
        const Vec3 point = place->GetTransform().Position();
        const NavPath path = Navigation::FindPath(street, point);
        ASSERT_TRUE(path.reachesGoal) << name;
        EXPECT_NEAR(path.corners.back().y, point.y, 0.25f) << name;
    }
}

TEST_F(ContainerYard, TheClosedContainerInTheCornerOpensToThePlayer) {
    Global<Scenes>().Load("sites/container_yard.yaml");
    Begin("[{tag: PlayerStart, at: [20, 0, 26.4], rotate: 0}]");
    LookAt("Door_ClosedContainer");
    Hold(Action::Interact, 1.5f);
    Run(3);
    ASSERT_TRUE(Get<Door>("Door_ClosedContainer").IsOpen());
    Walk({0, 1}, 2.5f);
    EXPECT_GT(GetPlayer().Position().z, 29);
    // The container's floor lies about 16 cm above the ground, so the player has to step up.
    EXPECT_NEAR(GetPlayer().Position().y, 0.16f, 0.05f);
}

}  // namespace
}  // namespace com::brantov::vorlune
