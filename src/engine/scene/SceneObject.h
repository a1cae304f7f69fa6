#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Content.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Scene;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named node of a scene that carries components. Its scene owns it.
class SceneObject final : public Tracked {
public:
    /// A new, active object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, Ref<Transform> parent = {});

    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }
    /// A promise that it never moves: it may be merged for drawing, baked into the lighting and walked around.
    bool IsStatic() const { return isStatic; }
    void SetIsStatic(bool value) { isStatic = value; }

    Transform& GetTransform() const { return transform; }
    Scene& GetScene() const { return *scene; }
    /// Where a file placed it; empty for an object made by code.
    const SourceLocation& Source() const { return source; }

    /// Its own switch, whatever its parents' say.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// It and all its ancestors are switched on.
    bool IsActive() const { return isActive; }
    /// Takes effect at once, for the children too. Deactivating ends the routines of its components.
    void SetActive(bool active);

    /// With its children, at the end of the frame.
    void Destroy();
    /// Moves it to the root of a scene that is never unloaded.
    void KeepAlive();
    /// Copies it with its children and their described fields, keeping the local pose. References within the tree
    /// point into the copy. Without a parent the copy goes to the root of the active scene.
    SceneObject& Clone(Ref<Transform> parent = {}) const;

    /// `setUp` runs before the component's OnCreate, where a file would have set its fields.
    template <class T, class SetUp>
    T& AddComponent(SetUp setUp) {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component));
        setUp(added);
        Wake(added);
        return added;
    }

    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// T may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }

    /// The first in itself or below, depth first. The object itself is searched even while inactive.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (Ref<T> own = GetComponent<T>()) return own;
        for (const Transform* child : transform.Children()) {
            if (inactive == Inactive::Skip && !child->Object().isActiveSelf) continue;
            if (Ref<T> found = child->Object().GetComponentInChildren<T>(inactive)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Collect(found, inactive);
        return found;
    }

    /// The first in itself or above, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (Ref<T> own = GetComponent<T>()) return own;
        return transform.parent ? transform.parent->Object().GetComponentInParent<T>() : Ref<T>();
    }

    /// Appends every T in itself and below.
    template <class T>
    void Collect(std::vector<Ref<T>>& found, Inactive inactive) const {
        CollectOwn(found);
        for (const Transform* child : transform.Children()) {
            if (inactive == Inactive::Include || child->Object().isActiveSelf) child->Object().Collect(found, inactive);
        }
    }

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneBuilder;
    friend class Transform;

    SceneObject(std::string name, Scene& scene);

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    class Cloner;

    void Attach(std::unique_ptr<Component> component);
    void Wake(Component& component);

    std::string name;
    std::string tag;
    Layer layer;
    mutable Transform transform;
    Scene* scene;
    std::vector<std::unique_ptr<Component>> components;
    SourceLocation source;
    bool isStatic = false;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isHeldBack = false;  // being put together or taken down, so nothing in or below it may wake
    bool isDying = false;
};

}  // namespace engine
