/*
 * Keeps a stored switch value and the activity of two optional objects in step. A change reaches
 * the methods bound in the scene data before the subscribers of the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<Selectable>();
    schema.Field("isOn", &Toggle::isOn);
    schema.Field("whenOn", &Toggle::whenOn);
    schema.Field("whenOff", &Toggle::whenOff);
    schema.Field("onValueChanged", &Toggle::boundMethods);
}

void Toggle::SetIsOn(bool value) {
    // Setting the present value again notifies nobody.
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    InvokeAll(boundMethods, value);
    onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace engine
