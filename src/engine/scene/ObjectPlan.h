#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/DataNode.h"
#include "engine/scene/Layers.h"

namespace engine {

class Component;
class SceneObject;
struct ComponentType;

/// A content fault whose text already names its object.
class ObjectError : public ContentError {
public:
    using ContentError::ContentError;
};

struct ComponentPlan {
    const ComponentType* type = nullptr;
    std::vector<DataNode::Entry> fields;
    bool enabled = true;
    SourceLocation source;
    Component* built = nullptr;
};

/// An object as its files describe it, with prefabs written out and overrides applied. Private to this folder.
struct ObjectPlan {
    /// Follows a reference as docs/scene-files.md tells it, never looking outside `fileRoot`. Throws ContentError.
    ObjectPlan& Resolve(const DataNode& path, const ObjectPlan& fileRoot);
    /// The same, but null where there is no such object; two of a name still throw.
    ObjectPlan* Find(const DataNode& path, const ObjectPlan& fileRoot);
    std::string Name() const { return names.empty() ? "" : names.back(); }

    /// Runs `work`, adding this object's name to a fault in it.
    template <class Work>
    void Blame(Work work) const {
        try {
            work();
        } catch (const ObjectError&) {
            throw;
        } catch (const std::exception& fault) {
            Rethrow(fault);
        }
    }

    ObjectPlan* parent = nullptr;
    std::vector<std::string> names;  // every name that it has had; the last one holds
    SourceLocation source;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    std::optional<DataNode> place;  ///< position and rotation then count from that Place
    std::string tag;
    std::optional<Layer> layer;
    std::optional<bool> isStatic;
    bool isActive = true;
    std::vector<ComponentPlan> components;
    std::vector<std::unique_ptr<ObjectPlan>> children;
    SceneObject* built = nullptr;

private:
    [[noreturn]] void Rethrow(const std::exception& fault) const;
    bool IsCalled(std::string_view name) const;
    ObjectPlan* NearestBelow(std::string_view name, const ObjectPlan* skipped, const DataNode& path);
    ObjectPlan* Nearest(std::string_view name, const ObjectPlan& fileRoot, const DataNode& path);
};

}  // namespace engine
