#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

enum class NavigationDirection { Up, Down, Left, Right };

/// Base of the controls. It and its children look lighter under the mouse, darker while pressed and faint while it
/// can't be used; once keys or a gamepad move the selection, the selected one is framed.
class Selectable : public Component, public IPointerHandler {
public:
    static void Describe(Schema<Selectable>& schema);

    /// Its own switch, whatever a CanvasGroup above says.
    bool IsInteractable() const { return isInteractable; }
    void SetIsInteractable(bool value) { isInteractable = value; }
    /// Active, enabled, interactable, and in no CanvasGroup that forbids it.
    bool IsUsable() const;
    bool IsPressed() const { return fingersDown > 0; }

    /// Makes it the current selection.
    void Select();
    bool IsSelected() const;
    /// Where the selection goes from here; without one, to the nearest control that way.
    Ref<Selectable> Neighbour(NavigationDirection direction) const { return neighbours[static_cast<int>(direction)]; }
    void SetNeighbour(NavigationDirection direction, Ref<Selectable> neighbour);

    /// What a tap does, and the confirm key while it is selected. Does nothing unless it is usable.
    void Submit();
    /// True if the control takes that direction for itself, as a slider does.
    virtual bool OnNavigate(NavigationDirection /*direction*/) { return false; }

protected:
    virtual void OnSubmit() {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool isInteractable = true;
    std::array<Ref<Selectable>, 4> neighbours;
    int fingersDown = 0;
};

}  // namespace engine
