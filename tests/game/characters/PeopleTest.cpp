/*
 * Stages one person from a chosen prefab in a small walkable area and checks poses, carrying,
 * aiming, footwork and faces by what the scene shows afterwards. Tests command the NPC, let time
 * run, then read the animator's state, the position of body parts or the visibility of face parts.
 * The helpers find Anna by name at the moment of the call, so Stage has to run before them, and
 * the loops restart before they stage again.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Physics.h"
#include "game/characters/NPC.h"
#include "game/support/RigTest.h"
#include "game/world/interaction/PointOfInterest.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {
namespace {

/// The game's own people, with their real animator.
class PeopleTest : public RigTest {
protected:
    // Doubled braces come out of fmt as single ones, and the lone pair after people/ takes the
    // prefab name. Far lies 9 units beyond Anna along z, which gives the walking tests their
    // direction.
    void Stage(std::string_view prefab = "woman") {
        Begin(fmt::format(R"(
- {{name: Area, at: [0, 3, 6], NavMeshBounds: {{size: [12, 10, 24]}}}}
- {{name: Anna, prefab: people/{}, at: [0, 0, 3]}}
- {{name: Far, at: [0, 0, 12]}}
- {{prefab: vehicles/stretcher, at: [-3, 0, 0]}}
- {{prefab: items/escape_hood, at: [3, 0, 0]}})",
                          prefab));
    }

    NPC& Anna() { return *NPC::Table().Find("Anna"); }
    Animator& Figure() { return *Object("Anna").GetComponentInChildren<Animator>(); }
    // Searches below Anna, so a name such as Head means her own part rather than one elsewhere in
    // the scene.
    Transform& Part(std::string_view name) { return *FindBelow(Anna().GetTransform(), name); }
    bool Shows(std::string_view name) { return Part(name).Object().IsActive(); }
};

TEST_F(PeopleTest, WalkOutOfEveryPose) {
    // Wraps a bare state name in a callable, so that poses without a setter of their own fit into
    // the same table.
    const auto play = [](const char* state) { return [state](NPC& npc) { npc.PlayAnim(state); }; };
    const std::pair<const char*, std::function<void(NPC&)>> poses[] = {
        {"Talk", [](NPC& npc) { npc.SetTalking(true); }},
        {"Sleep", [](NPC& npc) { npc.SetSleeping(true); }},
        {"Kneel", [](NPC& npc) { npc.KneelDown(true); }},
        {"Scared", [](NPC& npc) { npc.SetScared(true); }},
        {"Injured", [](NPC& npc) { npc.SetInjured(true); }},
        {"Poisoned", [](NPC& npc) { npc.SetPoisoned(true); }},
        {"Offer", [this](NPC& npc) { npc.OfferItem(Get<Item>("Fluchthaube")); }},
        {"Lie", [](NPC& npc) { npc.SetKnockedOut(true, true); }},
        {"Sit",
         [](NPC& npc) {
             // Sitting is entered from lying here, so the row also covers the change from one pose
             // to the other.
             npc.SetKnockedOut(true, true);
             npc.SetSitting(true);
         }},
        {"KneelDown", play("KneelDown")},
        {"Stretcher_Idle", play("Stretcher_Idle")},
        {"PKWDriver", play("PKWDriver")},
        {"LKWDriver", play("LKWDriver")},
        {"Sick", play("Sick")},
        {"HoldCoffee", play("HoldCoffee")},
        {"Animalbox", play("Animalbox")},
        {"SpiderBox", play("SpiderBox")},
    };
    for (const auto& [state, enter] : poses) {
        SCOPED_TRACE(state);
        Restart();
        Stage();
        enter(Anna());
        Run(3);
        // Proves that the pose was really reached; otherwise the walk below would say nothing
        // about leaving it.
        EXPECT_TRUE(Figure().CurrentState().IsName(state));

        Anna().Goto(Object("Far"));
        // Anna starts at z 3 and Far is at z 12, so passing 11 takes more than 8 units of real
        // travel.
        EXPECT_TRUE(RunUntil([this] { return Anna().GetTransform().Position().z > 11; }));
        // A head above 1.25 means she walks upright instead of gliding along in the old pose.
        EXPECT_GT(Part("Head").Position().y, 1.25f);
    }
}

TEST_F(PeopleTest, FaintAreCarriedAndStayOnTheStretcher) {
    Stage();
    Anna().Teleport({0, 0, 1.2f});
    Anna().GiveSmokeMask(Get<Item>("Fluchthaube"));
    EXPECT_FALSE(Shows("Hair"));
    Anna().SetKnockedOut(true, true);
    // Asserted because the pickup and the later Get<Item>("Anna") rely on her being usable as an
    // item.
    ASSERT_TRUE(Anna().EnableItemState());
    Run(3);
    EXPECT_LT(Part("Head").Position().y, 0.25f);
    EXPECT_FALSE(Shows("OpenEyes"));

    LookAt(Vec3(0, 0.35f, 0.8f));
    Tap(Action::Pickup);
    AwaitHands();
    ASSERT_TRUE(Figure().CurrentState().IsName("Carried"));

    Get<PointOfInterest>("DropPatient_01").Drop(Get<Item>("Anna"));
    Anna().PlayAnim("Stretcher");
    Run(3);
    EXPECT_TRUE(Figure().CurrentState().IsName("Stretcher"));
    // The stretcher stands at (-3, 0, 0), so her head has to rest 1 above its origin and 0.6
    // towards negative z.
    EXPECT_TRUE(IsNear(Part("Head").Position(), {-3, 1, -0.6f}, 0.15f));
}

TEST_F(PeopleTest, AimPassesOverSomebodyKneeling) {
    Stage();
    // Over a kneeling head at a standing eye's height, looking down at what lies beyond.
    const Ray over{{0, 1.6f, 1.5f}, glm::normalize(Vec3(0, -0.1f, 1))};
    // The ray falls 0.1 for each unit of z. Starting at height 1.6 and z 1.5, it is at 1.45 over
    // Anna's z of 3: low enough to meet her standing, high enough to clear her kneeling.
    const auto aimsAtAnna = [&] {
        const auto hit = Physics::Raycast(over, 4, LayerMask::Of({"Character"}));
        return hit && &hit->collider->Object() == &Object("Anna");
    };
    Run(1);
    EXPECT_TRUE(aimsAtAnna());

    Anna().KneelDown(true);
    Run(3);
    EXPECT_FALSE(aimsAtAnna());

    Anna().KneelDown(false);
    Run(3);
    EXPECT_TRUE(aimsAtAnna());
}

TEST_F(PeopleTest, KeepAFootPlantedAtEveryPace) {
    for (const char* prefab : {"man", "young_woman", "old_woman"}) {
        for (const bool runs : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", prefab, runs ? "runs" : "walks"));
            Restart();
            Stage(prefab);
            const Transform& foot = Part("LeftFoot");
            // Taken before she moves, as the ankle height differs between prefabs and serves as
            // the reference for a planted foot.
            const float standingHeight = foot.Position().y;
            Anna().SetRun(runs);
            Anna().Goto(Object("Far"));
            Run(1.3f);

            // While the sole is flat on the ground, the ankle should not get anywhere.
            float slid = 0;
            float walked = 0;
            for (int frame = 0; frame < 50; ++frame) {
                const Vec3 ankle = foot.Position();
                const Vec3 root = Anna().GetTransform().Position();
                Step();
                // A frame counts when the ankle was at most 0.01 above its standing height before
                // the step and the foot tilts less than about 6 degrees after it.
                if (ankle.y > standingHeight + 0.01f || std::abs(foot.Forward().y) > 0.1f) continue;
                slid += foot.Position().z - ankle.z;
                walked += Anna().GetTransform().Position().z - root.z;
            }
            // Fails when no planted frame was found, and keeps the division below away from zero.
            ASSERT_GT(walked, 0);
            // For 1 unit of body travel over planted frames, the ankle may shift by less than 0.2.
            EXPECT_LT(std::abs(slid) / walked, 0.2f);
        }
    }
}

TEST_F(PeopleTest, BlinkAndMoveTheirMouthsInAnyPose) {
    Stage();
    Anna().PlayAnim("PKWDriver");
    EXPECT_TRUE(RunUntil([this] { return Shows("ShutEyes"); }));
    EXPECT_FALSE(Shows("Mouth"));

    Anna().SetTalking(true);
    // Both parts must show at the same moment, so talking goes on with open eyes although the
    // driver's pose was set before.
    EXPECT_TRUE(RunUntil([this] { return Shows("Mouth") && Shows("OpenEyes"); }, 1));
    Anna().SetTalking(false);
    Run(0.3f);
    EXPECT_FALSE(Shows("Mouth"));
}

}  // namespace
}  // namespace com::brantov::vorlune
