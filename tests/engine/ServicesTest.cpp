/*
 * Plays one small scene, with stairs, a walker, a fire and a UI panel, once unseen and once drawn,
 * and checks that drawing changes nothing in how the game runs. A second test checks that an
 * unloaded scene's mesh is freed without another picture being drawn.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Display.h"
#include "engine/render/Model.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr std::string_view YARD = R"(
- {at: [0, 3, -7], rotate: [12, 0, 0], Camera: {}}
- {static: true, at: [0, -0.5, 0], BoxCollider: {size: [16, 1, 16]}, Model: {parts: {box: [16, 1, 16], surface: Paving}}}
- name: Step
  static: true
  at: [2, -0.85, 0]
  repeat: {count: 6, step: [0, 0.15, 0.3]}
  BoxCollider: {size: [2, 2, 3]}
  Model: {parts: {box: [2, 2, 3], surface: Brick}}
- {name: Walker, at: [-2, 0, -3], NavMeshAgent: {}, ContactShadow: {}, Model: {parts: {capsule: [0.3, 1.8], on: [0, 0, 0]}}}
- {name: Fire, at: [-2, 0, 2], ParticleSystem: {rate: 20, lifetime: [0.5, 1.5], speed: 1, look: Flame}, Light: {flicker: 0.4}}
- Canvas: {}
  children:
    - UiRect: {anchor: Left, size: [700, 640]}
      Image: {color: black}
      LayoutGroup: {direction: Column, spacing: 16, padding: 32}
      children:
        - {UiRect: &row {size: [600, 112]}, Button: {}, Label: {text: "A <i>button</i>"}}
        - {UiRect: *row, Toggle: {whenOn: Tick}, children: [{name: Tick, Image: {circle: true}}]}
        - {UiRect: *row, prefab: ui/slider}
        - UiRect: *row
          Dropdown: {options: [One, Two], caption: Choice, list: List, item: Option}
          children:
            - {name: Choice, Label: {}}
            - {name: List, active: false, children: [{name: Option, Button: {}, Label: {}}]}
)";

class ServicesTest : public EngineTest {
protected:
    /// Sends the walker up the stairs, and returns the state in which that ends.
    auto Play(Display* display) {
        Load(YARD);
        Step();
        Get<NavMeshAgent>("Walker").SetDestination({2, 0.9f, 2});
        for (int picture = 0; picture < 10; ++picture) {
            Run(0.6f);
            if (display) display->Draw();
        }
        // The next number of each generator is part of the state, so drawing that used up a random
        // number shows even where nothing moved differently.
        return std::tuple(Object("Walker").GetTransform().Position(), Get<ParticleSystem>("Fire").LiveCount(),
                          GameRandom().Next(), LooksRandom().Next());
    }
};

TEST_F(ServicesTest, ARunGoesTheSameWayWithAndWithoutAPicture) {
    const auto unseen = Play(nullptr);
    EXPECT_TRUE(IsNear(std::get<Vec3>(unseen), {2, 0.9f, 2}, 0.3f));

    // The second run must start from the same state as the first, random numbers included, since
    // the results are compared exactly.
    Restart();
    Display display({.size = {320, 180}, .isOffscreen = true});
    EXPECT_EQ(Play(&display), unseen);
    EXPECT_GT(display.Stats().triangles, 6 * 44);
    EXPECT_GT(display.Stats().billboards, 10);
    const Texture picture = display.Capture();
    EXPECT_LT(picture.Texel(2, 90).r, 0.2f) << "the panel";
    EXPECT_GT(picture.Texel(310, 175).b, 0.7f) << "the sky";
}

TEST_F(ServicesTest, AnUnloadedScenesMeshesGoWithoutAnotherPicture) {
    Display display({.size = {320, 180}, .isOffscreen = true});
    Scene& yard = Load(YARD);
    Step();
    display.Draw();
    // A weak pointer doesn't keep the mesh alive, so it expires as soon as the last owner lets go.
    const std::weak_ptr<const Mesh> step = Get<Model>("Step").GetMesh();

    Assets::UnloadScene(yard);
    Assets::ReleaseUnused();
    // Only a step follows, not a Draw, so whatever still holds the mesh has to let go by the end
    // of that step.
    Step();
    EXPECT_TRUE(step.expired()) << "the merged static meshes hold on to it";
}

}  // namespace
}  // namespace engine
