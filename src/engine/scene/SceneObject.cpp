/*
 * Creates, copies, moves and switches objects, and tells Lifecycle after each change so that
 * activity follows. Storage is left to Scene, which owns the objects, while each object owns its
 * components. Cloning takes two passes: the first copies the tree and records which copy stands
 * for which original, the second uses that record to redirect references. Only then may the copy
 * wake.
 */
#include "engine/scene/SceneObject.h"

#include <unordered_map>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Copies a tree, and then points the copy's references at the copies of their targets.
class SceneObject::Cloner final : public ValueWalker {
public:
    SceneObject& Copy(const SceneObject& from, Scene& scene, Transform* parent) {
        // A copy of the list, since cloning an object under itself adds the new object to these
        // very children.
        const std::vector<Transform*> children = from.transform.Children();
        SceneObject& copy = scene.NewObject(from.name, parent);
        if (!root) root = &copy;
        copy.tag = from.tag;
        copy.layer = from.layer;
        copy.source = from.source;
        copy.isStatic = from.isStatic;
        copy.isActiveSelf = from.isActiveSelf;
        copy.transform.SetLocalPose(from.transform.LocalPosition(), from.transform.LocalRotation());
        copy.transform.SetLocalScale(from.transform.LocalScale());
        copies[&from] = &copy;
        copies[&from.transform] = &copy.transform;

        for (const auto& component : from.components) CopyComponent(*component, copy);
        for (const Transform* child : children) {
            // Keeps a clone placed inside its own source from copying itself without end. When A
            // is cloned under its child B, B's children already include the new A by the time B is
            // copied.
            if (&child->Object() != root) Copy(child->Object(), scene, &copy.transform);
        }
        return copy;
    }

    // Has to wait until the whole tree is copied, because a field may refer to an object that
    // comes later. The type needs no check here, as CopyComponent attaches only components that
    // have one.
    void RedirectReferences() {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
            ComponentType::Of(*component)->schema().Walk(ComponentType::Instance(*component), *this);
        }
    }

private:
    void CopyComponent(Component& from, SceneObject& to) {
        const ComponentType* type = ComponentType::Of(from);
        // A component without a type is left out of the copy, and references to it keep pointing
        // at the original.
        if (!type) return;
        std::unique_ptr<Component> copy = type->make();
        type->schema().Copy(ComponentType::Instance(from), ComponentType::Instance(*copy));
        copy->enabled = from.enabled;
        copy->source = from.source;
        copies[&from] = copy.get();
        to.Attach(std::move(copy));
    }

    Tracked* Redirect(Tracked* target) override {
        const auto found = copies.find(target);
        // Null and targets outside the copied tree are not in the map and stay as they are.
        return found == copies.end() ? target : found->second;
    }

    std::unordered_map<const Tracked*, Tracked*> copies;
    SceneObject* root = nullptr;
};

SceneObject::SceneObject(std::string name, Scene& scene) : name(std::move(name)), transform(*this), scene(&scene) {}

SceneObject::~SceneObject() {
    // One by one, so that a destructor that looks at its object finds only whole components there.
    while (!components.empty()) {
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent) {
    SceneObject& object = Scene::Receiving(parent).NewObject(std::move(name), parent.Get());
    Global<Lifecycle>().UpdateActivity(object);
    return object;
}

void SceneObject::SetActive(bool active) {
    // Setting the value it already has does nothing, so Lifecycle is called only on a real change.
    if (std::exchange(isActiveSelf, active) != active) Global<Lifecycle>().UpdateActivity(*this);
}

void SceneObject::Destroy() {
    Global<Lifecycle>().DestroyLater(*this);
}

void SceneObject::KeepAlive() {
    // Leaves its parent first; Adopt then moves it with everything below it to the persistent
    // scene, without touching its activity.
    transform.SetParent({});
    Global<Scenes>().Persistent().Adopt(*this, nullptr);
    Global<Lifecycle>().UpdateActivity(*this);
}

SceneObject& SceneObject::Clone(Ref<Transform> parent) const {
    Cloner cloner;
    SceneObject& copy = cloner.Copy(*this, Scene::Receiving(parent), parent.Get());
    cloner.RedirectReferences();
    // Comes last, so that components wake with their fields copied and their references
    // redirected.
    Global<Lifecycle>().UpdateActivity(copy);
    return copy;
}

// Does not wake the component, which lets AddComponent run its `setUp` in between.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    components.push_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
    Global<Lifecycle>().Wake(component);
}

}  // namespace engine
