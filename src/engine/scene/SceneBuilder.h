#pragma once

#include <vector>

#include "engine/scene/Codec.h"

namespace engine {

class ObjectPlanner;
class Scene;
class Transform;
struct ComponentPlan;
struct ObjectPlan;

/// Makes the objects of a plan, sets their fields, and has them build and validate. They are left asleep.
class SceneBuilder final : private ReadContext {
public:
    explicit SceneBuilder(ObjectPlanner& planner) : planner(planner) {}

    /// After a fault, which throws ContentError, nothing of the plan is left in the scene.
    void Build(Scene& scene, Transform* parent);

private:
    void MakeObject(ObjectPlan& plan, Scene& scene, Transform* parent);
    /// Once every object of the file is made, so that a place may stand anywhere in it.
    void StandAtPlace(const ObjectPlan& plan, const Scene& scene);
    void ForEachComponent(void (SceneBuilder::*step)(const ComponentPlan&));
    void ReadFields(const ComponentPlan& component);
    void Generate(const ComponentPlan& component);
    void Validate(const ComponentPlan& component);
    void Link(const ComponentPlan& component);

    SceneObject& FindObject(const DataNode& path) const override;
    SceneObject& FindLinked(const DataNode& path) const override;
    SceneObject* Self() const override;

    ObjectPlanner& planner;
    std::vector<ObjectPlan*> inFileOrder;
    ObjectPlan* current = nullptr;
};

}  // namespace engine
