#pragma once

#include <map>
#include <span>

#include "engine/scene/ObjectPlan.h"

namespace engine {

/// Turns scene and prefab files into plans, without making any object. Faults throw ContentError.
class ObjectPlanner {
public:
    void AddScene(const DataNode& file);
    /// `use` is a prefab's name, or one object as a scene would write it.
    ObjectPlan& AddInstance(const DataNode& use);

    /// Holds the file's objects as its children.
    ObjectPlan& Top() { return top; }
    /// The root of the prefab instance in which the value was written, or else Top.
    const ObjectPlan& FileRootOf(const DataNode& value) const;

private:
    void AddChildren(ObjectPlan& parent, const DataNode& list);
    void AddObjects(ObjectPlan& parent, const DataNode& node);
    ObjectPlan& NewPlan(ObjectPlan& parent, const DataNode& node);
    /// Later descriptions are laid over earlier ones.
    void Describe(ObjectPlan& plan, std::span<const DataNode> descriptions,
                  std::span<const DataNode::Entry> handedOn = {});
    void UsePrefab(ObjectPlan& plan, const DataNode& name, std::span<const DataNode::Entry> arguments);
    std::shared_ptr<const DataScope> BindParameters(ObjectPlan& plan, const DataNode& file,
                                                    std::span<const DataNode::Entry> arguments);
    void ApplyKey(ObjectPlan& plan, const DataNode::Entry& entry);
    void ApplyOverrides(ObjectPlan& plan, const DataNode& overrides);

    ObjectPlan top;
    std::vector<std::string> openPrefabs;
    std::vector<std::shared_ptr<const DataScope>> scopes;  // held, so that their addresses stay theirs
    std::map<const DataScope*, const ObjectPlan*> fileRoots;
    int objectCount = 0;
};

}  // namespace engine
