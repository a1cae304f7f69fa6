/*
 * Turns a plan into live objects, in phases that each finish for the whole file before the next
 * one starts. First all objects and components are made, then objects with a place are moved
 * there, and then fields are read, and the components generate, validate and link. While
 * components are worked on, `current` is the plan they belong to, and the path lookups that field
 * reading asks for start from it. The roots are held back from waking throughout, and are freed
 * again if a phase throws.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/ObjectPlanner.h"
#include "engine/scene/Place.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Below `level`, the nearest objects of that name: those of the first depth that has any.
std::vector<SceneObject*> NearestBelow(std::vector<Transform*> level, std::string_view name) {
    // Goes down one depth at a time and finishes that depth before answering, so that the caller
    // sees every match at it. With a "Door" among the children and another two levels further
    // down, only the first is returned. The starting objects themselves are not compared.
    while (!level.empty()) {
        std::vector<Transform*> next;
        std::vector<SceneObject*> found;
        for (const Transform* transform : level) {
            for (Transform* child : transform->Children()) {
                if (child->Object().Name() == name) found.push_back(&child->Object());
                next.push_back(child);
            }
        }
        if (!found.empty()) return found;
        level = std::move(next);
    }
    return {};
}

/// Every object of that name, at any depth of the running scenes.
void CollectNamed(const std::vector<Transform*>& transforms, std::string_view name, std::vector<SceneObject*>& found) {
    for (Transform* transform : transforms) {
        if (transform->Object().Name() == name) found.push_back(&transform->Object());
        CollectNamed(transform->Children(), name, found);
    }
}

/// The first step is the one object of its name in all running scenes, and each further one the nearest below.
SceneObject* FindInRunningScenes(const DataNode& path) {
    // Kept in a local because `rest` and `step` are views into it.
    const std::string text = path.Text();
    std::vector<SceneObject*> found;
    std::string_view rest = text;
    for (bool isFirst = true; !rest.empty(); isFirst = false) {
        const std::string_view step = rest.substr(0, rest.find('/'));
        // Also drops the slash, if there is one. For "House/Door" the first pass removes 6
        // characters; in the second, 5 would pass the end of "Door", so the minimum makes it 4.
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        // A leading or doubled slash gives an empty step, which matches nothing. A single trailing
        // slash does no harm, as the loop has ended by then.
        if (step.empty() || step == "." || step == "..") return nullptr;
        if (isFirst) {
            for (const auto& scene : Global<Scenes>().All()) CollectNamed(scene->Roots(), step, found);
        } else {
            found = NearestBelow({&found.front()->GetTransform()}, step);
        }
        if (found.empty()) return nullptr;
        // Refused at each step, even where a later step would have told the objects apart. The
        // next step can therefore go on from found.front() alone.
        if (found.size() > 1) path.Refuse(fmt::format("More than one object is called '{0}'", step));
    }
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void SceneBuilder::Build(Scene& scene, Transform* parent) {
    const auto& roots = planner.Top().children;
    for (const auto& root : roots) {
        MakeObject(*root, scene, parent);
        root->built->isHeldBack = true;
    }
    try {
        // Parents come before their children in this order, so a child's pose is set under a
        // parent that has already been moved.
        for (ObjectPlan* plan : inFileOrder) {
            if (plan->place) plan->Blame([&] { StandAtPlace(*plan, scene); });
        }
        ForEachComponent(&SceneBuilder::ReadFields);
        ForEachComponent(&SceneBuilder::Generate);
        ForEachComponent(&SceneBuilder::Validate);
        ForEachComponent(&SceneBuilder::Link);
    } catch (...) {
        // Refs instead of plain pointers, so that a root which is gone before its turn is skipped
        // and not freed twice.
        std::vector<Ref<SceneObject>> made;
        for (const auto& root : roots) made.emplace_back(root->built);
        for (const Ref<SceneObject>& object : made) {
            if (object) Scene::Free(*object);
        }
        throw;
    }
    // Lifts the hold but wakes nothing. The caller still has to update the activity, as
    // Scenes::Load does once the scene is in its list.
    for (const auto& root : roots) root->built->isHeldBack = false;
}

void SceneBuilder::MakeObject(ObjectPlan& plan, Scene& scene, Transform* parent) {
    SceneObject& object = scene.NewObject(plan.Name(), parent);
    plan.built = &object;
    // Added before the children are visited, which puts every parent ahead of its descendants.
    inFileOrder.push_back(&plan);

    object.source = plan.source;
    object.tag = plan.tag;
    // NewObject has already passed on the parent's layer and static flag; the plan replaces them
    // only where it gives a value.
    object.layer = plan.layer.value_or(object.layer);
    object.isStatic = plan.isStatic.value_or(object.isStatic);
    object.isActiveSelf = plan.isActive;
    object.transform.SetLocalPose(plan.position, plan.rotation);
    object.transform.SetLocalScale(plan.scale);
    for (ComponentPlan& planned : plan.components) {
        std::unique_ptr<Component> component = planned.type->make();
        component->enabled = planned.enabled;
        component->source = planned.source;
        // The plain pointer stays valid after the move below, which hands over ownership and
        // leaves the component where it is.
        planned.built = component.get();
        object.Attach(std::move(component));
    }
    for (const auto& child : plan.children) MakeObject(*child, scene, &object.transform);
}

void SceneBuilder::StandAtPlace(const ObjectPlan& plan, const Scene& scene) {
    const Transform& place = Place::Named(*plan.place, scene).GetTransform();
    // The planned pose counts from the place and replaces the one set in MakeObject. With an
    // unrotated, unscaled place at (10, 0, 0), a position of (1, 0, 2) becomes (11, 0, 2).
    plan.built->GetTransform().SetPose(place.TransformPoint(plan.position), place.Rotation() * plan.rotation);
}

void SceneBuilder::ForEachComponent(void (SceneBuilder::*step)(const ComponentPlan&)) {
    for (ObjectPlan* plan : inFileOrder) {
        // Must be set before the step runs, because FindObject, FindLinked and Self dereference
        // it.
        current = plan;
        plan->Blame([&] {
            for (const ComponentPlan& component : plan->components) (this->*step)(component);
        });
    }
}

void SceneBuilder::ReadFields(const ComponentPlan& component) {
    // Passes the builder itself as the context, so references in the fields are resolved by the
    // overrides below. Their targets exist already, though their own fields may still be unread.
    component.type->schema().Read(ComponentType::Instance(*component.built), component.fields, component.source, *this);
}

void SceneBuilder::Generate(const ComponentPlan& component) {
    component.built->OnBuild();
}

void SceneBuilder::Validate(const ComponentPlan& component) {
    component.built->OnValidate();
}

void SceneBuilder::Link(const ComponentPlan& component) {
    component.built->OnLinked();
}

SceneObject& SceneBuilder::FindObject(const DataNode& path) const {
    return *current->Resolve(path, planner.FileRootOf(path)).built;
}

SceneObject& SceneBuilder::FindLinked(const DataNode& path) const {
    const ObjectPlan& fileRoot = planner.FileRootOf(path);
    // A path that belongs to a nested file root is resolved within that file only. Just the top
    // file's paths may reach into the running scenes, and its own objects win over those.
    if (&fileRoot != &planner.Top()) return FindObject(path);
    if (const ObjectPlan* inFile = current->Find(path, fileRoot)) return *inFile->built;
    if (SceneObject* outside = FindInRunningScenes(path)) return *outside;
    path.Refuse(fmt::format("There is no object '{0}' in this file or a running scene", path.Text()));
}

SceneObject* SceneBuilder::Self() const {
    return current->built;
}

}  // namespace engine
