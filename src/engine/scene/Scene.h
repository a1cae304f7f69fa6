#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace engine {

class DataNode;

/// The objects of one scene file, and whatever has been put among them since.
class Scene final : public Tracked {
public:
    explicit Scene(std::string address);
    ~Scene() override;

    const std::string& Address() const { return address; }
    /// The file's name without folder and extension.
    const std::string& Name() const { return name; }
    const std::vector<Transform*>& Roots() const { return roots; }
    /// False while it is being put together or taken down.
    bool IsRunning() const { return isRunning; }

    /// Depth first, in file order.
    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (const Transform* root : roots) {
            if (inactive == Inactive::Include || root->Object().IsActiveSelf()) root->Object().Collect(found, inactive);
        }
        return found;
    }

private:
    friend class Lifecycle;
    friend class Prefab;
    friend class SceneBuilder;
    friend class SceneObject;
    friend class Scenes;
    friend class Transform;

    /// The scene that a new object under this parent belongs to.
    static Scene& Receiving(Ref<Transform> parent);
    /// It stays asleep until its activity is updated.
    SceneObject& NewObject(std::string objectName, Transform* parent);
    void Adopt(SceneObject& object, Transform* parent);
    static void Free(SceneObject& object);

    std::string address;
    std::string name;
    std::vector<Transform*> roots;  // each owns its object, as every transform owns its children's
    bool isRunning = false;
};

/// All running scenes, reached as Global<Scenes>(). The game loads through Assets, which calls this between frames.
class Scenes {
public:
    Scenes();

    /// Adds a scene at once. A faulty file throws ContentError and leaves the running scenes untouched.
    Scene& Load(std::string_view address);
    Scene& Load(const DataNode& file, std::string address);
    /// Disables everything, then destroys, then frees. Never call it from one of that scene's callbacks.
    void Unload(Scene& scene);
    void UnloadAll();

    /// In the order of loading; the first holds the objects that are kept alive.
    const std::vector<std::unique_ptr<Scene>>& All() const { return scenes; }
    Scene& Persistent() const { return *scenes.front(); }
    /// Takes new objects and decides the sky and fog: the one last set, or else the oldest that was loaded.
    Scene& Active() const;
    void SetActive(Scene& scene) { active = scene; }

    /// After the scene's OnCreate calls.
    Event<Scene&> onLoaded;
    /// Before its first OnDisable.
    Event<Scene&> onUnloading;

private:
    void TakeDown(const std::vector<Scene*>& doomed);

    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> active;
};

/// These search all running scenes, in the order of loading and depth first. They are too slow for every frame.
Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAllOfType(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const auto& scene : Global<Scenes>().All()) {
        for (const Ref<T>& match : scene->FindAll<T>(inactive)) found.push_back(match);
    }
    return found;
}

template <class T>
Ref<T> FindFirstOfType(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> found = FindAllOfType<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
}

/// For OnValidate: whether an earlier T, in a running scene or in the one being loaded, has this one's name.
template <class T>
bool IsNameTaken(const T& component) {
    std::vector<Ref<T>> all = FindAllOfType<T>(Inactive::Include);
    for (const Ref<T>& sibling : component.Object().GetScene().template FindAll<T>(Inactive::Include)) {
        all.push_back(sibling);
    }
    for (const Ref<T>& other : all) {
        if (other->Name() == component.Name()) return other != &component;
    }
    return false;
}

}  // namespace engine
