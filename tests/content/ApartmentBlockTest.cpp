/*
 * Checks the apartment block by its navigation mesh and by a walking player. Paths from the street
 * to a point in each listed room prove that doors and stairs leave a way through. The climb then
 * shows that the player's own body gets up the stairs, which a path alone does not prove.
 */
#include "engine/navigation/Navigation.h"
#include "game/support/RigTest.h"

namespace com::brantov::vorlune {
namespace {

class ApartmentBlock : public RigTest {};

TEST_F(ApartmentBlock, EveryRoomTheStoriesUseCanBeReachedFromTheStreet) {
    Global<Scenes>().Load("sites/apartment_block.yaml");
    Load("[{prefab: apartment_block/house}]");
    const Vec3 street{-2, 0, -4};
    const std::pair<const char*, Vec3> places[] = {
        {"ElevatorControlRoom", {3.5f, -2.8f, 2.5f}},
        {"Cellar_W", {-5.5f, -2.8f, 5}},
        {"Shop", {4, 0, 3.5f}},
        {"ShopBackRoom", {6, 0, 8.5f}},
        {"LivingRoom_EGW", {-6.5f, 0, 3.5f}},
        {"Bedroom_OG1E", {6.5f, 2.8f, 8}},
        {"LivingRoom_OG2W", {-6.4f, 5.6f, 3.6f}},
        {"Balcony", {-7.2f, 5.6f, -0.8f}},
        {"Bathroom_OG2W", {-3.25f, 5.6f, 9.2f}},
        {"Hall_OG2E", {3.25f, 5.6f, 5.8f}},
        {"Kitchen_OG3W", {-3.4f, 8.4f, 2.6f}},
        {"Landing_OG3", {-0.4f, 8.4f, 4}},
    };
    for (const auto& [name, point] : places) {
        const NavPath path = Navigation::FindPath(street, point);
        ASSERT_TRUE(path.reachesGoal) << name;
        // Storeys are 2.8 m apart, so a path that ends on the floor above or below the room fails
        // here.
        EXPECT_NEAR(path.corners.back().y, point.y, 0.25f) << name;
    }
}

TEST_F(ApartmentBlock, ThePlayerClimbsBothFlightsToTheNextFloor) {
    // The fixture's floor lies under the building's ground floor, which keeps the stairs clear of it.
    Begin("[{prefab: apartment_block/house}, {tag: PlayerStart, at: [1, 0, 5.8]}]");
    Walk({0, 1}, 4.5f);
    EXPECT_NEAR(GetPlayer().Position().y, 1.4f, 0.15f) << "on the half landing";
    // The second flight leads back, so the player first turns on the landing and then faces
    // towards lower z.
    LookAt(Vec3(-1, 3, 10.3f));
    Walk({0, 1}, 1.5f);
    LookAt(Vec3(-1, 4.4f, 4));
    Walk({0, 1}, 4);
    EXPECT_NEAR(GetPlayer().Position().y, 2.8f, 0.1f);
    EXPECT_LT(GetPlayer().Position().z, 6.6f);
}

}  // namespace
}  // namespace com::brantov::vorlune
