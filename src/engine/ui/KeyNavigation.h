#pragma once

#include <optional>

#include "engine/ui/Selectable.h"

namespace engine {

class Input;
class Stack;

/// What keyboard and gamepad ask of the interface in one frame.
struct KeyRequest {
    std::optional<NavigationDirection> move;
    bool submits = false;

    static KeyRequest Read(const Input& input);
    explicit operator bool() const { return move || submits; }
};

/// Finds controls for the keys. They reach only what a finger could, so whatever a popup covers is out of reach.
class KeyNavigation {
public:
    explicit KeyNavigation(const Stack& stack) : stack(stack) {}

    /// The object's control, if it is within reach.
    Ref<Selectable> ControlOf(Ref<SceneObject> object) const;
    Ref<Selectable> First() const;
    Ref<Selectable> Next(const Selectable& from, NavigationDirection direction) const;

private:
    const Stack& stack;
};

}  // namespace engine
