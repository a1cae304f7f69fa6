/*
 * Takes the item prefabs through their use by a player: picking up, working with them, putting
 * them down and, for the two that spray, hitting a fire. Each case builds a small scene from a
 * YAML template after Restart, so nothing held or lying about carries over. Most checks read the
 * item's Held and Lying children, which must trade places as it is taken and dropped.
 */
#include "engine/render/Renderer.h"
#include "game/support/RigTest.h"
#include "game/world/fire/Extinguisher.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune {
namespace {

class RealItems : public RigTest {};

TEST_F(RealItems, AreTakenUsedAndPutDownByTouch) {
    // `name` is the object's name as well as the item name the job asks for. `more` adds fields to
    // the prefab's entry, such as a name of its own or the object that `full` refers to.
    const struct {
        std::string_view prefab;
        std::string_view name;
        std::string_view more = {};
    } cases[] = {
        {"alarm_map", "BMZMap"},
        {"barrier_tape", "Absperrband"},
        {"basket_with_cat", "BasketWithCat"},
        {"box", "AtticBox", "name: AtticBox"},
        {"broom", "Besen"},
        {"bucket", "Eimer"},
        {"cat_basket", "Basket", "with: {full: Full}"},
        {"chimney_brush", "Kaminbesen"},
        {"coffee", "Cup", "name: Cup"},  // a mission without a squad leader hides its "Coffee"
        {"drain_pan", "Auffangwanne"},
        {"escape_hood", "Fluchthaube"},
        {"expert_box", "ExpertBox", "with: {full: Full}"},
        {"expert_box_with_spider", "ExpertBoxWithSpider"},
        {"extinguisher", "Pulverloescher"},
        {"fan", "Belueftungsgeraet"},
        {"halligan", "Halligan"},
        {"key", "Key_Shed", "name: Key_Shed"},
        {"nozzle", "Hohlstrahlrohr"},
        {"oil_binder", "Oelbinder"},
        {"plastic_box", "PlasticBox", "with: {full: Full}"},
        {"plastic_box_with_spider", "PlasticBoxWithSpider"},
        {"propane_bottle", "Propangasflasche"},
        {"rucksack", "Rucksack"},
        {"smoke_curtain", "Rauchvorhang"},
        {"spanner", "Schraubenschluessel"},
        {"spreader", "Spreizer"},
        {"thermal_camera", "IRCamera"},
        {"tri_wrench", "TriWrench"},
        {"wheel_chock", "Bremsblock"},
    };
    frameTime = 1.0f / 30;
    for (const auto& [prefab, name, more] : cases) {
        SCOPED_TRACE(prefab);
        Restart();
        // The job accepts just the item under test, and it keeps its progress when done, so that
        // the value of 1 can still be read afterwards. The key named Full lies 5 m behind, out of
        // the way of the item being taken.
        Begin(fmt::format(R"(
            - {{prefab: items/{0}, at: [0, 0, 1.2], {2}}}
            - {{name: Full, prefab: items/key, at: [0, 0, -5]}}
            - {{copies: [{{name: Cat}}, {{name: Spider}}], at: [0, 0, -6], BoxCollider: {{}}, Item: {{}}}}
            - name: Job
              at: [0, 1.6, 1.2]
              layer: Interaction
              BoxCollider: {{size: 0.4}}
              Interaction: {{resetProgressWhenDone: false, interactionSetup: {{itemName: {1}, duration: 0.5}}}}
        )",
                          prefab, name, more));
        Item& item = Get<Item>(name);
        const SceneObject& held = item.GetTransform().Find("Held")->Object();
        const SceneObject& lying = item.GetTransform().Find("Lying")->Object();
        EXPECT_FALSE(held.IsActive());

        Take(name);
        EXPECT_TRUE(held.IsActive());
        EXPECT_FALSE(lying.IsActive());
        EXPECT_FALSE(TextOf("HeldItem").empty());
        // A text that still begins with "Item." is a key for which no translation was found.
        EXPECT_FALSE(TextOf("HeldItem").starts_with("Item."));
        // A missing description falls back to "Item." and so fails as well.
        EXPECT_FALSE(item.GetLocalizedDesc().value_or("Item.").starts_with("Item."));

        LookAt("Job");
        // Held for longer than the job's duration of 0.5, to leave time for the hands to get to
        // work.
        Hold(Action::Interact, 1.2f);
        AwaitHands();
        EXPECT_EQ(Get<Interaction>("Job").Progress(), 1);

        // Beside the place where the item lay at first, so that an item which merely reappeared
        // there would fail.
        const Vec3 spot(0.7f, 0, 0);
        LookAt(spot);
        Tap(Action::Pickup);
        AwaitHands();
        EXPECT_FALSE(item.IsPickedUp());
        EXPECT_FALSE(held.IsActive());
        // It has to land within 5 cm of the point looked at, and its visible underside within 3 cm
        // of the floor.
        EXPECT_TRUE(IsNear(item.PositionWS(), spot, 0.05f));
        EXPECT_NEAR(lying.GetComponent<Renderer>()->GetBounds().Min().y, 0, 0.03f) << "it floats or sinks in";
    }
}

TEST_F(RealItems, StreamsHitWhatTheCrossHairIsOnButNotThroughADoor) {
    const struct {
        std::string_view prefab;
        float distance;
        bool hasDoor;
    } cases[] = {
        {"nozzle", 2, false},       {"nozzle", 9, false},       {"nozzle", 2, true},
        {"extinguisher", 2, false}, {"extinguisher", 5, false}, {"extinguisher", 2, true},
    };
    // Each tool is tried near and far without a door, then near with one, where the closed leaf
    // alone makes the difference.
    for (const auto& [prefab, distance, hasDoor] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} m, door: {}", prefab, distance, hasDoor));
        Restart();
        // The leaf is in every scene, but `active` follows `hasDoor`. It stands at z = 0.34,
        // between the player and the fire 2 m away. The tool lies behind the player, out of the
        // line of the stream.
        Begin(fmt::format(R"(
            - {{name: Tool, prefab: items/{}, at: [0, 0, -1]}}
            - name: Blaze
              prefab: fire/fire
              at: [0, 1.3, {}]
              with: {{size: [0.2, 0.4, 0.2], growth: 0.1, douse: 60}}
              FlammableObject: {{ignitionCountdown: 0}}
            - {{name: Leaf, active: {}, at: [0, 1, 0.34], BoxCollider: {{size: [2, 2, 0.04]}}}}
        )",
                          prefab, distance, hasDoor));
        Take("Tool");
        LookAt("Blaze");
        Press(Action::UseItem);
        Run(1);
        // Both prefabs carry an Extinguisher, so one question serves the nozzle too. It is asked
        // while the button is still pressed.
        EXPECT_EQ(Get<Extinguisher>("Tool").IsHittingFire(), !hasDoor);
    }
}

}  // namespace
}  // namespace com::brantov::vorlune
