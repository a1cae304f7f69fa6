#pragma once

#include <string>
#include <vector>

#include "engine/scene/Schema.h"

namespace engine {

class SceneObject;

/// A component's method as a file names it, for buttons, animation events and timeline signals:
///
///     Inventory.BeginClose
///     {call: WheelMenu.ChangeCurrentSelection, target: Wheel, value: 2}
///
/// Without a `target`, the method is looked for on the object that holds the field and then on its ancestors. In an
/// asset there are no objects to name, so whoever plays it supplies one. "SceneObject.SetActive" is always there.
class BoundMethod {
public:
    static void Describe(Schema<BoundMethod>& schema);
    static BoundMethod FromData(const DataNode& node, const ReadContext& context);

    /// `given` is passed when the file states no value: a slider's position, a toggle's state.
    void Invoke(const Argument& given = {}) const;
    /// Uses `fallback` and its ancestors when the method has no target of its own.
    void InvokeOn(SceneObject& fallback, const Argument& given = {}) const;

private:
    std::string className;
    std::string methodName;
    Ref<SceneObject> target;
    Argument value;
    SourceLocation source;
};

using BoundMethods = std::vector<BoundMethod>;

void InvokeAll(const BoundMethods& methods, const Argument& given = {});

}  // namespace engine
