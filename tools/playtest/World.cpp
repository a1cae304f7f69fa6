/*
 * Reads the running game for the rest of the tool: it finds objects by name, measures them, and
 * puts what is seen into words. The name lookups all go through ForEachObject, which walks the
 * trees of all scenes, so their cost grows with the number of objects. ThePlayer and RequireNamed
 * throw where there is nothing to return, while the Describe functions report "nothing" or leave
 * lines out.
 */
#include "World.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/player/Constants.h"
#include "game/player/Player.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune::playtest {
namespace {

// Parents are visited before their children.
void VisitTree(const Transform& root, const std::function<void(SceneObject&)>& visit) {
    visit(root.Object());
    for (const Transform* child : root.Children()) VisitTree(*child, visit);
}

// The last part must be the object's own name, and the rest must match some ancestor, by
// recursion. Levels in between may be skipped: "A/C" fits a C below a B below an A. If one
// ancestor fails, those above it are tried.
bool Matches(const Transform& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    for (Ref<Transform> above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

Player& ThePlayer() {
    if (!Player::Instance()) throw StepFailure("there is no player: no mission is being played");
    return *Player::Instance();
}

Vec3 EyePosition() {
    return ThePlayer().GetCamera().GetTransform().Position();
}

void ForEachObject(const std::function<void(SceneObject&)>& visit) {
    for (const auto& scene : Global<Scenes>().All()) {
        for (const Transform* root : scene->Roots()) VisitTree(*root, visit);
    }
}

std::vector<Ref<SceneObject>> FindNamed(std::string_view path) {
    std::vector<Ref<SceneObject>> found;
    ForEachObject([&](SceneObject& object) {
        if (Matches(object.GetTransform(), path)) found.emplace_back(object);
    });
    return found;
}

// The result has at least one element, so callers may take the front without asking.
std::vector<Ref<SceneObject>> RequireNamed(std::string_view path) {
    std::vector<Ref<SceneObject>> found = FindNamed(path);
    if (found.empty()) throw StepFailure("there is no object '{}'", path);
    return found;
}

std::vector<Ref<Collider>> LiveColliders(const SceneObject& object) {
    std::vector<Ref<Collider>> colliders = object.GetComponents<Collider>();
    std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider->IsActiveAndEnabled(); });
    return colliders;
}

// Renderers, unlike colliders, are also taken from the children, but only when there is no live
// collider.
Bounds BoundsOf(const SceneObject& object) {
    std::optional<Bounds> all;
    // The first part becomes the box itself; growing a default box instead could draw in a point
    // that has nothing to do with the object.
    const auto add = [&](const Bounds& part) { all ? all->Encapsulate(part) : void(all = part); };
    for (const Ref<Collider>& collider : LiveColliders(object)) add(collider->WorldBounds());
    if (!all) {
        for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) add(renderer->GetBounds());
    }
    return all.value_or(Bounds{object.GetTransform().Position()});
}

// Without a root, all labels of the game are looked at. Disabled, empty and hidden ones are left
// out.
std::vector<std::string> ShownTexts(Ref<SceneObject> root) {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : root ? root->GetComponentsInChildren<Label>() : FindAllOfType<Label>()) {
        if (label->Enabled() && !label->Text().empty() && Ui::IsShown(label->Object())) texts.push_back(label->Text());
    }
    return texts;
}

std::string DescribeFirstHit(const Ray& ray, LayerMask mask) {
    // The ray is as long as the interaction range, so something farther off also reads as
    // "nothing".
    const auto hit = Physics::Raycast(ray, Constants::INTERACT_RAYCAST_DISTANCE, mask);
    if (!hit) return "nothing";
    return fmt::format("{} ({}), {:.2f} m away", hit->collider, hit->collider->Object().Source().ToString(),
                       hit->distance);
}

// Asks for the player directly and not through ThePlayer, which would throw: outside a mission the
// text just shrinks to what the screen says.
std::string DescribeSituation() {
    std::string text;
    if (const Ref<Player> player = Player::Instance()) {
        const Ref<Item> held = player->ActiveItem();
        // Stamina is a fraction here, so 0.5 is shown as 50 %.
        text = fmt::format("  stands at {}, heading {:.0f}, pitch {:.0f}{}, stamina {:.0f} %\n",
                           ToText(player->Position()), player->Heading(), player->Pitch(),
                           player->IsCrouching() ? ", crouched" : "", player->Stamina() * 100);
        text +=
            fmt::format("  holds {}\n  looks at {}\n", held ? held->Name() : "nothing",
                        DescribeFirstHit(player->ViewRay(), FieldValue<LayerMask>(*player, "interactionRaycastLayer")));
    }
    return text + fmt::format("  the screen says: {}", fmt::join(ShownTexts(), " | "));
}

std::string ToText(Vec3 point) {
    return fmt::format("[{:.2f}, {:.2f}, {:.2f}]", point.x, point.y, point.z);
}

}  // namespace com::brantov::vorlune::playtest
