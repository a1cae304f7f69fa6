/*
 * Registers a selectable whose submit first invokes the methods bound in its file, then raises
 * onClick for subscribers.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Selectable>();
    schema.Field("onClick", &Button::boundMethods);
}

void Button::OnSubmit() {
    InvokeAll(boundMethods);
    onClick.Raise();
}

}  // namespace engine
