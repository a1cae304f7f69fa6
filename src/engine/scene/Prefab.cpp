/*
 * Makes object trees from prefabs in play. Each Instantiate plans afresh with its own
 * ObjectPlanner, and Make builds the plan and then wakes the result.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectPlanner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

Prefab::Prefab(std::string_view name) : use(DataNode::Parse(name, "(a prefab named by code)")) {}

Prefab Prefab::FromData(const DataNode& node, const ReadContext&) {
    Prefab prefab;
    prefab.use = node;
    if (prefab) ObjectPlanner().AddInstance(node);  // so that a fault shows now, and not in the middle of play
    return prefab;
}

SceneObject& Prefab::Instantiate(Ref<Transform> parent) const {
    ObjectPlanner planner;
    return Make(planner, planner.AddInstance(use), parent);
}

SceneObject& Prefab::Instantiate(Ref<Transform> parent, Vec3 localPosition, Quat localRotation) const {
    ObjectPlanner planner;
    ObjectPlan& root = planner.AddInstance(use);
    // Replaces the root's own `at`, before an object exists that could see the old value.
    root.position = localPosition;
    root.rotation = localRotation;
    return Make(planner, root, parent);
}

SceneObject& Prefab::Make(ObjectPlanner& planner, const ObjectPlan& root, Ref<Transform> parent) {
    SceneBuilder(planner).Build(Scene::Receiving(parent), parent.Get());
    // Build must have run, as it sets root.built. Waking comes last, so that callbacks find the
    // tree complete.
    Global<Lifecycle>().UpdateActivity(*root.built);
    return *root.built;
}

}  // namespace engine
