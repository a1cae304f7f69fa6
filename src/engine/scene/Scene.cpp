/*
 * Keeps the loaded scenes, searches them, and adds or removes them whole. Objects enter a scene
 * through NewObject or Adopt and leave it through Free, and these three keep the sibling lists
 * that own the objects in step with the tree. Load builds a scene outside the list and enters it
 * only when it is complete, while TakeDown works in separate passes over all the scenes it is
 * given. Waking and disabling are left to Lifecycle, which has to be told after such a change.
 */
#include "engine/scene/Scene.h"

#include <filesystem>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectPlanner.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {
namespace {

template <class Predicate>
Ref<SceneObject> FindBelow(const std::vector<Transform*>& transforms, Inactive inactive, const Predicate& matches) {
    for (const Transform* transform : transforms) {
        SceneObject& object = transform->Object();
        // Leaves out the whole subtree, which loses nothing: an object below an inactive one is
        // never active itself.
        if (inactive == Inactive::Skip && !object.IsActive()) continue;
        if (matches(object)) return object;
        if (const Ref<SceneObject> found = FindBelow(transform->Children(), inactive, matches)) return found;
    }
    return {};
}

template <class Predicate>
Ref<SceneObject> FindAnywhere(Inactive inactive, const Predicate& matches) {
    for (const auto& scene : Global<Scenes>().All()) {
        if (const Ref<SceneObject> found = FindBelow(scene->Roots(), inactive, matches)) return found;
    }
    return {};
}

}  // namespace

// `name` reads the member, because the parameter of the same name has been moved from by then.
// This needs `address` to be declared before `name`. An address "levels/Cave.scene" gives the name
// "Cave".
Scene::Scene(std::string address) : address(std::move(address)), name(std::filesystem::path(this->address).stem()) {}

Scene::~Scene() {
    while (!roots.empty()) Free(roots.back()->Object());
}

Scene& Scene::Receiving(Ref<Transform> parent) {
    return parent ? parent->Object().GetScene() : Global<Scenes>().Active();
}

SceneObject& Scene::NewObject(std::string objectName, Transform* parent) {
    auto* object = new SceneObject(std::move(objectName), *this);
    object->transform.parent = parent;
    // The sibling list owns the object from here on. Parent and scene must be set before, since
    // they decide which list that is.
    object->transform.Siblings().push_back(&object->transform);
    if (parent) {
        object->layer = parent->Object().layer;
        object->isStatic = parent->Object().isStatic;
    }
    return *object;
}

void Scene::Adopt(SceneObject& object, Transform* parent) {
    Transform& transform = object.transform;
    // It must leave its old list before its scene and parent change, or Siblings() would name the
    // new one.
    std::erase(transform.Siblings(), &transform);
    if (object.scene != this) {
        // The predicate refuses every object, so the search never stops early and serves to visit
        // the whole subtree, inactive objects included.
        FindBelow({&transform}, Inactive::Include, [this](SceneObject& moved) {
            moved.scene = this;
            return false;
        });
    }
    transform.parent = parent;
    transform.Siblings().push_back(&transform);
}

void Scene::Free(SceneObject& object) {
    Transform& transform = object.transform;
    while (!transform.children.empty()) Free(transform.children.back()->Object());
    std::vector<Transform*>& siblings = transform.Siblings();
    // Searched from the back, because teardown frees the last sibling first. base() points one
    // past the match: for c in [a, b, c] it is the end, and one less is c.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &transform).base() - 1);
    delete &object;
}

Scenes::Scenes() {
    scenes.push_back(std::make_unique<Scene>("persistent"));
    // Persistent() relies on this scene staying at index 0, so it is never erased.
    scenes.front()->isRunning = true;
}

Scene& Scenes::Load(std::string_view address) {
    return Load(DataNode::Load(address), std::string(address));
}

Scene& Scenes::Load(const DataNode& file, std::string address) {
    auto built = std::make_unique<Scene>(std::move(address));
    ObjectPlanner planner;
    planner.AddScene(file);
    // If this throws, `built` still belongs to this function and is destroyed here, without having
    // been in the list.
    SceneBuilder(planner).Build(*built, nullptr);

    Scene& scene = *scenes.emplace_back(std::move(built));
    scene.isRunning = true;
    Global<Lifecycle>().UpdateActivity(scene.roots);
    onLoaded.Raise(scene);
    return scene;
}

void Scenes::Unload(Scene& scene) {
    if (&scene != &Persistent()) TakeDown({&scene});
}

void Scenes::UnloadAll() {
    std::vector<Scene*> all;
    // Inserting at the front puts the newest first: persistent, A, B becomes B, A, persistent. The
    // copy is needed because TakeDown erases from `scenes`.
    for (const auto& scene : scenes) all.insert(all.begin(), scene.get());
    TakeDown(all);
}

// Each pass ends for all the scenes before the next begins, so nothing is freed until every scene
// has been disabled and announced.
void Scenes::TakeDown(const std::vector<Scene*>& doomed) {
    for (Scene* scene : doomed) {
        if (scene != &Persistent()) onUnloading.Raise(*scene);
        scene->isRunning = false;
    }
    for (Scene* scene : doomed) Global<Lifecycle>().UpdateActivity(scene->roots);
    for (Scene* scene : doomed) {
        // Iterates over a copy, as callbacks may change the roots. A root that is gone by its turn
        // leaves an empty Ref and is skipped.
        for (const Ref<Transform>& root : std::vector<Ref<Transform>>(scene->roots.begin(), scene->roots.end())) {
            if (root) Lifecycle::AnnounceDestruction(root->Object());
        }
    }
    for (Scene* scene : doomed) {
        while (!scene->roots.empty()) Scene::Free(scene->roots.back()->Object());
        if (scene == &Persistent()) {
            // The persistent scene is only emptied, and must run again to take new objects.
            scene->isRunning = true;
        } else {
            std::erase_if(scenes, [scene](const auto& held) { return held.get() == scene; });
        }
    }
}

Scene& Scenes::Active() const {
    // The Ref is empty once its scene has been freed, so the choice falls back to the oldest
    // loaded scene without any reset in TakeDown.
    if (active) return *active;
    return scenes.size() > 1 ? *scenes[1] : Persistent();
}

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive) {
    return FindAnywhere(inactive, [name](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
    return FindAnywhere(Inactive::Skip, [tag](const SceneObject& object) { return object.Tag() == tag; });
}

}  // namespace engine
