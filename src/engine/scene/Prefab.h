#pragma once

#include <string>

#include "engine/scene/DataNode.h"
#include "engine/scene/Transform.h"

namespace engine {

class ObjectPlanner;
class ReadContext;
struct ObjectPlan;

/// An object tree under prefabs/ that can be made while the game runs. As a field it is written as in a scene file:
/// `doors/front_door`, or `{prefab: doors/front_door, with: {width: 1.2}}`.
class Prefab {
public:
    Prefab() = default;
    /// `name` is the path below prefabs/, without the extension.
    explicit Prefab(std::string_view name);
    static Prefab FromData(const DataNode& node, const ReadContext& context);

    explicit operator bool() const { return !use.IsNull(); }

    /// Under `parent`, or at the root of the active scene. A faulty prefab throws ContentError and leaves nothing.
    SceneObject& Instantiate(Ref<Transform> parent = {}) const;
    /// The same, placed in the parent's space before anything wakes.
    SceneObject& Instantiate(Ref<Transform> parent, Vec3 localPosition, Quat localRotation = NO_ROTATION) const;

private:
    static SceneObject& Make(ObjectPlanner& planner, const ObjectPlan& root, Ref<Transform> parent);

    DataNode use;
};

}  // namespace engine
