#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/BoundMethod.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button;
class Label;

/// One of several options. A tap opens `list`, in which the inactive `item` (a button with a label) is copied for each
/// option; a tap anywhere else closes it. Give the list a Canvas of a high order, so that it lies over its neighbours.
class Dropdown final : public Selectable {
public:
    static void Describe(Schema<Dropdown>& schema);

    /// The index of the chosen option.
    int Value() const { return value; }
    /// Both clamp it.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Ref<Label> Caption() const { return caption; }
    /// Turns an option into the text that is shown for it.
    void SetTranslator(std::function<std::string(const std::string&)> function);

    bool IsOpen() const { return list->IsActiveSelf(); }
    void Close();

    Event<int> onValueChanged;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void OnSubmit() override;

    void BuildList();
    std::string TextOf(int index) const;

    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    Ref<SceneObject> list;
    Ref<Button> item;
    BoundMethods boundMethods;
    std::function<std::string(const std::string&)> translate;
    std::vector<Ref<Button>> items;
};

}  // namespace engine
