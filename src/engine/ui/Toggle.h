#pragma once

#include "engine/core/Event.h"
#include "engine/scene/BoundMethod.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A switch. Of the objects `whenOn` and `whenOff`, the one that fits is active.
class Toggle final : public Selectable {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Event<bool> onValueChanged;

private:
    void OnCreate() override { SetIsOnWithoutNotify(isOn); }
    void OnSubmit() override { SetIsOn(!isOn); }

    bool isOn = false;
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
    BoundMethods boundMethods;
};

}  // namespace engine
