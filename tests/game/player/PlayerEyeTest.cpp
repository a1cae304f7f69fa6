#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/support/RigTest.h"
#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {
namespace {

constexpr Vec2 AHEAD{0, 1};

/// Up to where the corners of the near plane reach on the widest screens, and a little more.
constexpr float NEAR_CORNERS = 0.1f;

class PlayerEye : public RigTest {
protected:
    /// Whatever stops him or is drawn solid, within reach of the picture's near plane; empty if nothing is.
    std::string TouchedByEye() {
        const Vec3 eye = GetPlayer().GetCamera().GetTransform().Position();
        LayerMask solid = Layer::Named("Player").CollidesWith();
        solid.bits &= ~(1u << static_cast<unsigned>(Layer::Named("Player").index));
        Physics::Hits hits;
        const int count = Physics::SphereCastAll({eye, UP}, NEAR_CORNERS, 0, hits, solid);
        for (int i = 0; i < count; ++i) {
            if (!hits[i].collider->IsTrigger()) return std::string(hits[i].collider->Object().Name());
        }

        const Capsule near{eye, eye, NEAR_CORNERS};
        for (const Ref<Renderer>& renderer : FindAllOfType<Renderer>()) {
            if (IsHis(renderer->GetTransform()) || !renderer->GetMesh()) continue;
            const Mesh& mesh = *renderer->GetMesh();
            const Mat4& toWorld = renderer->GetTransform().LocalToWorld();
            const auto corner = [&](std::uint32_t index) {
                return Vec3(toWorld * Vec4(mesh.Vertices()[index].position, 1));
            };
            const std::span<const std::uint32_t> indices = mesh.OpaqueIndices();
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Triangle triangle{corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2])};
                if (Separation(near, triangle).distance < 0) return std::string(renderer->Object().Name());
            }
        }
        return {};
    }

    /// His hands, and the smoke and the ghost that he carries about, are drawn in front of his eye.
    bool IsHis(const Transform& transform) {
        for (Ref<Transform> up = transform.Parent(); up; up = up->Parent()) {
            if (up.Get() == &GetPlayer().GetTransform()) return true;
        }
        return false;
    }

    /// Steps for that long, and tells the first thing that the eye came into.
    std::string WatchEye(float seconds) {
        for (float time = 0; time < seconds; time += frameTime) {
            Step();
            if (std::string touched = TouchedByEye(); !touched.empty()) return touched;
        }
        return {};
    }

public:
    // What he does, and what his eye came into meanwhile.
    std::string StandUpUnderIt() {
        Tap(Action::ToggleCrouch);
        Run(0.8f);
        Walk(AHEAD, 1);
        Tap(Action::ToggleCrouch);
        const std::string touched = WatchEye(1.5f);
        EXPECT_TRUE(GetPlayer().IsCrouching());

        Walk(AHEAD, 1);
        Tap(Action::ToggleCrouch);
        Run(0.8f);
        EXPECT_FALSE(GetPlayer().IsCrouching());
        return touched;
    }

    std::string CrouchIntoIt() {
        Tap(Action::ToggleCrouch);
        Run(0.8f);
        Fingers().Move(AHEAD);
        return WatchEye(2);
    }

    std::string PressIntoIt() {
        Fingers().Move(AHEAD);
        return WatchEye(2);
    }

    // The work is done, the engine's crew doors swing open, and he walks up to it along its side.
    std::string WalkAlongTheOpenCab() {
        Get<Car>("LF24").EnableLevelExit();
        Run(1.5f);
        return PressIntoIt();
    }
};

TEST_F(PlayerEye, StaysOutOfWhatIsAroundHim) {
    const struct {
        const char* level;
        std::string (PlayerEye::*play)();
    } cases[] = {
        {"- {name: Beam, at: [0, 1.5, 1.5], BoxCollider: {size: [4, 0.6, 0.4]}}", &PlayerEye::StandUpUnderIt},
        {"- {name: Bush, prefab: garden/bush, at: [0, 0, 3], scale: 2}", &PlayerEye::PressIntoIt},
        {"- {name: Hedge, Fence: {style: Hedge, height: 1.05, thickness: 0.7, points: [[-3, 0, 2], [3, 0, 2]]}}",
         &PlayerEye::CrouchIntoIt},
        {"- {prefab: vehicles/stocked_engine, at: [1.55, 0, 2], rotate: 90, with: {open: true}}",
         &PlayerEye::PressIntoIt},
        {"- {name: LF24, prefab: vehicles/stocked_engine, at: [-1.8, 0, 0]}", &PlayerEye::WalkAlongTheOpenCab},
        {"- {prefab: vehicles/car, at: [1.4, 0, 2], overrides: {LeftDoor: {rotate: 40}}}", &PlayerEye::CrouchIntoIt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        Restart();
        Begin(row.level);
        EXPECT_EQ((this->*row.play)(), "");
    }
}

TEST_F(PlayerEye, StaysAtArmsLengthFromAnOpenLocker) {
    // The engine's side faces him 0.75 m ahead. He walks at each of its lockers, straight or from one side, and slides
    // along it; while he is in front of the locker, his eye stays outside it by more than a hand's width.
    constexpr float SIDE_Z = 0.75f;
    constexpr float HALF_LOCKER = 0.6f;
    for (const float locker : {-0.1f, -1.55f, -3.0f}) {
        for (const float aside : {0.0f, 0.8f}) {
            for (const bool crouched : {false, true}) {
                SCOPED_TRACE(fmt::format("locker at {}, {} m aside, crouched {}", locker, aside, crouched));
                Restart();
                Begin(fmt::format(
                    "- {{prefab: vehicles/stocked_engine, at: [{}, 0, {}], rotate: 90, with: {{open: true}}}}",
                    -aside - locker, SIDE_Z + 1.25f));
                if (crouched) {
                    Tap(Action::ToggleCrouch);
                    Run(0.8f);
                }
                LookAt(Vec3(-aside, crouched ? 0.9f : 1.4f, SIDE_Z + 0.6f));
                Fingers().Move(AHEAD);
                float nearest = SIDE_Z;
                for (float time = 0; time < 1.5f; time += frameTime) {
                    Step();
                    EXPECT_EQ(TouchedByEye(), "");
                    const Vec3 eye = GetPlayer().GetCamera().GetTransform().Position();
                    if (std::abs(eye.x + aside) < HALF_LOCKER) nearest = std::min(nearest, SIDE_Z - eye.z);
                }
                EXPECT_GT(nearest, 0.4f);
            }
        }
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
