/*
 * Registers both components with the fields their files may set. A canvas adds itself to the
 * global Ui when enabled and removes itself when disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Device.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Ui.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("order", &Canvas::order);
    schema.Field("space", &Canvas::space);
    schema.Field("referenceSize", &Canvas::referenceSize);
}

float Canvas::ScaleFactor() const {
    // A 1080x1920 screen gives 0.75 and 1.78, and the smaller one wins, so the whole reference
    // size fits. The floors of 1 prevent division by zero.
    const Vec2 ratio = glm::max(Vec2(Global<Device>().screenSize), Vec2(1)) / glm::max(referenceSize, Vec2(1));
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
    Global<Ui>().Add(*this);
}

void Canvas::OnDisable() {
    Global<Ui>().Remove(*this);
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("blocksPointer", &CanvasGroup::blocksPointer);
    schema.Field("interactable", &CanvasGroup::isInteractable);
}

}  // namespace engine
