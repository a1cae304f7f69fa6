#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class SceneObject;

/// Turns the steps of each finger into calls of pointer handlers.
class Fingers {
public:
    /// `under` is what lies at the touch's position.
    void Route(const TouchEvent& touch, Ref<SceneObject> under);

private:
    /// The handlers of one object, as they were when a finger met it: they hear the rest even if switched off since.
    struct Listeners {
        static constexpr int CAPACITY = 4;

        Listeners() = default;
        explicit Listeners(Ref<SceneObject> met);
        void Call(void (IPointerHandler::*method)(const PointerEvent&), const PointerEvent& event) const;

        Ref<SceneObject> object;
        std::array<Ref<IPointerHandler>, CAPACITY> handlers;
    };

    struct Finger {
        PointerEvent event;
        Listeners held;
        Listeners over;
    };

    static void MoveOver(Finger& finger, Ref<SceneObject> object);

    std::vector<Finger> fingers;
};

}  // namespace engine
