/*
 * Keeps a control's pressed state and passes its taps on as submits. A finger going down counts as
 * a press and selects the control if it is usable; a click leads to Submit, which checks again,
 * since that may have changed in between.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace engine {

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Field("interactable", &Selectable::isInteractable);
    schema.Field("neighbours", &Selectable::neighbours);
}

bool Selectable::IsUsable() const {
    if (!isInteractable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object, so a CanvasGroup beside it counts too. Disabled groups
    // forbid nothing.
    for (Ref<Transform> step = GetTransform(); step; step = step->Parent()) {
        const Ref<CanvasGroup> group = step->Object().GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void Selectable::Select() {
    Global<Ui>().SetSelection(Object());
}

bool Selectable::IsSelected() const {
    return Global<Ui>().Selection() == &Object();
}

void Selectable::SetNeighbour(NavigationDirection direction, Ref<Selectable> neighbour) {
    neighbours[static_cast<int>(direction)] = neighbour;
}

void Selectable::Submit() {
    if (!IsUsable()) return;
    // Listeners hear of it before the control acts.
    Global<Ui>().onSubmitted.Raise(*this);
    OnSubmit();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Counted even when unusable, so that the matching up brings it back to 0. With two fingers
    // down, lifting one leaves it pressed.
    ++fingersDown;
    if (IsUsable()) Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    --fingersDown;
}

void Selectable::OnPointerClick(const PointerEvent&) {
    Submit();
}

}  // namespace engine
