#include "engine/scene/SceneBuilder.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/ObjectPlanner.h"
#include "engine/scene/Place.h"
#include "engine/scene/Scene.h"

namespace engine {

void SceneBuilder::Build(Scene& scene, Transform* parent) {
    const auto& roots = planner.Top().children;
    for (const auto& root : roots) {
        MakeObject(*root, scene, parent);
        root->built->isHeldBack = true;
    }
    try {
        for (ObjectPlan* plan : inFileOrder) {
            if (plan->place) plan->Blame([&] { StandAtPlace(*plan, scene); });
        }
        ForEachComponent(&SceneBuilder::ReadFields);
        ForEachComponent(&SceneBuilder::Generate);
        ForEachComponent(&SceneBuilder::Validate);
    } catch (...) {
        std::vector<Ref<SceneObject>> made;
        for (const auto& root : roots) made.emplace_back(root->built);
        for (const Ref<SceneObject>& object : made) {
            if (object) Scene::Free(*object);
        }
        throw;
    }
    for (const auto& root : roots) root->built->isHeldBack = false;
}

void SceneBuilder::MakeObject(ObjectPlan& plan, Scene& scene, Transform* parent) {
    SceneObject& object = scene.NewObject(plan.Name(), parent);
    plan.built = &object;
    inFileOrder.push_back(&plan);

    object.source = plan.source;
    object.tag = plan.tag;
    object.layer = plan.layer.value_or(object.layer);
    object.isStatic = plan.isStatic.value_or(object.isStatic);
    object.isActiveSelf = plan.isActive;
    object.transform.SetLocalPose(plan.position, plan.rotation);
    object.transform.SetLocalScale(plan.scale);
    for (ComponentPlan& planned : plan.components) {
        std::unique_ptr<Component> component = planned.type->make();
        component->enabled = planned.enabled;
        component->source = planned.source;
        planned.built = component.get();
        object.Attach(std::move(component));
    }
    for (const auto& child : plan.children) MakeObject(*child, scene, &object.transform);
}

void SceneBuilder::StandAtPlace(const ObjectPlan& plan, const Scene& scene) {
    const Transform& place = Place::Named(*plan.place, scene).GetTransform();
    plan.built->GetTransform().SetPose(place.TransformPoint(plan.position), place.Rotation() * plan.rotation);
}

void SceneBuilder::ForEachComponent(void (SceneBuilder::*step)(const ComponentPlan&)) {
    for (ObjectPlan* plan : inFileOrder) {
        current = plan;
        plan->Blame([&] {
            for (const ComponentPlan& component : plan->components) (this->*step)(component);
        });
    }
}

void SceneBuilder::ReadFields(const ComponentPlan& component) {
    component.type->schema().Read(ComponentType::Instance(*component.built), component.fields, component.source, *this);
}

void SceneBuilder::Generate(const ComponentPlan& component) {
    component.built->OnBuild();
}

void SceneBuilder::Validate(const ComponentPlan& component) {
    component.built->OnValidate();
}

SceneObject& SceneBuilder::FindObject(const DataNode& path) const {
    return *current->Resolve(path, planner.FileRootOf(path)).built;
}

SceneObject* SceneBuilder::Self() const {
    return current->built;
}

}  // namespace engine
